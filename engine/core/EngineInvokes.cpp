/*
 * Keeps delayed calls in one list, marks them when cancelled or run, and erases marked entries at
 * the end of InvokePass, so cancelling during a pass does not shift the entries.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine {

// Delayed named calls owned by a behaviour.

void Engine::AddInvoke(EngineKey, Behaviour* owner, std::string name, float seconds,
                       std::function<void()> call) {
    // Due times use scaled time: at time 10.0, a delay of 2.5 gives 12.5, and a negative delay
    // counts as 0.
    invokes_.push_back(
        {owner->objectId(), std::move(name), time_.time + std::max(0.0f, seconds), std::move(call), false});
}

void Engine::CancelInvokes(EngineKey, const Behaviour* owner, const std::string_view* name) {
    for (auto& inv : invokes_)
        if (inv.owner == owner->objectId() && (!name || inv.name == *name)) inv.cancelled = true;
}

bool Engine::HasInvokes(EngineKey, const Behaviour* owner, const std::string_view* name) const {
    for (const auto& inv : invokes_)
        if (!inv.cancelled && inv.owner == owner->objectId() && (!name || inv.name == *name)) return true;
    return false;
}

void Engine::InvokePass() {
    // Calls added during the pass wait for the next one, even with no delay.
    const std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Invocation& inv = invokes_[i];
        if (inv.cancelled) continue;
        if (!IsLive(inv.owner)) {
            inv.cancelled = true;
            continue;
        }
        if (time_.time < inv.due) continue;
        inv.cancelled = true;
        // Moved out first because the call may add invokes and reallocate the vector, leaving inv
        // dangling.
        auto call = std::move(invokes_[i].call);
        const std::string name = invokes_[i].name;
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("Exception in invoked call '" + name + "': " + e.what());
        }
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled; });
}

}  // namespace engine
