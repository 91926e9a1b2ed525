/*
 * Checks how settings get their values from built-in defaults, a fetched server file and the rules
 * that convert and limit them. A test usually writes the server file, builds the kits, then
 * registers, fetches and refreshes while pumping the main queue on its own thread. The results are
 * read from static members of the settings classes, so the fixture's engine context and an
 * explicit reset keep cases apart. One test bypasses the fetch and applies raw texts to single
 * settings. Others follow what a refresh sets off: the update event, the audience events and the
 * later change of ad units.
 */
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "game/services/RemoteConfigValuesAds.h"
#include "tests/game/services/ServiceFixture.h"

namespace {

using Tovo::Firebase_RemoteConfig;
using Tovo::RemoteConfigValuesAds;
using Tovo::RemoteRefresh;

class RemoteSettingsTest : public ServiceFixture {
protected:
    /// Registers the defaults, fetches and refreshes, as the analytics start-up does.
    void InitAndWait() {
        Firebase_RemoteConfig::Init();
        // The flag is tested before each queued task, so a task that sets it still runs to its end
        // before this returns. If the flag never comes, the wait fails after ten seconds.
        ASSERT_TRUE(main_.RunUntil([] { return Firebase_RemoteConfig::PropertiesRefreshed; }));
    }
};

TEST_F(RemoteSettingsTest, SixSettingsAreFixedAndTheRestAreRegisteredWithTheAdUnits) {
    const std::set<std::string_view> fixed = {"VUZO_ECO_ACTIVE",   "VUZO_LEVELSPERBOTTLE_LIST",
                                              "VUZO_ECO_CHEATING", "VUZO_ECO_SANDBOX",
                                              "REWARD_EXTRA_WORD", "REWARD_OVERRIDE_CSV"};
    // Each value here differs from the built-in one checked at the end, for example 99 against 10,
    // so a server value that got through would show.
    WriteServer(R"({"REWARD_EXTRA_WORD": 99, "REWARD_OVERRIDE_CSV": "1,1", "VUZO_ECO_ACTIVE": true,
                    "VUZO_LEVELSPERBOTTLE_LIST": "1", "VUZO_ECO_CHEATING": true, "VUZO_ECO_SANDBOX": false})");
    StartKits();
    InitAndWait();

    std::set<std::string_view> unregistered;
    int registered = 0;
    for (const auto& setting : Firebase_RemoteConfig::Settings()) {
        const bool isFixed = setting.refresh == RemoteRefresh::None;
        if (isFixed) unregistered.insert(setting.key);
        // A registered key answers at least with its default; a fixed one was never handed over.
        EXPECT_EQ(remote_->GetValue(setting.key).Source() != kits::ConfigSource::Static || isFixed, true)
            << setting.key;
        registered += isFixed ? 0 : 1;
    }
    // The server file names no ad setting, so each must answer with its registered default, not
    // with a remote value.
    for (const auto& setting : RemoteConfigValuesAds::Settings()) {
        EXPECT_EQ(remote_->GetValue(setting.key).Source(), kits::ConfigSource::Default) << setting.key;
        ++registered;
    }
    EXPECT_EQ(unregistered, fixed);
    // The sum over both tables, without the fixed settings. Adding or removing a registered
    // setting in either one changes it.
    EXPECT_EQ(registered, 75);

    // The server's values for the fixed settings never reach them.
    EXPECT_EQ(Firebase_RemoteConfig::REWARD_EXTRA_WORD, 10);
    EXPECT_EQ(Firebase_RemoteConfig::REWARD_OVERRIDE_CSV, "50,50");
    EXPECT_FALSE(Firebase_RemoteConfig::VUZO_ECO_ACTIVE);
    EXPECT_EQ(Firebase_RemoteConfig::VUZO_LEVELSPERBOTTLE_LIST, "25,50");
    EXPECT_FALSE(Firebase_RemoteConfig::VUZO_ECO_CHEATING);
    EXPECT_TRUE(Firebase_RemoteConfig::VUZO_ECO_SANDBOX);
}

