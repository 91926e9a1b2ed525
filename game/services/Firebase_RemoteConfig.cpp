/*
 * Loads the game's tunable values from the remote-configuration service into the current context's
 * fields, driven by one table of settings. The chain is Init, SetDefaults, FetchAsync, OnFetched,
 * RefreshProperties, and each asynchronous step starts the next one only when it completes. A
 * failed fetch or a missing service still runs the chain to its end, so RemoteConfigUpdated is
 * raised either way. The ad settings have a table of their own and are registered and refreshed
 * along with these.
 */
#include "game/services/Firebase_RemoteConfig.h"

#include <array>
#include <map>

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/RemoteConfigValuesAds.h"
#include "game/services/ServiceKits.h"
#include "kits/RemoteConfig.h"

namespace Tovo {

namespace {

using F = RemoteSettingsState;

// One row per setting: service key, field in the context's state, built-in default and the
// conversion used on refresh. Registering, refreshing and resetting all loop over this table, so a
// new setting needs a row here besides its field. Rows marked None are local: they are neither
// registered nor read back, so REWARD_EXTRA_WORD stays at 10 through a refresh whatever the
// service holds. The array takes its size from the rows, and text defaults are views of literals,
// which lets the whole table be a compile-time constant.
constexpr std::array kSettings = {
    RemoteSetting{"StartingCoins", &F::StartingCoins, int{500}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"ForceLanguagePopup", &F::ForceLanguagePopup, false, RemoteRefresh::Boolean},
    RemoteSetting{"UseAppOpenAd", &F::UseAppOpenAd, false, RemoteRefresh::Boolean},
    RemoteSetting{"UseAppOpenOnRun", &F::UseAppOpenOnRun, false, RemoteRefresh::Boolean},
    RemoteSetting{"PreventInterstitialFirstGame", &F::PreventInterstitialFirstGame, false,
                  RemoteRefresh::Boolean},
    RemoteSetting{"LevelsForInterstitialStart", &F::LevelsForInterstitialStart, int{15},
                  RemoteRefresh::NumberTruncated},
    RemoteSetting{"LevelsStartedForRateApp", &F::LevelsStartedForRateApp, int{13},
                  RemoteRefresh::NumberTruncated},
    RemoteSetting{"DaysBetweenRateApp", &F::DaysBetweenRateApp, int{2}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"MinutesWithoutAdsStart", &F::MinutesWithoutAdsStart, int{0},
                  RemoteRefresh::NumberTruncated},
    RemoteSetting{"TimeBetweenInterstitials", &F::TimeBetweenInterstitials, int{60},
                  RemoteRefresh::NumberTruncated},
    RemoteSetting{"ResetInterstitialOnRewarded", &F::ResetInterstitialOnRewarded, true,
                  RemoteRefresh::Boolean},
    RemoteSetting{"ResetInterstitialOnStartup", &F::ResetInterstitialOnStartup, true, RemoteRefresh::Boolean},
    RemoteSetting{"UseBoardsFeature", &F::UseBoardsFeature, true, RemoteRefresh::Boolean},
    RemoteSetting{"AutoStartOnFirstRun", &F::AutoStartOnFirstRun, true, RemoteRefresh::Boolean},
    RemoteSetting{"DailyBallCountMax", &F::DailyBallCountMax, int{4}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"DailyBallIntervalSec", &F::DailyBallIntervalSec, int{300}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"DailyBallCountStart", &F::DailyBallCountStart, int{0}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"DailyBallAdTimeHours", &F::DailyBallAdTimeHours, int{6}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"DailyBall_Rewards", &F::DailyBall_Rewards, std::string_view("25,50,80,150"),
                  RemoteRefresh::Text},
    RemoteSetting{"DailyBall_Chances", &F::DailyBall_Chances, std::string_view("100,100,100,100"),
                  RemoteRefresh::Text},
    RemoteSetting{"AutoContinueLevels", &F::AutoContinueLevels, true, RemoteRefresh::Boolean},
    RemoteSetting{"AutoContinueTimerSec", &F::AutoContinueTimerSec, int{5}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"Not_Daily_Hour", &F::Not_Daily_Hour, int{17}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"Not_Daily_Minute", &F::Not_Daily_Minute, int{30}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_T_Coins_A", &F::WReward_T_Coins_A, int{2000}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_T_Coins_B", &F::WReward_T_Coins_B, int{1000}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_T_Coins_C", &F::WReward_T_Coins_C, int{500}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_T_Coins_D", &F::WReward_T_Coins_D, int{250}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_D_Coins_A", &F::WReward_D_Coins_A, int{100}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_D_Coins_B", &F::WReward_D_Coins_B, int{50}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_D_Coins_C", &F::WReward_D_Coins_C, int{25}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_D_Coins_D", &F::WReward_D_Coins_D, int{10}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_T_Star_A", &F::WReward_T_Star_A, int{500}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_T_Star_B", &F::WReward_T_Star_B, int{250}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_T_Star_C", &F::WReward_T_Star_C, int{100}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_T_Star_D", &F::WReward_T_Star_D, int{50}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_D_Star_A", &F::WReward_D_Star_A, int{50}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_D_Star_B", &F::WReward_D_Star_B, int{25}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_D_Star_C", &F::WReward_D_Star_C, int{10}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"WReward_D_Star_D", &F::WReward_D_Star_D, int{5}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"VERSION_ANDROID", &F::VERSION_ANDROID, std::string_view("0.2.0"), RemoteRefresh::Text},
    RemoteSetting{"DailyChallenge_Show_Level", &F::DailyChallenge_Show_Level, int{250},
                  RemoteRefresh::NumberTruncated},
    RemoteSetting{"RewardMachine_Show_Words", &F::RewardMachine_Show_Words, int{100},
                  RemoteRefresh::NumberTruncated},
    RemoteSetting{"Use_DarkOverlay", &F::Use_DarkOverlay, true, RemoteRefresh::Boolean},
    RemoteSetting{"FakeBoards_Mult", &F::FakeBoards_Mult, 0.0f, RemoteRefresh::IntegerAsFloat},
    RemoteSetting{"FakeBoards_FixedValue", &F::FakeBoards_FixedValue, 0.0f, RemoteRefresh::IntegerAsFloat},
    RemoteSetting{"VUZO_ECO_ACTIVE", &F::VUZO_ECO_ACTIVE, false, RemoteRefresh::None},
    RemoteSetting{"VUZO_LEVELSPERBOTTLE_LIST", &F::VUZO_LEVELSPERBOTTLE_LIST, std::string_view("25,50"),
                  RemoteRefresh::None},
    RemoteSetting{"VUZO_ECO_CHEATING", &F::VUZO_ECO_CHEATING, false, RemoteRefresh::None},
    RemoteSetting{"VUZO_ECO_SANDBOX", &F::VUZO_ECO_SANDBOX, true, RemoteRefresh::None},
    RemoteSetting{"MinStarsForReview", &F::MinStarsForReview, int{4}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"RequestNotificationPermissionDelay", &F::RequestNotificationPermissionDelay, 1.5f,
                  RemoteRefresh::Number},
    RemoteSetting{"PRICE_HINT", &F::PRICE_HINT, int{50}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"PRICE_TARGETHINT", &F::PRICE_TARGETHINT, int{50}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"PRICE_MULTIHINT", &F::PRICE_MULTIHINT, int{100}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"CoinsAdAmount", &F::CoinsAdAmount, int{50}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"REWARD_EXTRA_WORD", &F::REWARD_EXTRA_WORD, int{10}, RemoteRefresh::None},
    RemoteSetting{"REWARD_OVERRIDE_CSV", &F::REWARD_OVERRIDE_CSV, std::string_view("50,50"),
                  RemoteRefresh::None},
    RemoteSetting{"USE_ADJUST", &F::USE_ADJUST, true, RemoteRefresh::Boolean},
    RemoteSetting{"BG_MAIN_STATIC", &F::BG_MAIN_STATIC, true, RemoteRefresh::Boolean},
    RemoteSetting{"BG_MAIN_ATLAS", &F::BG_MAIN_ATLAS, std::string_view("BGMain"), RemoteRefresh::Text},
    RemoteSetting{"BG_MAIN_NAME", &F::BG_MAIN_NAME, std::string_view("0"), RemoteRefresh::Text},
    RemoteSetting{
        "BG_OVERRIDE_CSV", &F::BG_OVERRIDE_CSV,
        std::string_view(
            "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34"),
        RemoteRefresh::Text},
    RemoteSetting{"MAXVERBOSELOGGING", &F::MAXVERBOSELOGGING, false, RemoteRefresh::Boolean},
    RemoteSetting{"BannerLevel", &F::BannerLevel, int{20}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"MAXOnboarding", &F::MAXOnboarding, false, RemoteRefresh::Boolean},
    RemoteSetting{"REWARD_FLOW_DOUBLE", &F::REWARD_FLOW_DOUBLE, false, RemoteRefresh::Boolean},
    RemoteSetting{"REWARD_CHAPTER_COINS", &F::REWARD_CHAPTER_COINS, int{50}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"REWARD_CHAPTER_MULT", &F::REWARD_CHAPTER_MULT, int{2}, RemoteRefresh::NumberTruncated},
    RemoteSetting{"CHAPTERS_VARIANT", &F::CHAPTERS_VARIANT, true, RemoteRefresh::Boolean},
    RemoteSetting{"LETTER_WHEEL_ORDER_LVL", &F::LETTER_WHEEL_ORDER_LVL, int{50},
                  RemoteRefresh::NumberTruncated},
    RemoteSetting{"USE_SINGULAR", &F::USE_SINGULAR, true, RemoteRefresh::Boolean},
};

// Common end of a fetch, called with the service's status or, without a service, directly by
// FetchAsync with Failure.
void OnFetched(kits::FetchStatus status) {
    kits::RemoteConfig* kit = ServiceKits::Current().remoteConfig;
    if (kit != nullptr) kit->ActivateAsync();
    // Runs before the status is looked at, so that code waiting for RemoteConfigUpdated goes on
    // after a failed fetch too.
    Firebase_RemoteConfig::RefreshProperties();
    // Only a successful fetch goes on to the audience events. They are sent once, and after a
    // failure they would use up that one chance on values that did not come from this fetch.
    if (status != kits::FetchStatus::Success) {
        engine::Log::Info("Tovo.Firebase_RemoteConfig. Failed Remote Config");
        return;
    }
    engine::Log::Info("Tovo.Firebase_RemoteConfig. Recieved Remote Config");
    Firebase_RemoteConfig::SetUserAudicenceEvents();
}

}  // namespace

std::span<const RemoteSetting> Firebase_RemoteConfig::Settings() {
    // The span points at a constant with static lifetime, so callers may keep it.
    return kSettings;
}

void Firebase_RemoteConfig::Reset() {
    if (!engine::HasContext()) return;  // a new context starts afresh anyway
    // Covers the None rows as well, because a field can be changed by other means than a refresh.
    for (const auto& setting : kSettings) setting.Reset();
    RemoteConfigValuesAds::Reset();
    // Subscribers are dropped, so whoever needs the event must subscribe again after a Reset.
    RemoteConfigUpdated.Clear();
    PropertiesRefreshed = false;
}

void Firebase_RemoteConfig::Init() {
    engine::Log::Info("Tovo. Firebase_RemoteConfig. Init");
    // Only the defaults are started here; the fetch follows from their completion.
    SetDefaults();
}

// Collects this table's defaults in a map and hands it to the ad settings, which add their own
// rows and make the single registration call for both tables.
void Firebase_RemoteConfig::SetDefaults() {
    std::map<std::string, kits::RemoteConfigDefault> defaults;
    for (const auto& setting : kSettings) {
        // A None row is left out here and in RefreshProperties alike. The two tests must stay in
        // step, or a refresh would read a key for which no default was registered.
        if (setting.refresh != RemoteRefresh::None)
            defaults.emplace(std::string(setting.key), setting.CurrentValue());
    }
    // The fetch waits for the registration, so no refresh can read a key before its default is in place.
    RemoteConfigValuesAds::SetDefaults(std::move(defaults), [] { FetchAsync(); });
}

// Can also be called on its own for a later fetch; the defaults registered before are not sent
// again.
void Firebase_RemoteConfig::FetchAsync() {
    engine::Log::Info("Tovo. Firebase_RemoteConfig. FetchAsync 1");
    kits::RemoteConfig* kit = ServiceKits::Current().remoteConfig;
    if (kit == nullptr) {
        // Without a service the fetch fails at once, so start-up still hears that settings are in.
        engine::Log::Error("Tovo.Firebase_RemoteConfig. No remote-configuration service");
        // This call is direct, so the refresh and its event have already happened when FetchAsync
        // returns. With a service they come later, through the poster.
        OnFetched(kits::FetchStatus::Failure);
        return;
    }
    // The poster keeps to this context: a completion whose context has ended is dropped.
    kit->FetchAsync([post = ServiceKits::MainThreadPoster()](kits::FetchStatus status) {
        // The service's callback only posts. Fields, events and preferences are touched in
        // OnFetched, on the main thread.
        post([status] { OnFetched(status); });
    });
}

void Firebase_RemoteConfig::RefreshProperties() {
    // Without a service the fields keep what they hold, for example 500 for StartingCoins at the
    // start, yet the flag and the event below still follow.
    if (kits::RemoteConfig* kit = ServiceKits::Current().remoteConfig) {
        for (const auto& setting : kSettings) {
            // Apply converts the service's value by the row's refresh kind and stores it in the
            // row's field.
            if (setting.refresh != RemoteRefresh::None) setting.Apply(kit->GetValue(setting.key));
        }
    }
    // Set before the event, so a subscriber that looks at the flag already finds it true. Code
    // that starts late can test the flag instead of waiting for an event that has passed.
    PropertiesRefreshed = true;
    // Raised on every refresh, not just the first, so handlers must bear being called again.
    RemoteConfigUpdated.Invoke();
    // The ad settings look up the service themselves and do nothing when there is none.
    RemoteConfigValuesAds::RefreshProperties();
}

// Reports the pacing values this install was given, as event names with the value appended. The
// stored flag makes later successful fetches return at once, even if the values have changed
// since.
void Firebase_RemoteConfig::SetUserAudicenceEvents() {
    if (PlayerPrefsTovo::GetBool(SaveContainer::RemoteConfig_AudienceSet, false)) return;
    // The flag is written before the events go out, so a second call cannot send them twice.
    PlayerPrefsTovo::SetBool(SaveContainer::RemoteConfig_AudienceSet, true);
    // The value is part of the name: with the built-in defaults the three events are
    // MinutesWithoutAdsStart_0, TimeBetweenInterstitials_60 and LevelsForInterstitialStart_15.
    AnalyticsController::CustomEvent("MinutesWithoutAdsStart_" + std::to_string(MinutesWithoutAdsStart));
    AnalyticsController::CustomEvent("TimeBetweenInterstitials_" + std::to_string(TimeBetweenInterstitials));
    // Zero or a negative number sends no event for this setting, while the two above are sent
    // whatever their value.
    if (LevelsForInterstitialStart >= 1) {
        AnalyticsController::CustomEvent("LevelsForInterstitialStart_" +
                                         std::to_string(LevelsForInterstitialStart));
    }
}

}  // namespace Tovo
