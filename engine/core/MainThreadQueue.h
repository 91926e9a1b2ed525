#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// Work handed to the main loop from any thread. The engine drains it once per frame before Update.
/// Threads keep a shared_ptr (MainThread::Queue()) so a post after the engine is gone is harmless.
class MainThreadQueue {
public:
    /// Queues an action; thread-safe.
    void Post(std::function<void()> action);
    /// Runs queued actions in order, on the calling (main) thread, outside the lock; actions queued
    /// meanwhile run in the same call. Exceptions are logged and the rest still run. Returns how many ran.
    int RunPending();
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

/// The main-thread queue of the current engine context.
class MainThread {
public:
    /// Queues on the current context; without one the action is dropped with a warning. A thread
    /// that may outlive the context should keep Queue() instead.
    static void Post(std::function<void()> action);
    static std::shared_ptr<MainThreadQueue> Queue();
};

}  // namespace engine
