#pragma once

#include <functional>

namespace kits {
class Accounts;
class AdNetwork;
class Analytics;
class Attribution;
class Notifications;
class RemoteConfig;
class ServicesCore;
class TreeDatabase;
}  // namespace kits

namespace Tovo {

/// What the online services run on: the service kits, plus optional replacements for the engine's
/// main-thread queue and game-time delays. The app fills it in at start (tests with their own
/// kits); a missing kit counts as unavailable.
struct ServiceKits {
    using Task = std::function<void()>;
    using Poster = std::function<void(Task)>;

    kits::RemoteConfig* remoteConfig = nullptr;
    kits::Analytics* analytics = nullptr;
    /// The ad-mediation kit.
    kits::AdNetwork* adNetwork = nullptr;
    kits::Attribution* attribution = nullptr;
    kits::ServicesCore* servicesCore = nullptr;
    kits::Notifications* notifications = nullptr;
    /// Account sign-in and authentication, and the tree database of the cloud copy.
    kits::Accounts* accounts = nullptr;
    kits::TreeDatabase* database = nullptr;
    /// Replaces the engine's main-thread queue when set.
    Poster postToMainThread;
    /// Replaces the engine's game-time delay when set.
    std::function<void(float, Task)> runAfterGameTime;
    /// The cloud-save start-up check: runs it and calls its argument once it has ended, whatever
    /// the result. When unset the check ends at once.
    std::function<void(Task)> cloudStartupCheck;

    /// The current engine context's links.
    static ServiceKits& Current();
    /// Taken on the main thread, usable from any thread: hands a task to the main thread (the
    /// engine's queue), to run in the context that took the poster; dropped once that context has
    /// ended. With no engine context, tasks are dropped (logged).
    static Poster MainThreadPoster();
    /// Runs `task` on the main thread after `seconds` of game time; false when nothing can wait.
    static bool RunAfterGameTime(float seconds, Task task);
};

}  // namespace Tovo
