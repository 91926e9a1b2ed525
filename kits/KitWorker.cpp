/*
 * Runs posted tasks one at a time on its own thread, earliest due time first.
 */
#include "kits/KitWorker.h"

namespace kits {

KitWorker::KitWorker() : thread_([this] { Run(); }) {}

KitWorker::~KitWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between its test and its wait. Tasks
        // still queued are discarded; a running one finishes first.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void KitWorker::Post(std::chrono::milliseconds delay, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        // The counter keeps equal due times distinct and in posting order.
        tasks_.emplace(std::make_pair(Clock::now() + delay, posted_++), std::move(task));
    }
    wake_.notify_all();
}

void KitWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = tasks_.begin();
        if (Clock::now() < first->first.first) {
            // A wake-up loops back, since an earlier task may have arrived.
            wake_.wait_until(lock, first->first.first);
            continue;
        }
        std::function<void()> task = std::move(first->second);
        tasks_.erase(first);
        // Unlocked so the task itself can call Post without deadlock.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace kits
