#include "game/services/ServiceKits.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"

namespace Tovo {

ServiceKits& ServiceKits::Current() {
    static ServiceKits links;
    return links;
}

ServiceKits::Poster ServiceKits::MainThreadPoster() {
    if (const auto& post = Current().postToMainThread) return post;
    if (engine::Engine* context = engine::Engine::CurrentOrNull()) {
        // The queue is shared, so a completion arriving after the engine is gone is harmless.
        return [queue = context->mainThreadQueue()](Task task) { queue->Post(std::move(task)); };
    }
    // Running it on the kit's thread would race the main thread; nothing can take it.
    return [](Task) { engine::Log::Error("Tovo.Services. No main thread to hand a completion to; dropped"); };
}

bool ServiceKits::RunAfterGameTime(float seconds, Task task) {
    if (const auto& later = Current().runAfterGameTime) {
        later(seconds, std::move(task));
        return true;
    }
    if (engine::Engine::CurrentOrNull() == nullptr) return false;
    engine::Tasks::Delay(seconds, std::move(task));
    return true;
}

}  // namespace Tovo