TEST_F(RemoteSettingsTest, ServerValuesConvertByTheirSettingsRuleAndUnfitOnesKeepTheDefault) {
    WriteServer(R"({
        "PRICE_HINT": 75.9, "PRICE_TARGETHINT": -3.5, "PRICE_MULTIHINT": "NaN", "CoinsAdAmount": 3e9,
        "StartingCoins": "lots", "BannerLevel": "Infinity", "LevelsStartedForRateApp": "-2147483648.7",
        "FakeBoards_Mult": 2, "FakeBoards_FixedValue": 2.5,
        "RequestNotificationPermissionDelay": 0.25, "AutoContinueTimerSec": 7,
        "UseBoardsFeature": false, "MAXOnboarding": "maybe", "CHAPTERS_VARIANT": "0",
        "BG_MAIN_NAME": " 7 ", "DailyBall_Rewards": "",
        "INTERSTITIAL_OVERRIDE": 3.7, "IOS_BANNER_ID": "00ff00ff00ff00ff"
    })");
    StartKits();
    // Must exist before the refresh, because the warnings checked at the end are logged during it.
    engine::LogCapture log;
    InitAndWait();
    using F = Firebase_RemoteConfig;
    // Fractions are cut, not rounded: 75.9 gives 75.
    EXPECT_EQ(F::PRICE_HINT, 75);
    EXPECT_EQ(F::PRICE_TARGETHINT, 50) << "a negative price would pay the player";
    EXPECT_EQ(F::PRICE_MULTIHINT, 100);
    // 3e9 is above 2,147,483,647, the largest 32-bit int, so the default stays.
    EXPECT_EQ(F::CoinsAdAmount, 50);
    EXPECT_EQ(F::StartingCoins, 500);
    EXPECT_EQ(F::BannerLevel, 20);
    // Cut towards zero, the text would give -2147483648, which a 32-bit int can just hold, yet the
    // default stays.
    EXPECT_EQ(F::LevelsStartedForRateApp, 13);
    EXPECT_EQ(F::FakeBoards_Mult, 2.0f);
    EXPECT_EQ(F::FakeBoards_FixedValue, 0.0f);
    EXPECT_EQ(F::RequestNotificationPermissionDelay, 0.25f);
    EXPECT_EQ(F::AutoContinueTimerSec, 7);
    // The built-in value is true, so this false did come from the server.
    EXPECT_FALSE(F::UseBoardsFeature);
    EXPECT_FALSE(F::MAXOnboarding);
    EXPECT_FALSE(F::CHAPTERS_VARIANT);
    // Text is taken as it is, spaces included.
    EXPECT_EQ(F::BG_MAIN_NAME, " 7 ");
    EXPECT_EQ(F::DailyBall_Rewards, "");
    EXPECT_EQ(F::TimeBetweenInterstitials, 60) << "not on the server: the registered default";
    EXPECT_EQ(RemoteConfigValuesAds::INTERSTITIAL_OVERRIDE, 3);
    EXPECT_EQ(RemoteConfigValuesAds::IOS_BANNER_ID, "00ff00ff00ff00ff");
    EXPECT_EQ(RemoteConfigValuesAds::ANDROID_BANNER_ID, "c7a1e5930d2b8f46");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PRICE_MULTIHINT"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CoinsAdAmount"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PRICE_TARGETHINT"));
}

TEST_F(RemoteSettingsTest, NumbersOutsideTheirMeaningKeepTheValueTheyHad) {
    struct Case {
        const char* key;
        const char* text;
        bool taken;
    };
    // Pairs sit on both sides of a limit: hour 23 is taken and 24 refused. A price of -0.5 is
    // taken because cutting it gives 0, while -1 stays negative.
    const Case cases[] = {
        {"PRICE_HINT", "0", true},          {"PRICE_HINT", "-1", false},        {"PRICE_HINT", "-0.5", true},
        {"PRICE_MULTIHINT", "-100", false}, {"CoinsAdAmount", "-50", false},    {"StartingCoins", "-1", false},
        {"Not_Daily_Hour", "23", true},     {"Not_Daily_Hour", "24", false},    {"Not_Daily_Minute", "60", false},
        {"REWARD_CHAPTER_MULT", "0", false}, {"DailyBallIntervalSec", "0", false},
        {"WReward_T_Coins_A", "-2000", false}, {"FakeBoards_Mult", "-2", false}, {"FakeBoards_Mult", "3", true},
        {"RequestNotificationPermissionDelay", "-1", false}, {"BannerLevel", "1000000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        // Puts the defaults back, so a value taken in one case can't become the starting value of
        // the next.
        Firebase_RemoteConfig::Reset();
        const Tovo::RemoteSetting* setting = nullptr;
        for (const auto& s : Firebase_RemoteConfig::Settings()) {
            if (s.key == c.key) setting = &s;
        }
        ASSERT_NE(setting, nullptr);
        const auto before = setting->CurrentValue();
        engine::LogCapture log;
        EXPECT_EQ(setting->Apply(kits::RemoteConfigValue(c.text, kits::ConfigSource::Remote)), c.taken);
        EXPECT_TRUE(setting->InRange());
        if (!c.taken) {
            EXPECT_EQ(setting->CurrentValue(), before);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.key));
        }
    }
    // The last case is a refused one applied after a reset, so the settings hold their defaults
    // here. A taken case at the end of the table would change what this loop checks.
    for (const auto& s : Firebase_RemoteConfig::Settings()) EXPECT_TRUE(s.InRange()) << s.key << " default";
}

