/*
 * Drives the simulated ad network through its start, loads, shows and consent by handing it the
 * time. Update takes the absolute clock in seconds, not a step, and pending work is settled there,
 * so the tests run without waiting. Callbacks are noted in a Journal, whose line order is compared
 * with the expected sequence. Randomness is pinned by a seed, fixed ranges or a list of outcomes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "kits/AdNetwork.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using kits::AdFormat;
using kits::AdNetwork;
using kits::AdNetworkOptions;

// Turns each callback into one line of text, so a whole run can be compared at once. Attach stores
// this in the callbacks, so the Journal must stay at the same address while the network can still
// call them.
struct Journal {
    std::vector<std::string> lines;
    void Attach(AdNetwork& net) {
        net.callbacks.initialized = [this] { lines.push_back("initialized"); };
        net.callbacks.loaded = [this](AdFormat, const kits::AdRecord& r) { lines.push_back("loaded " + r.adUnitId); };
        net.callbacks.loadFailed = [this](AdFormat, const std::string& id) { lines.push_back("nofill " + id); };
        net.callbacks.displayed = [this](AdFormat, const kits::AdRecord& r) { lines.push_back("displayed " + r.adUnitId); };
        net.callbacks.displayFailed = [this](AdFormat, const kits::AdRecord& r) { lines.push_back("failed " + r.adUnitId); };
        net.callbacks.hidden = [this](AdFormat, const kits::AdRecord& r) { lines.push_back("hidden " + r.adUnitId); };
        net.callbacks.rewardReceived = [this](const kits::AdRecord& r) { lines.push_back("reward " + r.adUnitId); };
        net.callbacks.revenuePaid = [this](AdFormat, const kits::AdRecord& r) {
            // std::to_string prints six decimals, so 0.004 is noted as 0.004000.
            lines.push_back("revenue " + r.adUnitId + " " + std::to_string(r.revenue));
        };
    }
};

TEST(AdNetworkTest, StartLoadShowAndCloseOnTheGameClock) {
    AdNetworkOptions options;
    options.startSeconds = 1.0;
    options.defaults.loadSeconds = 0.5;
    // Equal bounds leave the draw only one possible value, which makes the revenue line
    // predictable.
    options.defaults.revenueMin = options.defaults.revenueMax = 0.004;
    // Outcomes are used up in order: the first show runs to its end, the second is closed early.
    options.outcomes = {kits::ShowOutcome::Complete, kits::ShowOutcome::CloseEarly};
    AdNetwork net(options);
    Journal journal;
    journal.Attach(net);
    net.Initialize();
    net.Update(0.9);
    EXPECT_FALSE(net.IsInitialized());
    net.Update(1.0);
    ASSERT_TRUE(net.IsInitialized());
    net.LoadAd(AdFormat::Rewarded, "r1");
    // The load began at 1.0 and takes 0.5 seconds, so it is still pending at 1.4 and done at 1.5.
    net.Update(1.4);
    EXPECT_FALSE(net.IsReady(AdFormat::Rewarded, "r1"));
    net.Update(1.5);
    EXPECT_TRUE(net.IsReady(AdFormat::Rewarded, "r1"));
    ASSERT_TRUE(net.ShowAd(AdFormat::Rewarded, "r1"));
    // The refused show also fires displayFailed. That is the "failed r1" line between the revenue
    // and the reward below.
    EXPECT_FALSE(net.ShowAd(AdFormat::Rewarded, "r1")) << "one full-screen ad at a time, and it is spent";
    // Far enough past the start at 1.5 for the ad to finish. The reward is reported before the ad
    // is hidden.
    net.Update(3.0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"initialized", "loaded r1", "displayed r1", "revenue r1 0.004000",
                                                       "failed r1", "reward r1", "hidden r1"}));
    // The second show is closed early: no reward.
    journal.lines.clear();
    // A shown ad is spent, so every further show needs a new load. Begun at 3.0, this one is ready
    // at 3.5.
    net.LoadAd(AdFormat::Rewarded, "r1");
    net.Update(4.0);
    ASSERT_TRUE(net.ShowAd(AdFormat::Rewarded, "r1"));
    net.Update(6.0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"loaded r1", "displayed r1", "revenue r1 0.004000", "hidden r1"}));
    // The player closing a rewarded ad before its countdown ends gets nothing either.
    journal.lines.clear();
    net.LoadAd(AdFormat::Rewarded, "r1");
    net.Update(7.0);
    ASSERT_TRUE(net.ShowAd(AdFormat::Rewarded, "r1"));
    EXPECT_GT(net.SecondsLeft(), 0.0);
    // The clock has not moved since the show began, so the countdown is still running when the
    // player closes the ad.
    net.CloseShowing();
    EXPECT_EQ(journal.lines.back(), "hidden r1");
    // The journal was cleared before this load, so the reward from the first show cannot be
    // counted here.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "reward r1"), 0);
}

TEST(AdNetworkTest, FillIsDrawnFromTheSeedAndEmptyIdsNeverFill) {
    // Returns one character for each of the 24 loads, 1 for filled and 0 for not, and a last one
    // for the empty id. Each call builds a fresh network, so the seed is all that differs between
    // patterns.
    const auto fills = [](std::uint32_t seed) {
        AdNetworkOptions options;
        options.startSeconds = 0;
        options.seed = seed;
        options.defaults.fillRate = 0.5;
        options.defaults.loadSeconds = 0;
        AdNetwork net(options);
        net.Initialize();
        net.Update(0);
        std::string pattern;
        for (int i = 0; i < 24; ++i) {
            net.LoadAd(AdFormat::Interstitial, "u" + std::to_string(i));
            // With a load time of 0 the next Update settles the load. The clock must keep rising,
            // from 1 to 24 here and then to 100.
            net.Update(i + 1.0);
            pattern += net.IsReady(AdFormat::Interstitial, "u" + std::to_string(i)) ? '1' : '0';
        }
        net.LoadAd(AdFormat::Interstitial, "");
        net.Update(100);
        pattern += net.IsReady(AdFormat::Interstitial, "") ? '!' : '.';
        return pattern;
    };
    EXPECT_EQ(fills(3), fills(3));
    EXPECT_NE(fills(3), fills(4));
    EXPECT_EQ(fills(3).back(), '.');
    // Finding both a 1 and a 0 shows that the rate of 0.5 really draws. A constant pattern would
    // pass the comparison of equal seeds just as well.
    EXPECT_NE(fills(3).find('1'), std::string::npos);
    EXPECT_NE(fills(3).find('0'), std::string::npos);
}

TEST(AdNetworkTest, NeverStartingFailingAndConsentKeptBetweenRuns) {
    const auto folder = test_support::MakeTempFolder("glyphor-ads");
    AdNetworkOptions options = AdNetworkOptions::ForFolder(folder);
    ASSERT_TRUE(options.ApplySwitch("--ads=never"));
    AdNetwork never(options);
    never.Initialize();
    // A million seconds is well past any start delay, so only the switch can be holding the start
    // back.
    never.Update(1e6);
    EXPECT_FALSE(never.IsInitialized());

    AdNetworkOptions consent = AdNetworkOptions::ForFolder(folder);
    {
        // The inner scope ends this network before the second one is built. The second can then
        // know the answer only from the shared folder.
        AdNetwork first(consent);
        EXPECT_FALSE(first.HasUserConsentBeenSet());
        first.ShowConsentDialog([](const std::string&) {});
        first.AnswerConsent(true);
    }
    AdNetwork second(consent);
    EXPECT_TRUE(second.HasUserConsentBeenSet());
    EXPECT_TRUE(second.HasUserConsent());
    EXPECT_FALSE(second.DoNotSell());

    AdNetworkOptions configured;
    EXPECT_TRUE(configured.Apply(nlohmann::json::parse(
        R"({"startSeconds":2,"geography":"gdpr","revenue":[0.001,0.003],"outcomes":["closeEarly"],
            "units":{"big":{"revenue":0.05,"network":"BigNet"}}})")));
    EXPECT_EQ(configured.geography, kits::ConsentGeography::Gdpr);
    EXPECT_EQ(configured.units.at("big").network, "BigNet");
    EXPECT_DOUBLE_EQ(configured.defaults.revenueMax, 0.003);
    // An unknown name, a range with its ends swapped, a rate above 1, an unknown outcome and a
    // unit that is not an object. Each must be refused.
    for (const char* bad : {R"({"geography":"moon"})", R"({"revenue":[0.5,0.1]})", R"({"fillRate":2})",
                            R"({"outcomes":["sometimes"]})", R"({"units":{"x":3}})"}) {
        // Every bad setting starts from a fresh copy of the good options, so one case cannot
        // affect the next.
        AdNetworkOptions untouched = configured;
        EXPECT_FALSE(untouched.Apply(nlohmann::json::parse(bad))) << bad;
        EXPECT_EQ(untouched.geography, configured.geography) << bad;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
