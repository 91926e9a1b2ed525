#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "kits/KitWorker.h"

namespace kits {

/// The answer to a notification-permission request.
enum class NotificationPermission {
    Pending,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    NotificationsBlockedForApp,
    NotRequested
};
std::string_view NotificationPermissionName(NotificationPermission status);

/// Behaviour of the local-notifications stand-in.
struct NotificationsOptions {
    /// Channels and schedules, kept between runs ("notifications.json" in the data folder).
    std::filesystem::path stateFile;
    /// The intent data of the notification that opened the app; unset when none did.
    std::optional<std::string> openedBy;
    /// How a permission request is answered, and after how long.
    NotificationPermission permissionAnswer = NotificationPermission::Allowed;
    std::chrono::milliseconds permissionDelay{0};
    /// The platform's API level the game asks about (permission requests need 33 or more).
    int apiLevel = 33;
    /// Due notifications go to the desktop's notification service; off only records them.
    bool desktop = true;

    static NotificationsOptions ForFolder(const std::filesystem::path& dataFolder);
    /// Takes "permission" (a status name), "permissionDelayMs", "apiLevel", "desktop" and
    /// "openedBy"; false when malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--opened-by-notification=DATA", "--notification-permission=NAME",
    /// "--notification-permission-delay-ms=N" and "--notifications-desktop=on|off".
    bool ApplySwitch(std::string_view text);
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// One scheduled notification; times are local ticks (100 ns since year 1).
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string intentData;
    std::string group;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTicks = 0;
    /// 0: once.
    std::int64_t repeatTicks = 0;
};

/// Local stand-in for the phone's notification service: channels and schedules kept as JSON in
/// the data folder, due notifications shown through the desktop's notification service (the
/// freedesktop one, over D-Bus, on the kit's thread), the notification that opened the app, and a
/// permission request answered as configured. Main thread, except where said.
class Notifications {
public:
    explicit Notifications(NotificationsOptions options);
    ~Notifications();

    void RegisterChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    /// Schedules it and returns its id.
    int Schedule(ScheduledNotification notification);
    void CancelAll();
    /// Cancels only the notifications scheduled on one channel.
    void CancelChannel(std::string_view channel);
    /// "Scheduled" while pending, "Delivered" once shown (and not repeating), else "Unknown".
    std::string Status(int id) const;
    std::vector<ScheduledNotification> Pending() const { return pending_; }
    /// The intent data of the notification that opened the app, or nothing.
    const std::optional<std::string>& OpenedBy() const { return options_.openedBy; }

    /// Shows every notification due at `nowTicks`; a repeating one moves to its next time.
    /// Returns how many were due.
    int DeliverDue(std::int64_t nowTicks);
    /// Notifications handed to the desktop so far (titles), and how many it refused.
    std::vector<std::string> Delivered() const;
    int DesktopFailures() const;

    void RequestPermission();
    /// `Pending` until the configured answer arrives.
    NotificationPermission PermissionStatus() const;
    int ApiLevel() const { return options_.apiLevel; }

private:
    void Load();
    void Store() const;
    void Show(const ScheduledNotification& notification);

    NotificationsOptions options_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> pending_;
    std::vector<int> delivered_;
    int nextId_ = 1;
    mutable std::mutex mutex_;
    std::vector<std::string> shown_;
    int failures_ = 0;
    NotificationPermission permission_ = NotificationPermission::NotRequested;
    KitWorker worker_;  // last: joined before the state above goes away
};

}  // namespace kits
