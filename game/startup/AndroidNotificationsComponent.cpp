/*
 * Keeps two independent sets of reminders queued on the notifications kit, each on its own
 * channel. The localised set is rebuilt on start, on resume and on a language change: its channel
 * is cancelled first and the daily and weekday reminders are queued again, so repeated passes do
 * not pile up copies. Losing focus adds the come-back reminder, which the next cancel removes. The
 * English set is queued when its component starts, in the same cancel-then-queue order. The kit is
 * looked up when needed and may be null, in which case the step is skipped.
 */
#include "game/startup/AndroidNotificationsComponent.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "game/boards/BoardEventManager.h"
#include "game/framework/AdjustRectTransformForSafeArea.h"
#include "game/framework/PopupManager.h"
#include "game/menus/ScreenIds.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/ServiceKits.h"
#include "game/startup/NotificationDates.h"
#include "kits/Notifications.h"

namespace Tovo {
namespace {

// Pads to at least two digits: 7 gives "07" and 12 stays "12".
std::string TwoDigits(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

std::string ShortDate(engine::DateTime t) {
    return TwoDigits(t.Day()) + "." + TwoDigits(t.Month()) + "." + std::to_string(t.Year());
}

std::string LongTime(engine::DateTime t) {
    return TwoDigits(t.Hour()) + ":" + TwoDigits(t.Minute()) + ":" + TwoDigits(t.Second());
}

// An empty string counts as blank too, because the search finds nothing and returns npos.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

bool AndroidNotificationsComponent::hasPermission() {
    // Defaults to true, so the permission may be requested until a denial has been stored.
    return PlayerPrefsTovo::GetBool(SaveContainer::Notification_Permission, true);
}

void AndroidNotificationsComponent::SetHasPermission(bool value) {
    PlayerPrefsTovo::SetBool(SaveContainer::Notification_Permission, value);
}

kits::Notifications* AndroidNotificationsComponent::Kit() const {
    return ServiceKits::Current().notifications;
}

void AndroidNotificationsComponent::Awake() {
    AskPermission();
    Invoke("AdjustSafeArea", 0.1f, [this] { AdjustSafeArea(); });
    if (localization != nullptr) {
        // The current language is noted before subscribing, because OnLocalize compares against it
        // to ignore events that change nothing.
        lang = localization->CurrentLanguage();
        localization->OnLocalize.Add(this, &AndroidNotificationsComponent::OnLocalize);
    }
}

void AndroidNotificationsComponent::Start() {
    // The channel is registered before anything is queued on it. The cancel has to come before the
    // scheduling, since the other order would wipe the new reminders.
    Initialize();
    ReportOpening();
    CancelAll();
    ScheduleNotifications();
}

void AndroidNotificationsComponent::Update() {
    // The countdown starts at zero, so the first update delivers at once; after that, due
    // notifications are handed over about once a second. Unscaled time keeps this going while game
    // time is slowed or stopped.
    deliverIn_ -= engine::Time::unscaledDeltaTime();
    if (deliverIn_ > 0.0f) return;
    deliverIn_ = 1.0f;
    if (kits::Notifications* kit = Kit()) kit->DeliverDue(engine::Clock::NowTicks());
}

void AndroidNotificationsComponent::OnApplicationPause(bool paused) {
    // Only the return to the foreground matters here. The cancel below also drops the come-back
    // reminder queued when focus was lost, since the player is already back.
    if (paused) return;
    ReportOpening();
    CancelAll();
    ScheduleNotifications();
}

void AndroidNotificationsComponent::OnApplicationFocus(bool focused) {
    if (!focused) ScheduleComeBackRewards();
}

void AndroidNotificationsComponent::OnDestroy() {
    if (localization != nullptr)
        localization->OnLocalize.Remove(this, &AndroidNotificationsComponent::OnLocalize);
}

int AndroidNotificationsComponent::getSDKInt() const {
    kits::Notifications* kit = Kit();
    // Without a kit the level reads 0, which keeps AskPermission from starting the request.
    return kit != nullptr ? kit->ApiLevel() : 0;
}

void AndroidNotificationsComponent::AskPermission() {
    // Android asks for the notification permission at run time from API level 33 on, so lower
    // levels have nothing to request. A stored denial stops the request as well.
    if (getSDKInt() >= 33 && hasPermission()) StartRoutine(RequestNotificationPermission());
}

engine::Routine AndroidNotificationsComponent::RequestNotificationPermission() {
    co_await engine::WaitForSeconds{Firebase_RemoteConfig::RequestNotificationPermissionDelay};
    for (int i = 0; i < 5; ++i) co_await engine::NextFrame{};
    // Checks four times a second until the language popup has gone, so that the permission prompt
    // does not compete with it.
    while (zentu::PopupManager::Exists() &&
           zentu::PopupManager::Instance()->IsPopupShowing(Glyphor::PopupIds::Languages))
        co_await engine::WaitForSeconds{0.25f};
    kits::Notifications* kit = Kit();
    if (kit == nullptr) co_return;
    kit->RequestPermission();
    // The kit is looked up again after each wait instead of reusing the earlier pointer, since it
    // may have gone in the meantime. The answer is read only once it is no longer pending.
    while (Kit() != nullptr && Kit()->PermissionStatus() == kits::NotificationPermission::Pending)
        co_await engine::NextFrame{};
    if (Kit() == nullptr) co_return;
    const kits::NotificationPermission answer = Kit()->PermissionStatus();
    // Both forms of denial store false, so later launches do not ask again. Any other answer
    // leaves the stored flag alone.
    if (answer == kits::NotificationPermission::Denied ||
        answer == kits::NotificationPermission::DeniedDontAskAgain)
        SetHasPermission(false);
    AnalyticsController::CustomEvent("CONSENT_NOTIFICATIONS_" +
                                     std::string(kits::NotificationPermissionName(answer)));
    co_await engine::WaitForSeconds{0.5f};
    AdjustSafeArea();
}

void AndroidNotificationsComponent::AdjustSafeArea() {
    zentu::AdjustRectTransformForSafeArea::OnForceUpdateSafeArea.Invoke();
}

void AndroidNotificationsComponent::Initialize() {
    if (kits::Notifications* kit = Kit())
        kit->RegisterChannel({ChannelId, "Default Channel", "Generic notifications"});
}

std::string AndroidNotificationsComponent::AppOpenedByNotification() const {
    kits::Notifications* kit = Kit();
    if (kit == nullptr || !kit->OpenedBy()) return {};
    const std::string& data = *kit->OpenedBy();
    // The empty string is reserved for "no notification opened the app", so blank data must become
    // a non-empty word or ReportOpening would drop the event.
    return IsBlank(data) ? std::string("remote") : data;
}

void AndroidNotificationsComponent::ReportOpening() {
    const std::string opened = AppOpenedByNotification();
    if (opened.empty()) return;
    AnalyticsController::CustomEvent("NOTIFICATION_OPENED_" + opened);
    engine::Log::Info("NOTIFICATION_OPENED_" + opened);
}

void AndroidNotificationsComponent::CancelAll() {
    if (kits::Notifications* kit = Kit()) kit->CancelChannel(ChannelId);
}

void AndroidNotificationsComponent::ScheduleNotifications() {
    ScheduleNotification_Daily();
    ScheduleNotification_Monday();
    ScheduleNotification_Friday();
    ScheduleNotification_Saturday();
}

std::string AndroidNotificationsComponent::Text(const std::string& term) const {
    // Without a localization object the term key itself becomes the text.
    return localization != nullptr ? localization->Translate(term) : term;
}

void AndroidNotificationsComponent::ScheduleNotification_Daily() {
    const auto first = NotificationDates::Daily(engine::Clock::Now(), Firebase_RemoteConfig::Not_Daily_Hour,
                                                Firebase_RemoteConfig::Not_Daily_Minute);
    // An out-of-range setting, such as hour 24, leaves out the daily reminder only; the weekday
    // reminders are still queued.
    if (!first) {
        engine::Log::Warning(
            "Tovo.NOTIFICATIONS.Daily reminder skipped: no valid time in the remote settings");
        return;
    }
    // The last argument is the repeat interval in days, so this one comes back every day after the
    // first.
    ScheduleRepeated("daily", Text("Notifications/not.daily.title"), Text("Notifications/not.daily.body"),
                     *first, 1);
}

void AndroidNotificationsComponent::ScheduleNotification_Monday() {
    // A single reminder rather than a weekly repeat: each rebuild works out the next Monday anew.
    // Friday and Saturday work the same way.
    ScheduleNormal("monday", Text("Notifications/not.monday.title"), Text("Notifications/not.monday.body"),
                   NotificationDates::Weekday(engine::Clock::Now(), engine::DayOfWeek::Monday));
}

void AndroidNotificationsComponent::ScheduleNotification_Friday() {
    ScheduleNormal("friday", Text("Notifications/not.friday.title"), Text("Notifications/not.friday.body"),
                   NotificationDates::Weekday(engine::Clock::Now(), engine::DayOfWeek::Friday));
}

void AndroidNotificationsComponent::ScheduleNotification_Saturday() {
    ScheduleNormal("saturday", Text("Notifications/not.saturday.title"),
                   Text("Notifications/not.saturday.body"),
                   NotificationDates::Weekday(engine::Clock::Now(), engine::DayOfWeek::Saturday));
}

void AndroidNotificationsComponent::ScheduleComeBackRewards() {
    std::string text = Text("Notifications/not.machine.body");
    // Words still to be found: a setting of 50 with 30 words and 5 extra words found gives 15, and
    // that number goes into the text. At zero or below, the general text stays.
    const int n = Firebase_RemoteConfig::RewardMachine_Show_Words - PlayerProfile::WordsFound() -
                  PlayerProfile::ExtraWordsFound();
    if (n > 0 && localization != nullptr) text = localization->Translate("Avatar/not.wordstofind", n);
    ScheduleNormal("comeBack", Text("Notifications/not.machine.title"), text,
                   NotificationDates::ComeBack(engine::Clock::Now()));
}

void AndroidNotificationsComponent::ScheduleRepeated(const std::string& id, const std::string& title,
                                                     const std::string& text, engine::DateTime first,
                                                     int days) {
    kits::Notifications* kit = Kit();
    if (kit == nullptr) return;
    // The values are positional, so their order must follow the kit's struct. The last is the
    // repeat interval in ticks: one day gives TicksPerDay, and the 0 days passed by ScheduleNormal
    // give 0, for a reminder that does not repeat.
    kits::ScheduledNotification n{
        0,  ChannelId,     title,         text,        id,
        "", smallIconName, largeIconName, first.ticks, days * engine::TimeSpan::TicksPerDay};
    const int handle = kit->Schedule(n);
    engine::Log::Info("NOTIFICATION ID: " + id + " STATUS: " + kit->Status(handle));
    engine::Log::Info("NOTIFICATION ID: " + id + " FIRETIME D: " + ShortDate(first));
    engine::Log::Info("NOTIFICATION ID: " + id + " FIRETIME T: " + LongTime(first));
}

void AndroidNotificationsComponent::ScheduleNormal(const std::string& id, const std::string& title,
                                                   const std::string& text, engine::DateTime time) {
    ScheduleRepeated(id, title, text, time, 0);
}

void AndroidNotificationsComponent::OnLocalize() {
    // An event without a real change of language leaves the queue alone. Otherwise the queued
    // texts are in the old language and have to be replaced; the come-back reminder is cancelled
    // with them and returns at the next loss of focus.
    if (localization == nullptr || localization->CurrentLanguage() == lang) return;
    lang = localization->CurrentLanguage();
    CancelAll();
    ScheduleNotifications();
}

void AppNotifications::Start() {
    // The channel must be registered before the reminders are queued on it.
    InitializeGameChannel();
    ScheduleNotificationForUnactivity();
    kits::Notifications* kit = ServiceKits::Current().notifications;
    if (kit != nullptr && kit->OpenedBy())
        AnalyticsController::CustomEvent("NOTIFICATION_OPENED", "Title", *kit->OpenedBy());
}

void AppNotifications::InitializeGameChannel() {
    if (kits::Notifications* kit = ServiceKits::Current().notifications)
        kit->RegisterChannel({ChannelId, "Get back to the game!", "Many puzzles left to solve."});
}

void AppNotifications::ScheduleNotificationForUnactivity() {
    // This cancel must stay ahead of ScheduleNextWeekResults, which queues on the same channel and
    // would otherwise lose its two reminders.
    if (kits::Notifications* kit = ServiceKits::Current().notifications) kit->CancelChannel(ChannelId);
    ScheduleNextWeekResults();
    constexpr int kLater[] = {46, 47, 61, 62, 91, 92, 121, 122, 351};
    // Days 1 to 30 and the nine later ones make 39 reminders, each queued separately.
    for (int day = 1; day <= 30; ++day) ScheduleNotificationForUnactivity(day);
    for (int day : kLater) ScheduleNotificationForUnactivity(day);
}

void AppNotifications::ScheduleNotificationForUnactivity(int daysAhead) {
    // Each reminder keeps the current time of day: queued at 18:20, it is set for 18:20 on its own
    // day.
    SendNotification("Get back to the game!", "Many puzzles left to solve.",
                     engine::Clock::Now().AddDays(daysAhead));
}

void AppNotifications::ScheduleNextWeekResults() {
    const engine::DateTime end =
        weeklyRankEndDate ? weeklyRankEndDate() : Glyphor::BoardEventManager::GetWeeklyRankEndDate();
    // The time of day of the end is dropped, so the two reminders fall at 11:00 and, six hours
    // later, at 17:00 on that date.
    const engine::DateTime t = end.Date().AddHours(11);
    engine::Log::Info("NOTIFICATION WEEK REWARDS: " + ShortDate(t) + " " + std::to_string(t.Hour()) + ":" +
                      std::to_string(t.Minute()) + ":" + std::to_string(t.Second()));
    SendNotification("WEEK REWARDS ARE HERE!", "You have rewards available for your rank from last week.", t);
    SendNotification("WEEK REWARDS ARE HERE!", "You have rewards available for your rank from last week.",
                     t.AddHours(6));
}

void AppNotifications::SendNotification(const std::string& title, const std::string& body,
                                        engine::DateTime time) {
    kits::Notifications* kit = ServiceKits::Current().notifications;
    if (kit == nullptr) return;
    // Positional like the other set's entry, with a repeat interval of 0 at the end.
    kits::ScheduledNotification n{0,         ChannelId,     title,         body,       "",
                                  ChannelId, smallIconName, largeIconName, time.ticks, 0};
    const int id = kit->Schedule(n);
    engine::Log::Info("Queued notification for unactivity with ID \"" + std::to_string(id) + "\" at time " +
                      ShortDate(time) + " " + LongTime(time));
}

}  // namespace Tovo
