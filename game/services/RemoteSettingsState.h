/*
 * Holds the values behind the static setting names, so that each engine context can have its own
 * set. The settings tables point at these members by member pointer, and the constructor fills
 * them from the tables' fallbacks.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Tovo {

/// The remote settings of one engine context, behind the static names of `Firebase_RemoteConfig`
/// and `RemoteConfigValuesAds`. A new state holds every built-in default (from the settings tables).
struct RemoteSettingsState {
    RemoteSettingsState();

    // The empty initialisers here and below only give a defined start; the constructor then writes
    // the fallback of each member that has a table row.
    int StartingCoins{};
    bool ForceLanguagePopup{};
    bool UseAppOpenAd{};
    bool UseAppOpenOnRun{};
    bool PreventInterstitialFirstGame{};
    int LevelsForInterstitialStart{};
    int LevelsStartedForRateApp{};
    int DaysBetweenRateApp{};
    int MinutesWithoutAdsStart{};
    int TimeBetweenInterstitials{};
    bool ResetInterstitialOnRewarded{};
    bool ResetInterstitialOnStartup{};
    bool UseBoardsFeature{};
    bool AutoStartOnFirstRun{};
    int DailyBallCountMax{};
    // Incoming values below 1 are refused, so a refresh cannot set a zero interval.
    int DailyBallIntervalSec{};
    int DailyBallCountStart{};
    int DailyBallAdTimeHours{};
    std::string DailyBall_Rewards{};
    std::string DailyBall_Chances{};
    bool AutoContinueLevels{};
    int AutoContinueTimerSec{};
    int Not_Daily_Hour{};
    int Not_Daily_Minute{};
    int WReward_T_Coins_A{};
    int WReward_T_Coins_B{};
    int WReward_T_Coins_C{};
    int WReward_T_Coins_D{};
    int WReward_D_Coins_A{};
    int WReward_D_Coins_B{};
    int WReward_D_Coins_C{};
    int WReward_D_Coins_D{};
    int WReward_T_Star_A{};
    int WReward_T_Star_B{};
    int WReward_T_Star_C{};
    int WReward_T_Star_D{};
    int WReward_D_Star_A{};
    int WReward_D_Star_B{};
    int WReward_D_Star_C{};
    int WReward_D_Star_D{};
    std::string VERSION_ANDROID{};
    int DailyChallenge_Show_Level{};
    int RewardMachine_Show_Words{};
    bool Use_DarkOverlay{};
    float FakeBoards_Mult{};
    float FakeBoards_FixedValue{};
    bool VUZO_ECO_ACTIVE{};
    std::string VUZO_LEVELSPERBOTTLE_LIST{};
    bool VUZO_ECO_CHEATING{};
    bool VUZO_ECO_SANDBOX{};
    int MinStarsForReview{};
    // A fraction is possible here; incoming values must lie within 0 to 3,600.
    float RequestNotificationPermissionDelay{};
    int PRICE_HINT{};
    int PRICE_TARGETHINT{};
    int PRICE_MULTIHINT{};
    int CoinsAdAmount{};
    int REWARD_EXTRA_WORD{};
    std::string REWARD_OVERRIDE_CSV{};
    bool USE_ADJUST{};
    bool BG_MAIN_STATIC{};
    std::string BG_MAIN_ATLAS{};
    std::string BG_MAIN_NAME{};
    std::string BG_OVERRIDE_CSV{};
    bool MAXVERBOSELOGGING{};
    int BannerLevel{};
    bool MAXOnboarding{};
    bool REWARD_FLOW_DOUBLE{};
    int REWARD_CHAPTER_COINS{};
    // Its allowed range starts at 1, so a remote 0 or negative multiplier is refused.
    int REWARD_CHAPTER_MULT{};
    bool CHAPTERS_VARIANT{};
    int LETTER_WHEEL_ORDER_LVL{};
    bool USE_SINGULAR{};
    // A table row can point only at int, bool, float or string members, so resetting the settings
    // never touches this event or its listeners.
    engine::Event<> RemoteConfigUpdated;
    bool PropertiesRefreshed = false;
    std::string ANDROID_INTERSTITIAL_IDS{};
    std::string ANDROID_REWARDED_IDS{};
    std::string ANDROID_BANNER_ID{};
    std::string ANDROID_APPOPEN_IDS{};
    std::string IOS_INTERSTITIAL_IDS{};
    std::string IOS_REWARDED_IDS{};
    std::string IOS_BANNER_ID{};
    std::string IOS_APPOPEN_IDS{};
    // Zero is a live value here and -1 means off, so the table's fallback matters: the bare
    // initialiser would not mean "off". The range table has no entry for this key, which lets -1
    // through.
    int INTERSTITIAL_OVERRIDE{};
};

}  // namespace Tovo
