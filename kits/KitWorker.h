#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace kits {

/// The background thread on which a kit answers its asynchronous calls, each after its own
/// delay, in due order (ties in posting order). Tasks still waiting when the worker is destroyed
/// are dropped, never run.
class KitWorker {
public:
    KitWorker();
    ~KitWorker();
    KitWorker(const KitWorker&) = delete;
    KitWorker& operator=(const KitWorker&) = delete;

    /// Runs `task` on the worker thread once `delay` has passed.
    void Post(std::chrono::milliseconds delay, std::function<void()> task);

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks_;
    std::uint64_t posted_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kits
