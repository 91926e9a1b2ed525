#pragma once

#include <span>
#include <string>

#include "engine/core/Event.h"
#include "game/services/RemoteSetting.h"

namespace Tovo {

/// Every tunable value of the game, each a field with a built-in default whose name is also its
/// key at the remote-configuration service. Readers use the fields directly. Main thread only:
/// the fetch's completion is handed over to the main thread before it touches anything here.
class Firebase_RemoteConfig {
public:
    static int StartingCoins;        ///< coin balance before the first write
    static bool ForceLanguagePopup;  ///< show the language popup on the first run even when the language was
                                     ///< identified
    static bool UseAppOpenAd;        ///< not read
    static bool UseAppOpenOnRun;     ///< not read
    static bool PreventInterstitialFirstGame;  ///< interstitial pacing of daily-challenge levels (first game)
    static int LevelsForInterstitialStart;  ///< interstitial pacing (levels before the first interstitial);
                                            ///< audience event
    static int LevelsStartedForRateApp;     ///< levels started before the rate prompt is offered
    static int DaysBetweenRateApp;          ///< days between rate prompts
    static int
        MinutesWithoutAdsStart;  ///< interstitial pacing (minutes without interstitials); audience event
    static int
        TimeBetweenInterstitials;  ///< interstitial pacing (time between interstitials); audience event
    static bool
        ResetInterstitialOnRewarded;  ///< interstitial pacing (a rewarded ad restarts the interstitial timer)
    static bool ResetInterstitialOnStartup;  ///< interstitial pacing (timer restarted at start)
    static bool UseBoardsFeature;            ///< weekly boards on
    static bool AutoStartOnFirstRun;         ///< the first run starts a level at once
    static int DailyBallCountMax;            ///< most reward-machine tries held
    static int DailyBallIntervalSec;         ///< seconds per refilled try
    static int DailyBallCountStart;          ///< tries of a new player
    static int DailyBallAdTimeHours;         ///< hours between ad-bought tries
    static std::string DailyBall_Rewards;    ///< prize coins of the reward machine, comma list
    static std::string DailyBall_Chances;    ///< prize weights, comma list
    static bool AutoContinueLevels;          ///< level-complete popups continue by themselves
    static int AutoContinueTimerSec;         ///< seconds of the auto-continue countdown
    static int Not_Daily_Hour;               ///< hour of day of the daily notification
    static int Not_Daily_Minute;             ///< minute of the daily notification
    static int WReward_T_Coins_A;            ///< week-end coins, top class, place A
    static int WReward_T_Coins_B;            ///< week-end coins, top class, place B
    static int WReward_T_Coins_C;            ///< week-end coins, top class, place C
    static int WReward_T_Coins_D;            ///< week-end coins, top class, place D
    static int WReward_D_Coins_A;            ///< week-end coins, other classes, place A
    static int WReward_D_Coins_B;            ///< week-end coins, other classes, place B
    static int WReward_D_Coins_C;            ///< week-end coins, other classes, place C
    static int WReward_D_Coins_D;            ///< week-end coins, other classes, place D
    static int WReward_T_Star_A;             ///< week-end stars, top class, place A
    static int WReward_T_Star_B;             ///< week-end stars, top class, place B
    static int WReward_T_Star_C;             ///< week-end stars, top class, place C
    static int WReward_T_Star_D;             ///< week-end stars, top class, place D
    static int WReward_D_Star_A;             ///< week-end stars, other classes, place A
    static int WReward_D_Star_B;             ///< week-end stars, other classes, place B
    static int WReward_D_Star_C;             ///< week-end stars, other classes, place C
    static int WReward_D_Star_D;             ///< week-end stars, other classes, place D
    static std::string VERSION_ANDROID;      ///< version compared by the version check
    static int DailyChallenge_Show_Level;    ///< level from which the daily challenge is open
    static int RewardMachine_Show_Words;     ///< words found before the reward machine opens
    static bool Use_DarkOverlay;         ///< dark-overlay switch, read when the game controller is created
    static float FakeBoards_Mult;        ///< opponent score factor, used while the fixed value is 0
    static float FakeBoards_FixedValue;  ///< fixed opponent score factor when not 0
    static bool VUZO_ECO_ACTIVE;         ///< eco-impact event on for everybody
    static std::string VUZO_LEVELSPERBOTTLE_LIST;     ///< levels per bottle by completed cycles, comma list
    static bool VUZO_ECO_CHEATING;                    ///< test switch that sets each bottle one short of full
    static bool VUZO_ECO_SANDBOX;                     ///< sandbox flag passed with certificate requests
    static int MinStarsForReview;                     ///< fewest stars for which the store page opens
    static float RequestNotificationPermissionDelay;  ///< seconds before asking for notification permission
    static int PRICE_HINT;                            ///< coins per letter hint
    static int PRICE_TARGETHINT;                      ///< coins per chosen-cell hint
    static int PRICE_MULTIHINT;                       ///< coins per multi-letter hint
    static int CoinsAdAmount;                         ///< coins granted for a rewarded ad
    static int REWARD_EXTRA_WORD;                     ///< coins per extra word
    static std::string REWARD_OVERRIDE_CSV;           ///< landmark coin rewards by landmark, comma list
    static bool USE_ADJUST;                           ///< not read
    static bool BG_MAIN_STATIC;  ///< true: the home background is the sprite named by the next two settings;
                                 ///< false: the landmark image of the last completed level
    static std::string BG_MAIN_ATLAS;    ///< sprite sheet of the home background
    static std::string BG_MAIN_NAME;     ///< sprite name of the home background
    static std::string BG_OVERRIDE_CSV;  ///< background order of the landmarks, comma list
    static bool MAXVERBOSELOGGING;       ///< not read
    static int BannerLevel;              ///< level from which the banner shows
    static bool MAXOnboarding;           ///< the first start of the ads layer runs the consent flow
    static bool REWARD_FLOW_DOUBLE;      ///< level-end rewards go through the double-reward popup
    static int REWARD_CHAPTER_COINS;     ///< landmark reward of the double-reward popup
    static int REWARD_CHAPTER_MULT;      ///< its factor when the player watches an ad
    static bool CHAPTERS_VARIANT;        ///< the chapter override word lists are applied
    static int LETTER_WHEEL_ORDER_LVL;   ///< level below which the wheel spells the longest word clockwise
    static bool USE_SINGULAR;            ///< the ad-revenue attribution reporter starts
    /// Raised after every refresh.
    static engine::Event<> RemoteConfigUpdated;
    /// False until the first refresh has finished.
    static bool PropertiesRefreshed;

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
    /// Back to the start-of-process state: built-in defaults, no subscribers, not refreshed.
    static void Reset();
};

}  // namespace Tovo
