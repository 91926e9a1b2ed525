#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

namespace engine {
class Localization;
}
namespace kits {
class Notifications;
}

namespace Tovo {

/// Schedules the game's localised reminders on the notifications kit: a daily one, three weekday
/// ones, and a come-back one when the app loses focus; asks for the permission after the language
/// popup is closed; reports the notification that opened the app. Only its own channel's
/// notifications are cancelled, so another reminder component keeps its schedule. While the game
/// runs it hands due notifications to the desktop.
class AndroidNotificationsComponent : public engine::Behaviour {
public:
    static constexpr const char* ChannelId = "tovo_notifications";

    std::string smallIconName = "icon_0";
    std::string largeIconName = "icon_1";
    /// The language the reminders were last scheduled in.
    std::string lang;
    engine::Localization* localization = nullptr;

    /// The persisted "localnotp": the permission may still be requested.
    static bool hasPermission();
    static void SetHasPermission(bool value);

    void AskPermission();
    engine::Routine RequestNotificationPermission();
    int getSDKInt() const;
    void Initialize();
    void ScheduleNotifications();
    void ScheduleNotification_Daily();
    void ScheduleNotification_Monday();
    void ScheduleNotification_Friday();
    void ScheduleNotification_Saturday();
    void ScheduleComeBackRewards();
    void CancelAll();
    /// The opening notification's intent data, "remote" when it had none, "" when none opened the app.
    std::string AppOpenedByNotification() const;
    void OnLocalize();
    void AdjustSafeArea();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void ReportOpening();
    void ScheduleRepeated(const std::string& id, const std::string& title, const std::string& text,
                          engine::DateTime first, int days);
    void ScheduleNormal(const std::string& id, const std::string& title, const std::string& text,
                        engine::DateTime time);
    std::string Text(const std::string& term) const;
    kits::Notifications* Kit() const;

    float deliverIn_ = 0.0f;
};

/// The second reminder set: English inactivity reminders for a fixed list of days ahead and two
/// week-results reminders at the end of the weekly board, on its own channel.
class AppNotifications : public engine::Behaviour {
public:
    static constexpr const char* ChannelId = "notification_channel_id";

    std::string smallIconName = "icon_0";
    std::string largeIconName = "icon_1";
    /// The weekly board's end; unset: the weekly cycle's.
    std::function<engine::DateTime()> weeklyRankEndDate;

    void InitializeGameChannel();
    void ScheduleNotificationForUnactivity();
    void ScheduleNotificationForUnactivity(int daysAhead);
    void ScheduleNextWeekResults();
    void SendNotification(const std::string& title, const std::string& body, engine::DateTime time);

protected:
    void Start() override;
};

}  // namespace Tovo
