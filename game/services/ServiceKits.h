#pragma once

#include <functional>

namespace kits {
class Analytics;
class RemoteConfig;
}  // namespace kits

namespace Tovo {

/// What the online services run on: the service kits and the hand-over to the main thread. The
/// app fills it in at start (tests with their own kits); a missing kit counts as unavailable.
struct ServiceKits {
    kits::RemoteConfig* remoteConfig = nullptr;
    kits::Analytics* analytics = nullptr;
    /// Queues a task to run on the main thread; kit completions come through here.
    std::function<void(std::function<void()>)> postToMainThread;
    /// Runs a task on the main thread after this many seconds of game (scaled) time.
    std::function<void(float, std::function<void()>)> runAfterGameTime;
    /// The cloud-save start-up check: runs it and calls its argument once it has ended, whatever
    /// the result. When unset the check ends at once.
    std::function<void(std::function<void()>)> cloudStartupCheck;

    /// The process's links.
    static ServiceKits& Current();
    /// Hands `task` to the main thread (runs it at once when no queue is set).
    static void PostToMainThread(std::function<void()> task);
};

}  // namespace Tovo
