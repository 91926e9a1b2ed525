#pragma once

#include <span>
#include <string>

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"
#include "game/services/RemoteSetting.h"
#include "game/services/RemoteSettingsState.h"

namespace Tovo {

/// Every tunable value of the game, each a field with a built-in default whose name is also its
/// key at the remote-configuration service. Readers use the fields directly; each names the current
/// engine context's value (`RemoteSettingsState`), so two contexts are two devices. Main thread only:
/// the fetch's completion is handed over to the main thread before it touches anything here.
class Firebase_RemoteConfig {
public:
    static constexpr engine::ContextField<&RemoteSettingsState::StartingCoins>
        StartingCoins{};  ///< coin balance before the first write
    static constexpr engine::ContextField<&RemoteSettingsState::ForceLanguagePopup>
        ForceLanguagePopup{};  ///< show the language popup on the first run even when the language was
                               ///< identified
    static constexpr engine::ContextField<&RemoteSettingsState::UseAppOpenAd> UseAppOpenAd{};  ///< not read
    static constexpr engine::ContextField<&RemoteSettingsState::UseAppOpenOnRun>
        UseAppOpenOnRun{};  ///< not read
    static constexpr engine::ContextField<&RemoteSettingsState::PreventInterstitialFirstGame>
        PreventInterstitialFirstGame{};  ///< interstitial pacing of daily-challenge levels (first game)
    static constexpr engine::ContextField<&RemoteSettingsState::LevelsForInterstitialStart>
        LevelsForInterstitialStart{};  ///< interstitial pacing (levels before the first interstitial);
                                       ///< audience event
    static constexpr engine::ContextField<&RemoteSettingsState::LevelsStartedForRateApp>
        LevelsStartedForRateApp{};  ///< levels started before the rate prompt is offered
    static constexpr engine::ContextField<&RemoteSettingsState::DaysBetweenRateApp>
        DaysBetweenRateApp{};  ///< days between rate prompts
    static constexpr engine::ContextField<&RemoteSettingsState::MinutesWithoutAdsStart>
        MinutesWithoutAdsStart{};  ///< interstitial pacing (minutes without interstitials); audience event
    static constexpr engine::ContextField<&RemoteSettingsState::TimeBetweenInterstitials>
        TimeBetweenInterstitials{};  ///< interstitial pacing (time between interstitials); audience event
    static constexpr engine::ContextField<&RemoteSettingsState::ResetInterstitialOnRewarded>
        ResetInterstitialOnRewarded{};  ///< interstitial pacing (a rewarded ad restarts the interstitial
                                        ///< timer)
    static constexpr engine::ContextField<&RemoteSettingsState::ResetInterstitialOnStartup>
        ResetInterstitialOnStartup{};  ///< interstitial pacing (timer restarted at start)
    static constexpr engine::ContextField<&RemoteSettingsState::UseBoardsFeature>
        UseBoardsFeature{};  ///< weekly boards on
    static constexpr engine::ContextField<&RemoteSettingsState::AutoStartOnFirstRun>
        AutoStartOnFirstRun{};  ///< the first run starts a level at once
    static constexpr engine::ContextField<&RemoteSettingsState::DailyBallCountMax>
        DailyBallCountMax{};  ///< most reward-machine tries held
    static constexpr engine::ContextField<&RemoteSettingsState::DailyBallIntervalSec>
        DailyBallIntervalSec{};  ///< seconds per refilled try
    static constexpr engine::ContextField<&RemoteSettingsState::DailyBallCountStart>
        DailyBallCountStart{};  ///< tries of a new player
    static constexpr engine::ContextField<&RemoteSettingsState::DailyBallAdTimeHours>
        DailyBallAdTimeHours{};  ///< hours between ad-bought tries
    static constexpr engine::ContextField<&RemoteSettingsState::DailyBall_Rewards>
        DailyBall_Rewards{};  ///< prize coins of the reward machine, comma list
    static constexpr engine::ContextField<&RemoteSettingsState::DailyBall_Chances>
        DailyBall_Chances{};  ///< prize weights, comma list
    static constexpr engine::ContextField<&RemoteSettingsState::AutoContinueLevels>
        AutoContinueLevels{};  ///< level-complete popups continue by themselves
    static constexpr engine::ContextField<&RemoteSettingsState::AutoContinueTimerSec>
        AutoContinueTimerSec{};  ///< seconds of the auto-continue countdown
    static constexpr engine::ContextField<&RemoteSettingsState::Not_Daily_Hour>
        Not_Daily_Hour{};  ///< hour of day of the daily notification
    static constexpr engine::ContextField<&RemoteSettingsState::Not_Daily_Minute>
        Not_Daily_Minute{};  ///< minute of the daily notification
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_T_Coins_A>
        WReward_T_Coins_A{};  ///< week-end coins, top class, place A
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_T_Coins_B>
        WReward_T_Coins_B{};  ///< week-end coins, top class, place B
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_T_Coins_C>
        WReward_T_Coins_C{};  ///< week-end coins, top class, place C
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_T_Coins_D>
        WReward_T_Coins_D{};  ///< week-end coins, top class, place D
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_D_Coins_A>
        WReward_D_Coins_A{};  ///< week-end coins, other classes, place A
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_D_Coins_B>
        WReward_D_Coins_B{};  ///< week-end coins, other classes, place B
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_D_Coins_C>
        WReward_D_Coins_C{};  ///< week-end coins, other classes, place C
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_D_Coins_D>
        WReward_D_Coins_D{};  ///< week-end coins, other classes, place D
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_T_Star_A>
        WReward_T_Star_A{};  ///< week-end stars, top class, place A
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_T_Star_B>
        WReward_T_Star_B{};  ///< week-end stars, top class, place B
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_T_Star_C>
        WReward_T_Star_C{};  ///< week-end stars, top class, place C
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_T_Star_D>
        WReward_T_Star_D{};  ///< week-end stars, top class, place D
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_D_Star_A>
        WReward_D_Star_A{};  ///< week-end stars, other classes, place A
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_D_Star_B>
        WReward_D_Star_B{};  ///< week-end stars, other classes, place B
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_D_Star_C>
        WReward_D_Star_C{};  ///< week-end stars, other classes, place C
    static constexpr engine::ContextField<&RemoteSettingsState::WReward_D_Star_D>
        WReward_D_Star_D{};  ///< week-end stars, other classes, place D
    static constexpr engine::ContextField<&RemoteSettingsState::VERSION_ANDROID>
        VERSION_ANDROID{};  ///< version compared by the version check
    static constexpr engine::ContextField<&RemoteSettingsState::DailyChallenge_Show_Level>
        DailyChallenge_Show_Level{};  ///< level from which the daily challenge is open
    static constexpr engine::ContextField<&RemoteSettingsState::RewardMachine_Show_Words>
        RewardMachine_Show_Words{};  ///< words found before the reward machine opens
    static constexpr engine::ContextField<&RemoteSettingsState::Use_DarkOverlay>
        Use_DarkOverlay{};  ///< dark-overlay switch, read when the game controller is created
    static constexpr engine::ContextField<&RemoteSettingsState::FakeBoards_Mult>
        FakeBoards_Mult{};  ///< opponent score factor, used while the fixed value is 0
    static constexpr engine::ContextField<&RemoteSettingsState::FakeBoards_FixedValue>
        FakeBoards_FixedValue{};  ///< fixed opponent score factor when not 0
    static constexpr engine::ContextField<&RemoteSettingsState::VUZO_ECO_ACTIVE>
        VUZO_ECO_ACTIVE{};  ///< eco-impact event on for everybody
    static constexpr engine::ContextField<&RemoteSettingsState::VUZO_LEVELSPERBOTTLE_LIST>
        VUZO_LEVELSPERBOTTLE_LIST{};  ///< levels per bottle by completed cycles, comma list
    static constexpr engine::ContextField<&RemoteSettingsState::VUZO_ECO_CHEATING>
        VUZO_ECO_CHEATING{};  ///< test switch that sets each bottle one short of full
    static constexpr engine::ContextField<&RemoteSettingsState::VUZO_ECO_SANDBOX>
        VUZO_ECO_SANDBOX{};  ///< sandbox flag passed with certificate requests
    static constexpr engine::ContextField<&RemoteSettingsState::MinStarsForReview>
        MinStarsForReview{};  ///< fewest stars for which the store page opens
    static constexpr engine::ContextField<&RemoteSettingsState::RequestNotificationPermissionDelay>
        RequestNotificationPermissionDelay{};  ///< seconds before asking for notification permission
    static constexpr engine::ContextField<&RemoteSettingsState::PRICE_HINT>
        PRICE_HINT{};  ///< coins per letter hint
    static constexpr engine::ContextField<&RemoteSettingsState::PRICE_TARGETHINT>
        PRICE_TARGETHINT{};  ///< coins per chosen-cell hint
    static constexpr engine::ContextField<&RemoteSettingsState::PRICE_MULTIHINT>
        PRICE_MULTIHINT{};  ///< coins per multi-letter hint
    static constexpr engine::ContextField<&RemoteSettingsState::CoinsAdAmount>
        CoinsAdAmount{};  ///< coins granted for a rewarded ad
    static constexpr engine::ContextField<&RemoteSettingsState::REWARD_EXTRA_WORD>
        REWARD_EXTRA_WORD{};  ///< coins per extra word
    static constexpr engine::ContextField<&RemoteSettingsState::REWARD_OVERRIDE_CSV>
        REWARD_OVERRIDE_CSV{};  ///< landmark coin rewards by landmark, comma list
    static constexpr engine::ContextField<&RemoteSettingsState::USE_ADJUST> USE_ADJUST{};  ///< not read
    static constexpr engine::ContextField<&RemoteSettingsState::BG_MAIN_STATIC>
        BG_MAIN_STATIC{};  ///< true: the home background is the sprite named by the next two settings;
                           ///< false: the landmark image of the last completed level
    static constexpr engine::ContextField<&RemoteSettingsState::BG_MAIN_ATLAS>
        BG_MAIN_ATLAS{};  ///< sprite sheet of the home background
    static constexpr engine::ContextField<&RemoteSettingsState::BG_MAIN_NAME>
        BG_MAIN_NAME{};  ///< sprite name of the home background
    static constexpr engine::ContextField<&RemoteSettingsState::BG_OVERRIDE_CSV>
        BG_OVERRIDE_CSV{};  ///< background order of the landmarks, comma list
    static constexpr engine::ContextField<&RemoteSettingsState::MAXVERBOSELOGGING>
        MAXVERBOSELOGGING{};  ///< not read
    static constexpr engine::ContextField<&RemoteSettingsState::BannerLevel>
        BannerLevel{};  ///< level from which the banner shows
    static constexpr engine::ContextField<&RemoteSettingsState::MAXOnboarding>
        MAXOnboarding{};  ///< the first start of the ads layer runs the consent flow
    static constexpr engine::ContextField<&RemoteSettingsState::REWARD_FLOW_DOUBLE>
        REWARD_FLOW_DOUBLE{};  ///< level-end rewards go through the double-reward popup
    static constexpr engine::ContextField<&RemoteSettingsState::REWARD_CHAPTER_COINS>
        REWARD_CHAPTER_COINS{};  ///< landmark reward of the double-reward popup
    static constexpr engine::ContextField<&RemoteSettingsState::REWARD_CHAPTER_MULT>
        REWARD_CHAPTER_MULT{};  ///< its factor when the player watches an ad
    static constexpr engine::ContextField<&RemoteSettingsState::CHAPTERS_VARIANT>
        CHAPTERS_VARIANT{};  ///< the chapter override word lists are applied
    static constexpr engine::ContextField<&RemoteSettingsState::LETTER_WHEEL_ORDER_LVL>
        LETTER_WHEEL_ORDER_LVL{};  ///< level below which the wheel spells the longest word clockwise
    static constexpr engine::ContextField<&RemoteSettingsState::USE_SINGULAR>
        USE_SINGULAR{};  ///< the ad-revenue attribution reporter starts
    /// Raised after every refresh.
    static constexpr engine::ContextField<&RemoteSettingsState::RemoteConfigUpdated> RemoteConfigUpdated{};
    /// False until the first refresh has finished.
    static constexpr engine::ContextField<&RemoteSettingsState::PropertiesRefreshed> PropertiesRefreshed{};

    /// Starts the remote settings: registers the defaults, then fetches. Called once the
    /// analytics kit's dependencies are available.
    static void Init();
    /// Registers the defaults of every remote setting (and the ad settings), then fetches.
    static void SetDefaults();
    /// Fetches; on completion activates and refreshes.
    static void FetchAsync();
    /// Copies the service's values into the fields and raises `RemoteConfigUpdated`.
    static void RefreshProperties();
    /// Sends the audience events once per install.
    static void SetUserAudicenceEvents();

    /// Every setting with its key, field, built-in default and refresh conversion.
    static std::span<const RemoteSetting> Settings();
    /// Back to the start state of this context: built-in defaults, no subscribers, not refreshed.
    static void Reset();
};

}  // namespace Tovo
