/*
 * Searches for the banner afresh on each call, so one that appears later is found without
 * registering.
 */
#include "game/framework/SafeAreaBanner.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zentu {

SafeAreaBanner* SafeAreaBanner::Current() {
    if (engine::Engine::CurrentOrNull() == nullptr) return nullptr;
    return engine::FindObjectOfType<SafeAreaBanner>();
}

}  // namespace zentu
