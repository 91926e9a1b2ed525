/*
 * Passes actions from posting threads to the thread that calls RunPending, with queue_ guarded by
 * the mutex. The MainThread functions forward to the queue of the current engine context.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
    // Empty functions are dropped here, since calling one would throw std::bad_function_call.
    if (!action) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

int MainThreadQueue::RunPending() {
    int ran = 0;
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            // Swapping empties queue_ in one short step under the lock. If A posts B while
            // running, the first batch is {A}, the next {B}, and the third is empty, so the call
            // returns 2.
            batch.swap(queue_);
        }
        if (batch.empty()) return ran;
        // Run outside the lock so a posting thread never waits on main-thread work.
        for (auto& action : batch) {
            // Counted before the call, so an action that throws is included.
            ++ran;
            try {
                action();
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a main-thread action: ") + e.what());
            } catch (...) {
                Log::Error("Exception in a main-thread action");
            }
        }
    }
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThread::Post(std::function<void()> action) {
    Engine::Current().mainThreadQueue()->Post(std::move(action));
}

std::shared_ptr<MainThreadQueue> MainThread::Queue() {
    return Engine::Current().mainThreadQueue();
}

}  // namespace engine
