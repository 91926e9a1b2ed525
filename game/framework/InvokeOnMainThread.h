#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MainThreadQueue;
}

namespace zentu {

/// Lets any thread queue an action for the main loop. The actions go through the engine's main-thread
/// queue: they run in the order queued, at the start of a frame, outside any lock (so a thread that
/// queues meanwhile never waits), and one that throws is logged without stopping the rest.
class InvokeOnMainThread : public engine::Behaviour {
public:
    using QueuedAction = std::function<void(std::any arg)>;

    /// Creates the object "InvokeOnMainThread", kept across scene loads, unless one exists.
    static void CreateInstance();
    /// Queues (action, arg) from any thread; dropped when there is no instance.
    static void Action(QueuedAction action, std::any arg);
    /// The instance, or null.
    static InvokeOnMainThread* Instance();

protected:
    void OnDestroy() override;
};

}  // namespace zentu
