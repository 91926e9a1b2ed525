/*
 * Exercises the remote configuration kit against a folder that plays the server and another that
 * keeps its data between runs. Values pass through three stages: defaults are set, a fetch reads
 * the server's file, and activation makes the fetched values the ones GetValue returns. The
 * helpers turn the asynchronous calls into blocking ones by waiting on a promise, so the tests
 * read in order. Each value also reports its source, which is how the tests tell a fetched value
 * from a default or from a key nobody set.
 */
#include "kits/RemoteConfig.h"
#include "tests/fixtures/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using kits::ConfigSource;
using kits::FetchStatus;
using kits::RemoteConfig;
using kits::RemoteConfigOptions;
using kits::RemoteConfigValue;

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test_support::MakeTempFolder("remotecfg");
        ASSERT_FALSE(root_.empty());
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "cloud");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    RemoteConfigOptions Options() const {
        return RemoteConfigOptions::ForFolders(root_ / "data", root_ / "cloud");
    }
    void WriteServer(const std::string& text) const {
        std::ofstream(root_ / "cloud" / "remote_config.json") << text;
    }

    static void SetDefaults(RemoteConfig& config, std::map<std::string, kits::RemoteConfigDefault> defaults) {
        std::promise<void> done;
        // The callback refers to a local promise, so the helper waits for it before returning.
        config.SetDefaultsAsync(std::move(defaults), [&] { done.set_value(); });
        ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }
    // Returns the status and whether the completion ran off the calling thread.
    static std::pair<FetchStatus, bool> Fetch(RemoteConfig& config) {
        std::promise<std::pair<FetchStatus, bool>> done;
        const auto caller = std::this_thread::get_id();
        config.FetchAsync([&](FetchStatus status) {
            done.set_value({status, std::this_thread::get_id() != caller});
        });
        auto future = done.get_future();
        // EXPECT is used because a fatal ASSERT can return only from a void function, and this one
        // returns a pair.
        EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        return future.get();
    }

    std::filesystem::path root_;
};

