#include "game/services/ServiceKits.h"

#include "engine/core/ContextState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"

namespace Tovo {

ServiceKits& ServiceKits::Current() {
    return engine::ContextState<ServiceKits>();
}

ServiceKits::Poster ServiceKits::MainThreadPoster() {
    engine::Engine* context = engine::Engine::CurrentOrNull();
    if (context != nullptr && Current().postToMainThread) {
        // The task runs in the context that asked, and not at all once that context has ended.
        return [post = Current().postToMainThread, id = context->contextId()](Task task) {
            post([id, task = std::move(task)] {
                engine::Engine* owner = engine::Engine::FindContext(id);
                if (owner == nullptr) return;
                engine::Engine::Scope scope(*owner);
                task();
            });
        };
    }
    if (context != nullptr) {
        // The queue is the context's own and runs in its frames only, so a completion arriving
        // after the engine is gone is harmless.
        return [queue = context->mainThreadQueue()](Task task) { queue->Post(std::move(task)); };
    }
    // Running it on the kit's thread would race the main thread; nothing can take it.
    return [](Task) { engine::Log::Error("Tovo.Services. No main thread to hand a completion to; dropped"); };
}

bool ServiceKits::RunAfterGameTime(float seconds, Task task) {
    engine::Engine* context = engine::Engine::CurrentOrNull();
    if (context == nullptr) return false;
    if (const auto& later = Current().runAfterGameTime) {
        later(seconds, [id = context->contextId(), task = std::move(task)] {
            engine::Engine* owner = engine::Engine::FindContext(id);
            if (owner == nullptr) return;
            engine::Engine::Scope scope(*owner);
            task();
        });
        return true;
    }
    engine::Tasks::Delay(seconds, std::move(task));
    return true;
}

}  // namespace Tovo
