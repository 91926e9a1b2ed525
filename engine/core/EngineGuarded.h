#pragma once

#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine::detail {

// A throwing behaviour callback is logged and the frame goes on: one faulty script must not stop
// every other object's hooks.
template <class Fn>
void Guarded(const char* what, const Behaviour* b, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + " of \"" + b->name() + "\": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + what + " of \"" + b->name() + "\"");
    }
}

}  // namespace engine::detail
