/*
 * Drives the ads manager against a simulated ad network in a headless engine, moving time on by
 * running the host for some seconds. The fixture tests call Start for a fresh host, network and
 * manager, then set remote-config values or player progress, and initialise the manager last. That
 * order matters because Start resets the static stores those values live in. Results are read at
 * the network, as the ad now showing or the consent dialog, and at the caller, as callbacks,
 * events and saved values. One plain test checks the adapter's static helpers without an engine.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/Ads_Applovin.h"
#include "game/ads/MobileAdsManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/RemoteConfigValuesAds.h"
#include "game/services/ServiceKits.h"
#include "kits/AdNetwork.h"

namespace {

using Tovo::Advertisement::Ads_Applovin;
using Tovo::Advertisement::RevenueMap;
using zentu::MobileAdsManager;

// The ads manager in a headless engine over the ad-network stand-in.
class AdsFixture : public ::testing::Test {
protected:
    // May be called more than once in a test. Callers change the network's options through
    // configure; anything they set in the static stores must come after this call, or the resets
    // wipe it.
    void Start(const std::function<void(kits::AdNetworkOptions&)>& configure = {}) {
        PlayerPrefsTovo::Reset();
        PlayerProfile::Reset();
        Tovo::Firebase_RemoteConfig::Reset();
        Tovo::RemoteConfigValuesAds::Reset();
        Tovo::AnalyticsController::Reset();
        host_ = std::make_unique<engine::TestHost>();
        // The preferences live in the host's data folder, so the host has to exist first.
        PlayerPrefsTovo::Init(host_->dataDir());
        kits::AdNetworkOptions options = kits::AdNetworkOptions::ForFolder(host_->dataDir());
        options.startSeconds = 0.1;
        options.defaults.loadSeconds = 0.1;
        // Runs after the short default times are set, so a unit copied from the defaults inherits
        // the 0.1 s load. The check is needed because calling an empty std::function throws.
        if (configure) configure(options);
        network_ = std::make_unique<kits::AdNetwork>(options);
        // Set before the manager is created, so that a lookup made from its first moment on finds
        // this network. The pointer does not own it; the fixture does.
        Tovo::ServiceKits::Current().adNetwork = network_.get();
        manager_ = engine::GameObject::Create("Ads")->AddComponent<MobileAdsManager>();
        host_->RunFrame();
    }
    // Some tests also call this by hand between cases. The framework's own call afterwards does no
    // harm, since resetting an empty pointer does nothing.
    void TearDown() override {
        host_.reset();  // its links to the network end with it
        network_.reset();
    }
    void StartAndLoad() {
        manager_->Initialize();
        host_->RunFor(7.0f);  // started, then the first walks and a 5 s cycle
    }

    // Left to themselves the members would be destroyed in reverse order, the network before the
    // host; TearDown resets them explicitly to get the opposite.
    std::unique_ptr<engine::TestHost> host_;
    std::unique_ptr<kits::AdNetwork> network_;
    MobileAdsManager* manager_ = nullptr;
};

// Start only builds the manager; Initialize is never called here. A rewarded request made this
// early is dropped, and its callback does not even hear false.
TEST_F(AdsFixture, EveryOperationIsInertBeforeStart) {
    Start();
    std::vector<bool> completions;
    manager_->ShowRewardedAd([&](bool r) { completions.push_back(r); });
    manager_->ShowInterstitialAd();
    manager_->ShowBannerAd();
    host_->RunFor(2.0f);
    EXPECT_FALSE(manager_->IsInterstitialAvailable());
    EXPECT_FALSE(manager_->IsRewardedAvailable());
    EXPECT_EQ(manager_->GetBannerHeight(), 0.0f);
    EXPECT_FALSE(manager_->GetUserConsent());
    EXPECT_FALSE(manager_->UserConsentWasSet());
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(network_->Showing());
}

TEST_F(AdsFixture, TheInterstitialOverrideTurnsEveryNthRequestIntoARewardedAd) {
    struct Case {
        int n;
        std::vector<std::string> formats;
    };
    // Requests count from one and those divisible by n become rewarded: for n = 3 the third of
    // four does. Both 0 and 1 turn each request into a rewarded ad, and -1 turns the override off.
    const Case cases[] = {
        {-1, {"INTER", "INTER", "INTER", "INTER"}},
        {0, {"REWARDED", "REWARDED", "REWARDED", "REWARDED"}},
        {1, {"REWARDED", "REWARDED", "REWARDED", "REWARDED"}},
        {2, {"INTER", "REWARDED", "INTER", "REWARDED"}},
        {3, {"INTER", "INTER", "REWARDED", "INTER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Start();
        Tovo::RemoteConfigValuesAds::INTERSTITIAL_OVERRIDE = c.n;
        StartAndLoad();
        std::vector<std::string> shown;
        for (size_t i = 0; i < c.formats.size(); ++i) {
            manager_->ShowInterstitialAd();
            // Read straight after the request, while the ad is still up. A request that shows
            // nothing adds no entry, so the lists then differ in length and the comparison fails.
            if (const auto record = network_->Showing()) shown.push_back(record->format);
            host_->RunFor(7.0f);  // the ad closes and the units load again
        }
        EXPECT_EQ(shown, c.formats);
        TearDown();
    }
}

TEST_F(AdsFixture, EachRewardedCallerHearsItsOwnShowOnceAndThePermanentHandlerHearsAll) {
    Start([](kits::AdNetworkOptions& o) {
        // The outcomes are used one per show: the first pays and the second is closed early, so
        // its caller hears false.
        o.outcomes = {kits::ShowOutcome::Complete, kits::ShowOutcome::CloseEarly, kits::ShowOutcome::Complete};
    });
    StartAndLoad();
    std::vector<bool> permanent;
    MobileAdsManager::S().OnRewardedCompleted.Add(manager_, [&](bool r) { permanent.push_back(r); });
    std::vector<std::string> heard;
    manager_->ShowRewardedAd([&](bool r) { heard.push_back(std::string("first ") + (r ? "paid" : "unpaid")); });
    host_->RunFor(7.0f);
    manager_->ShowRewardedAd([&](bool r) { heard.push_back(std::string("second ") + (r ? "paid" : "unpaid")); });
    host_->RunFor(7.0f);
    // Had the first callback stayed registered, the second show would have added another "first"
    // entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"first paid", "second unpaid"}));
    EXPECT_EQ(permanent, (std::vector<bool>{true, false}));

    // Nothing ready: that caller is never called; the next show's caller is.
    network_->callbacks.loaded = nullptr;
    // With a fill rate of zero no ad ever loads, so the request finds nothing to show.
    Start([](kits::AdNetworkOptions& o) { o.defaults.fillRate = 0; });
    StartAndLoad();
    std::vector<std::string> later;
    manager_->ShowRewardedAd([&](bool) { later.push_back("unready"); });
    host_->RunFor(1.0f);
    EXPECT_FALSE(network_->Showing());
    TearDown();
    Start();
    StartAndLoad();
    // The two requests come back to back, with no frame between. One ad plays, and its result goes
    // to the later caller alone; "stale" is never heard.
    manager_->ShowRewardedAd([&](bool) { later.push_back("stale"); });
    manager_->ShowRewardedAd([&](bool r) { later.push_back(r ? "played" : "unpaid"); });
    host_->RunFor(7.0f);
    EXPECT_EQ(later, (std::vector<std::string>{"played"}));
}

TEST_F(AdsFixture, ABetterPayingInterstitialStandsInForTheRewardedAdAndPays) {
    Start([](kits::AdNetworkOptions& o) {
        // Copied before the default revenue is changed below. Equal minimum and maximum fix the
        // revenue, so the interstitial is worth exactly 0.02 against 0.01 for units without an
        // entry of their own.
        kits::AdUnitOptions rich = o.defaults;
        rich.revenueMin = rich.revenueMax = 0.02;
        o.units["inter-rich"] = rich;
        o.defaults.revenueMin = o.defaults.revenueMax = 0.01;
    });
    Tovo::RemoteConfigValuesAds::ANDROID_INTERSTITIAL_IDS = "inter-rich";
    Tovo::RemoteConfigValuesAds::ANDROID_REWARDED_IDS = "rewarded-a";
    StartAndLoad();
    bool paid = false;
    manager_->ShowRewardedAd([&](bool r) { paid = r; });
    ASSERT_TRUE(network_->Showing());
    // A rewarded ad was asked for, but 0.02 beats 0.01, so the interstitial plays; its caller is
    // still paid when it closes.
    EXPECT_EQ(network_->Showing()->format, "INTER");
    host_->RunFor(2.0f);
    EXPECT_TRUE(paid);
    // begin and end come from separate calls, which works only while PendingEvents returns a
    // reference to one container.
    EXPECT_TRUE(std::any_of(Tovo::AnalyticsController::PendingEvents().begin(),
                            Tovo::AnalyticsController::PendingEvents().end(),
                            [](const auto& e) { return e.EventAction == "AD_BETTER_INTERSTITIAL"; }));
}

TEST(AdsAdapterTest, UnitListsAndBestPlacements) {
    // Blanks around an id are trimmed but empty entries are kept, so a trailing comma yields a
    // third, empty id and an empty text yields one empty id rather than an empty list.
    EXPECT_EQ(Ads_Applovin::ParseUnitList(" a1 , b2,"), (std::vector<std::string>{"a1", "b2", ""}));
    EXPECT_EQ(Ads_Applovin::ParseUnitList(""), (std::vector<std::string>{""}));
    EXPECT_EQ(Ads_Applovin::ParseUnitList("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    struct Case {
        RevenueMap map;
        std::optional<std::string> best;
    };
    // The highest revenue wins and a tie goes to the earlier entry, so B beats C at 0.005.
    // Revenues of zero still give a winner; only an empty map gives none.
    const Case cases[] = {
        {{{"A", 0.002}, {"B", 0.005}, {"C", 0.005}}, "B"},
        {{{"A", 0.0}, {"B", 0.0}}, "A"},
        {{}, std::nullopt},
        {{{"A", 0.01}, {"B", 0.02}}, "B"},
    };
    for (const Case& c : cases) {
        const auto best = Ads_Applovin::GetBestPlacement(c.map);
        EXPECT_EQ(best ? std::optional<std::string>(best->Id) : std::nullopt, c.best);
    }
}

TEST_F(AdsFixture, ConsentIsUnknownUntilThePlayerAnswersAndTheRegionDecidesTheFlow) {
    struct Case {
        kits::ConsentGeography geography;
        bool region;
        bool dialog;
    };
    // An unknown geography is treated like a consent region, so the player is asked when in doubt.
    for (const Case& c : {Case{kits::ConsentGeography::Unknown, true, true}, Case{kits::ConsentGeography::Gdpr, true, true},
                          Case{kits::ConsentGeography::Other, false, false}, Case{kits::ConsentGeography::None, false, false}}) {
        Start([&](kits::AdNetworkOptions& o) { o.geography = c.geography; });
        manager_->Initialize();
        // Before the network has started nobody knows the region, so the flow would ask.
        EXPECT_TRUE(manager_->IsInConsentRegion());
        host_->RunFor(1.0f);
        EXPECT_EQ(manager_->IsInConsentRegion(), c.region);
        manager_->StartMaxConsentFlow();
        EXPECT_EQ(network_->ConsentDialogShowing(), c.dialog);
        // While the dialog is open consent counts as not granted; where no dialog is needed,
        // starting the flow grants it at once.
        EXPECT_EQ(manager_->GetUserConsent(), !c.dialog) << "granted only where no question is needed";
        if (c.dialog) {
            network_->AnswerConsent(false);
            // A refusal is still an answer: consent counts as set although it is not granted, and
            // the network is told not to sell data.
            EXPECT_TRUE(manager_->UserConsentWasSet());
            EXPECT_FALSE(manager_->GetUserConsent());
            EXPECT_TRUE(network_->DoNotSell());
        }
        TearDown();
    }
}

// The home screen's default step: it waits for the network, asks where consent applies, and never
// turns unknown consent into granted.
TEST_F(AdsFixture, TheDefaultConsentStepAsksInAConsentRegionAndGrantsElsewhere) {
    struct Case {
        kits::ConsentGeography geography;
        bool dialog;
        bool answer;
    };
    // The answer is what the player replies where a dialog appears. In the last row nobody is
    // asked, and it is the consent granted automatically.
    for (const Case& c : {Case{kits::ConsentGeography::Gdpr, true, true}, Case{kits::ConsentGeography::Unknown, true, false},
                          Case{kits::ConsentGeography::Other, false, true}}) {
        Start([&](kits::AdNetworkOptions& o) { o.geography = c.geography; });
        manager_->Initialize();
        // Called before the network has started, so the step must wait. The next second of frames
        // covers the 0.1 s start, and the step then finishes without a second call.
        manager_->ApplyDefaultConsent();
        EXPECT_FALSE(network_->ConsentDialogShowing()) << "nothing is asked before the network knows the region";
        EXPECT_FALSE(manager_->UserConsentWasSet());
        host_->RunFor(1.0f);
        EXPECT_EQ(network_->ConsentDialogShowing(), c.dialog);
        if (c.dialog) {
            EXPECT_FALSE(manager_->GetUserConsent()) << "unknown is not granted";
            network_->AnswerConsent(c.answer);
        }
        EXPECT_TRUE(manager_->UserConsentWasSet());
        EXPECT_EQ(manager_->GetUserConsent(), c.answer);
        // A later step leaves an answer alone.
        manager_->ApplyDefaultConsent();
        EXPECT_FALSE(network_->ConsentDialogShowing());
        EXPECT_EQ(manager_->GetUserConsent(), c.answer);
        TearDown();
    }
}

TEST_F(AdsFixture, TheDefaultConsentEventIsSentOnTheFirstStartOnly) {
    Start();
    manager_->Initialize();
    const auto count = [] {
        int n = 0;
        // The comparison adds one for each matching event and zero for others.
        for (const auto& e : Tovo::AnalyticsController::PendingEvents()) n += e.EventAction == "CONSENT_FLOW_DEFAULT";
        return n;
    };
    EXPECT_EQ(count(), 1);
    // The default passed here is true, so reading false proves that the flag was really stored.
    EXPECT_FALSE(PlayerPrefsTovo::GetBool("firstAdInit", true));
}

TEST_F(AdsFixture, RevenueAddsUpLocaleIndependentlyAndABadTotalStartsAgain) {
    Start();
    std::vector<double> totals;
    MobileAdsManager::S().TotalAdRevenueUpdated.Add(manager_, [&](const std::string&, double, double total) {
        totals.push_back(total);
    });
    kits::AdRecord record{"unit", "INTER", "Net", 0.0015, "exact", ""};
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the string setlocale returns may be overwritten by the next call.
    std::string saved = previous ? previous : "C";
    // A German numeric locale writes a decimal comma, yet the stored total must keep its point.
    // Where the locale is not installed, setlocale changes nothing and the expected text is the
    // same.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    manager_->OnAdRevenuePaidEvent("unit", record);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(PlayerPrefsTovo::GetString("strTotalAdRevenue", ""), "0.0015");
    manager_->OnAdRevenuePaidEvent("unit", record);
    EXPECT_EQ(PlayerPrefsTovo::GetString("strTotalAdRevenue", ""), "0.003");
    PlayerPrefsTovo::SetString("strTotalAdRevenue", "0,5");  // written under a comma locale by an earlier build
    manager_->OnAdRevenuePaidEvent("unit", record);
    // The comma is read as a decimal point: 0.5 + 0.0015 = 0.5015, stored with a point again.
    EXPECT_EQ(PlayerPrefsTovo::GetString("strTotalAdRevenue", ""), "0.5015");
    engine::LogCapture log;
    PlayerPrefsTovo::SetString("strTotalAdRevenue", "lots");
    manager_->OnAdRevenuePaidEvent("unit", record);
    // An unreadable total counts as zero, so only this ad's 0.0015 remains and a warning is
    // logged.
    EXPECT_EQ(PlayerPrefsTovo::GetString("strTotalAdRevenue", ""), "0.0015");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a number"));
    // Each of the four payments reports a total, including the one that began again.
    ASSERT_EQ(totals.size(), 4u);
    EXPECT_DOUBLE_EQ(totals[1], 0.003);
}

TEST_F(AdsFixture, TheBannerShowsFromItsLevelAndTheLayoutsFollowItsRealState) {
    Start();
    int shows = 0;
    int hides = 0;
    zentu::SafeAreaBanner::OnBannerShow.Add(manager_, [&] { ++shows; });
    zentu::SafeAreaBanner::OnBannerHide.Add(manager_, [&] { ++hides; });
    Tovo::Firebase_RemoteConfig::BannerLevel = 5;
    PlayerProfile::SetMaxLevel(4);
    // The highest level is 4 and the banner starts at 5, so loading must leave the layouts
    // untouched: no height and no show event.
    StartAndLoad();
    EXPECT_EQ(manager_->GetBannerHeight(), 0.0f);
    EXPECT_EQ(shows, 0);
    PlayerProfile::SetMaxLevel(5);
    // Reaching the level is followed by an explicit request, and only then are the height and the
    // event checked.
    manager_->ShowBannerAd();
    EXPECT_GT(manager_->GetBannerHeight(), 0.0f);
    EXPECT_EQ(shows, 1);
    manager_->HideBannerAd();
    EXPECT_EQ(manager_->GetBannerHeight(), 0.0f);
    EXPECT_EQ(hides, 1);
    // These events are static and the handlers hold references to this test's local counters, so
    // they must be removed before the counters go out of scope.
    zentu::SafeAreaBanner::OnBannerShow.RemoveAll(manager_);
    zentu::SafeAreaBanner::OnBannerHide.RemoveAll(manager_);
}

TEST_F(AdsFixture, AFailingBannerLoadBacksOffFromFiveToSixtySeconds) {
    std::vector<double> attempts;
    Start([](kits::AdNetworkOptions& o) {
        kits::AdUnitOptions empty = o.defaults;
        empty.fillRate = 0.0;
        o.units["banner-empty"] = empty;
    });
    // Set between Start, which would reset it, and Initialize, so that the manager loads the unit
    // that never fills.
    Tovo::RemoteConfigValuesAds::ANDROID_BANNER_ID = "banner-empty";
    manager_->Initialize();
    host_->RunFor(0.5f);
    auto failed = network_->callbacks.loadFailed;
    // Wraps the handler already installed and passes each failure on; without that the manager
    // would not hear of it and would plan no retry. Other ad formats report here too, so only
    // banners are noted.
    network_->callbacks.loadFailed = [&, failed](kits::AdFormat format, const std::string& id) {
        if (format == kits::AdFormat::Banner) attempts.push_back(engine::Time::unscaledTime());
        failed(format, id);
    };
    // Failures fall at about 5.3, 15.4, 35.5, 75.6, 135.7, 195.8 and 255.9 s, so 300 s is enough
    // for the seven needed below. The assertion then keeps the indexing within the list.
    host_->RunFor(300.0f, 0.1f);
    ASSERT_GE(attempts.size(), 7u);
    // The first load fails at 0.2 s, before the journal is attached; the next comes 5 s (and the
    // load's 0.1 s) later, then each wait doubles up to a minute.
    EXPECT_NEAR(attempts[0], 0.2 + 5.1, 0.1);
    std::vector<int> gaps;
    // The cast cuts off the load's 0.1 s, so a gap of 10.1 s counts as 10.
    for (size_t i = 1; i < 7; ++i) gaps.push_back(static_cast<int>(attempts[i] - attempts[i - 1]));
    EXPECT_EQ(gaps, (std::vector<int>{10, 20, 40, 60, 60, 60}));
    EXPECT_EQ(manager_->GetBannerHeight(), 0.0f);
}

}  // namespace