TEST_F(RemoteSettingsTest, RefreshWithoutRegisteredDefaultsKeepsTheBuiltInOnes) {
    StartKits();
    // Init is not called, so the kit has neither defaults nor fetched values. The refresh must not
    // turn such missing answers into 0, false or empty text.
    Firebase_RemoteConfig::RefreshProperties();
    EXPECT_EQ(Firebase_RemoteConfig::StartingCoins, 500);
    EXPECT_TRUE(Firebase_RemoteConfig::UseBoardsFeature);
    EXPECT_EQ(Firebase_RemoteConfig::BG_OVERRIDE_CSV.substr(0, 6), "0,1,2,");
    EXPECT_EQ(RemoteConfigValuesAds::INTERSTITIAL_OVERRIDE, -1);
}

TEST_F(RemoteSettingsTest, FailedFetchStillRefreshesOnceAndSendsNoAudienceEvents) {
    WriteServer(R"({"PRICE_HINT": 75})");
    // Has to be set before StartKits, which builds the kit from these options.
    remoteOptions_.outcome = kits::FetchStatus::Failure;
    StartKits();
    int raised = 0;
    Firebase_RemoteConfig::RemoteConfigUpdated.Add(&raised, [&] { ++raised; });
    engine::LogCapture log;
    InitAndWait();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Firebase_RemoteConfig::PRICE_HINT, 50);
    EXPECT_EQ(Firebase_RemoteConfig::PRICE_MULTIHINT, 100);
    EXPECT_EQ(Firebase_RemoteConfig::StartingCoins, 500);
    EXPECT_TRUE(log.Contains("Tovo.Firebase_RemoteConfig. Failed Remote Config"));
    EXPECT_TRUE(Tovo::AnalyticsController::PendingEvents().empty());
    // The mark stays unset after a failed fetch.
    EXPECT_FALSE(PlayerPrefsTovo::HasKey("hassetaudience"));
}

TEST_F(RemoteSettingsTest, AudienceEventsGoOutOncePerInstall) {
    WriteServer(R"({"LevelsForInterstitialStart": 0})");
    StartKits();
    InitAndWait();
    std::vector<std::string> names;
    for (const auto& event : Tovo::AnalyticsController::PendingEvents()) names.push_back(event.EventAction);
    // The vectors compare in order, so the sequence of the events matters too. The 60 is the
    // default interval, which the server file leaves alone.
    EXPECT_EQ(names, (std::vector<std::string>{"MinutesWithoutAdsStart_0", "TimeBetweenInterstitials_60"}));
    EXPECT_TRUE(PlayerPrefsTovo::GetBool("hassetaudience", false));

    // The next run of the same install, after the store was saved at quit.
    PlayerPrefsTovo::Save();
    ResetProcess();
    PlayerPrefsTovo::Init(root_ / "data");
    // The new context has no kits linked, so they are built and linked again before the second
    // fetch.
    StartKits();
    InitAndWait();
    EXPECT_TRUE(Tovo::AnalyticsController::PendingEvents().empty());
}

TEST_F(RemoteSettingsTest, UpdatedSubscribersStillSeeThePreviousAdUnits) {
    WriteServer(R"({"ANDROID_BANNER_ID": "1111111111111111", "PRICE_HINT": 60})");
    StartKits();
    std::string bannerSeen;
    int priceSeen = 0;
    // Records both values during the event: the price is already 60, while the banner still has
    // its built-in id. The ad units change only after the subscribers have run.
    Firebase_RemoteConfig::RemoteConfigUpdated.Add(&bannerSeen, [&] {
        bannerSeen = RemoteConfigValuesAds::ANDROID_BANNER_ID;
        priceSeen = Firebase_RemoteConfig::PRICE_HINT;
    });
    InitAndWait();
    EXPECT_EQ(bannerSeen, "c7a1e5930d2b8f46");
    EXPECT_EQ(priceSeen, 60);
    EXPECT_EQ(RemoteConfigValuesAds::ANDROID_BANNER_ID, "1111111111111111");
}

}  // namespace