// A reading is empty when the text does not fit its type, so callers can tell "no number" from 0
// and "no boolean" from false.
TEST(RemoteConfigValueTest, ReadingsAnswerOnlyWhatTheTextHolds) {
    struct Case {
        std::string text;
        std::optional<bool> boolean;
        std::optional<double> number;
        std::optional<std::int64_t> integer;
    };
    // Each row gives the text, then the expected boolean, double and integer. "2" is a number but
    // no boolean, while " 1 " reads in all three ways despite its spaces. 9223372036854775808 is
    // one more than the largest 64-bit signed integer, so it reads only as a double. 1e400 is
    // beyond a double's range and "12abc" has trailing letters, so neither reads as anything.
    const Case cases[] = {
        {"75.9", std::nullopt, 75.9, std::nullopt},
        {"-3.5", std::nullopt, -3.5, std::nullopt},
        {"2", std::nullopt, 2.0, 2},
        {" 1 ", true, 1.0, 1},
        {"0", false, 0.0, 0},
        {"TRUE", true, std::nullopt, std::nullopt},
        {"off", false, std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
        {"1e400", std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        RemoteConfigValue value(c.text, ConfigSource::Remote);
        EXPECT_EQ(value.Boolean(), c.boolean) << c.text;
        EXPECT_EQ(value.Double(), c.number) << c.text;
        EXPECT_EQ(value.Long(), c.integer) << c.text;
    }
    // NaN is not equal to itself, so it cannot be compared in the table above and is checked
    // apart.
    EXPECT_TRUE(std::isnan(*RemoteConfigValue("nan", ConfigSource::Remote).Double()));
    EXPECT_EQ(RemoteConfigValue().Source(), ConfigSource::Static);
}

TEST_F(RemoteConfigTest, FetchedValuesWinOverDefaultsOnceActivated) {
    // The server sends a number, a boolean and a string, and leaves out StartingCoins so that its
    // default stays visible later.
    WriteServer(R"({"PRICE_HINT": 75.9, "UseBoardsFeature": false, "BG_MAIN_NAME": "7"})");
    RemoteConfig config(Options());
    SetDefaults(config, {{"PRICE_HINT", std::int64_t{50}},
                         {"UseBoardsFeature", true},
                         {"StartingCoins", std::int64_t{500}},
                         {"RequestNotificationPermissionDelay", 1.5}});
    // With nothing fetched yet, the defaults answer and name themselves as the source.
    EXPECT_EQ(config.GetValue("PRICE_HINT").Source(), ConfigSource::Default);
    EXPECT_EQ(config.GetValue("RequestNotificationPermissionDelay").Double(), 1.5);

    auto [status, offThread] = Fetch(config);
    EXPECT_EQ(status, FetchStatus::Success);
    EXPECT_TRUE(offThread);
    EXPECT_EQ(config.GetValue("PRICE_HINT").Text(), "50") << "not active before activation";
    // No completion is awaited: the checks below rely on the new values being in place when this
    // call returns.
    config.ActivateAsync();

    // The remote 75.9 now replaces the default 50, and below the remote false replaces the default
    // true. A remote false is a real value and does not fall back.
    EXPECT_EQ(config.GetValue("PRICE_HINT").Double(), 75.9);
    EXPECT_EQ(config.GetValue("PRICE_HINT").Source(), ConfigSource::Remote);
    EXPECT_EQ(config.GetValue("UseBoardsFeature").Boolean(), false);
    EXPECT_EQ(config.GetValue("BG_MAIN_NAME").Text(), "7");
    // A key the server did not send keeps its default of 500 after activation, so activation does
    // not wipe the defaults.
    EXPECT_EQ(config.GetValue("StartingCoins").Long(), 500);
    EXPECT_EQ(config.GetValue("StartingCoins").Source(), ConfigSource::Default);
    // A key found neither on the server nor among the defaults still gives a value, marked Static.
    EXPECT_EQ(config.GetValue("Unknown").Source(), ConfigSource::Static);
}

TEST_F(RemoteConfigTest, ActivatedValuesAreKeptForTheNextRun) {
    WriteServer(R"({"PRICE_HINT": 80})");
    {
        RemoteConfig config(Options());
        ASSERT_EQ(Fetch(config).first, FetchStatus::Success);
        config.ActivateAsync();
    }
    // The server's file is spoiled before the second kit starts, so the 80 it answers can come
    // only from what the first one kept in the data folder.
    WriteServer("{not json");
    RemoteConfig next(Options());
    // Read before any fetch, which shows that kept values are loaded without asking the server.
    EXPECT_EQ(next.GetValue("PRICE_HINT").Long(), 80);
    EXPECT_EQ(Fetch(next).first, FetchStatus::Failure);
    next.ActivateAsync();
    EXPECT_EQ(next.GetValue("PRICE_HINT").Long(), 80) << "a failed fetch activates nothing";
}

TEST_F(RemoteConfigTest, ConfiguredOutcomesAreReported) {
    // The server's file is valid here, so the failures in the loop come from the configured
    // outcome alone.
    WriteServer(R"({"PRICE_HINT": 80})");
    for (auto outcome : {FetchStatus::Cancelled, FetchStatus::Failure}) {
        RemoteConfigOptions options = Options();
        options.outcome = outcome;
        RemoteConfig config(options);
        EXPECT_EQ(Fetch(config).first, outcome);
        config.ActivateAsync();
        // No defaults were set, so Static shows that activating after an unsuccessful fetch
        // brought nothing in from the file.
        EXPECT_EQ(config.GetValue("PRICE_HINT").Source(), ConfigSource::Static);
    }
    // With default options again, the missing file alone has to make the fetch fail.
    std::filesystem::remove(root_ / "cloud" / "remote_config.json");
    RemoteConfig noServer(Options());
    EXPECT_EQ(Fetch(noServer).first, FetchStatus::Failure);
}

TEST_F(RemoteConfigTest, NeverAnsweringFetchDropsItsCompletion) {
    WriteServer("{}");
    // Declared outside the inner block so that it outlives the kit, whose callback refers to it.
    bool called = false;
    {
        RemoteConfigOptions options = Options();
        options.neverAnswer = true;
        RemoteConfig config(options);
        // The block ends with the fetch still unanswered. Destroying the kit must return without
        // waiting for an answer and without running the completion.
        config.FetchAsync([&](FetchStatus) { called = true; });
    }
    EXPECT_FALSE(called);
}

TEST(RemoteConfigOptionsTest, ConfigurationAndSwitches) {
    RemoteConfigOptions options;
    EXPECT_TRUE(options.Apply(nlohmann::json::parse(R"({"outcome": "cancelled", "delayMs": 250})")));
    EXPECT_EQ(options.outcome, FetchStatus::Cancelled);
    EXPECT_EQ(options.delay, std::chrono::milliseconds(250));
    // The delay of 5 is valid, but it shares an object with a bad outcome, so it is dropped as
    // well and 250 stays.
    EXPECT_FALSE(options.Apply(nlohmann::json::parse(R"({"outcome": "maybe", "delayMs": 5})")));
    EXPECT_EQ(options.delay, std::chrono::milliseconds(250)) << "a rejected configuration changes nothing";
    EXPECT_TRUE(options.ApplySwitch("--remote-config=never"));
    EXPECT_TRUE(options.neverAnswer);
    // Choosing an outcome turns the never-answer mode off again, so later switches override
    // earlier ones.
    EXPECT_TRUE(options.ApplySwitch("--remote-config=failure"));
    EXPECT_FALSE(options.neverAnswer);
    EXPECT_EQ(options.outcome, FetchStatus::Failure);
    EXPECT_TRUE(options.ApplySwitch("--remote-config-delay-ms=40"));
    EXPECT_EQ(options.delay, std::chrono::milliseconds(40));
    // A negative delay is refused, although the switch's name is known.
    EXPECT_FALSE(options.ApplySwitch("--remote-config-delay-ms=-1"));
    EXPECT_FALSE(options.ApplySwitch("--analytics=never"));
}

}  // namespace
