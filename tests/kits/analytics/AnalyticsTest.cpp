/*
 * Checks that the analytics kit answers its dependency check from another thread, appends events
 * and user properties as JSON lines, and reads its settings. The fixture gives each test its own
 * folder, and the kit writes analytics.jsonl there. Tests read that file back while the kit is
 * still alive, so a logged event must be on disk when the call returns.
 */
#include "kits/Analytics.h"
#include "tests/fixtures/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using kits::Analytics;
using kits::AnalyticsOptions;
using kits::DependencyStatus;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::MakeTempFolder("analytics");
        // An empty path would turn the log name into one relative to the working directory. A
        // fatal failure here keeps the test body from running.
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Parses each line on its own. A line that is not complete JSON throws and fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::ifstream in(dir_ / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path dir_;
};

TEST_F(AnalyticsTest, DependencyCheckAnswersTheConfiguredStatusOnTheWorker) {
    for (auto configured : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        AnalyticsOptions options = AnalyticsOptions::ForFolder(dir_);
        options.status = configured;
        Analytics kit(options);
        // Carries the thread id along with the status, because the callback runs elsewhere and the
        // comparison has to be made back on the test's thread.
        std::promise<std::pair<DependencyStatus, std::thread::id>> done;
        kit.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
            done.set_value({status, std::this_thread::get_id()});
        });
        auto future = done.get_future();
        // The wait is bounded so that a missing answer fails the test instead of hanging it.
        ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        auto [status, thread] = future.get();
        EXPECT_EQ(status, configured);
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    EXPECT_EQ(kits::DependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");

    AnalyticsOptions failing = AnalyticsOptions::ForFolder(dir_);
    ASSERT_TRUE(failing.ApplySwitch("--analytics=throw"));
    Analytics broken(failing);
    // This failure comes out of the call itself, on the caller's thread, and not as a status
    // handed to the callback.
    EXPECT_THROW(broken.CheckAndFixDependenciesAsync([](DependencyStatus) {}), kits::AnalyticsStartError);
}

TEST_F(AnalyticsTest, EventsAndPropertiesAreReadableJsonLines) {
    Analytics kit(AnalyticsOptions::ForFolder(dir_));
    kit.LogEvent("FIRST_RUN");
    // Three value types in one event. The file must keep them apart: "120" stays a string, 7 an
    // integer and 2.5 a fraction.
    kit.LogEvent("SHOW_HINT", {{"Coins", std::string("120")}, {"Level", std::int64_t{7}}, {"Value", 2.5}});
    kit.SetUserProperty("language", "el");

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "FIRST_RUN");
    // An event without parameters leaves the key out altogether and does not write an empty
    // object.
    EXPECT_FALSE(lines[0].contains("params"));
    EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"({"Coins": "120", "Level": 7, "Value": 2.5})"));
    EXPECT_EQ(lines[2]["userProperty"], "language");
    EXPECT_EQ(lines[2]["value"], "el");
    // The time differs on each run, so only its length is compared: 24 characters, with
    // milliseconds and the closing Z.
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2026-01-01T00:00:00.000Z").size());
}

TEST_F(AnalyticsTest, NeverAppendsThroughALinkAtTheLogPath) {
    const std::filesystem::path outside = dir_ / "outside.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // link is made.
    std::ofstream(outside) << "mine";
    // The log path now leads to a file that is not the log. Logging must leave that file's content
    // as it was.
    std::filesystem::create_symlink(outside, dir_ / "analytics.jsonl");
    Analytics kit(AnalyticsOptions::ForFolder(dir_));
    kit.LogEvent("FIRST_RUN");
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
}

TEST(AnalyticsOptionsTest, StatusNamesAndSwitches) {
    AnalyticsOptions options;
    EXPECT_TRUE(options.Apply(nlohmann::json::parse(R"({"status": "UnavailableUpdating", "delayMs": 30})")));
    EXPECT_EQ(options.status, DependencyStatus::UnavailableUpdating);
    EXPECT_EQ(options.delay, std::chrono::milliseconds(30));
    // An unknown status name is refused, while the call above shows that the delay is read as
    // milliseconds.
    EXPECT_FALSE(options.Apply(nlohmann::json::parse(R"({"status": "Sideways"})")));
    EXPECT_TRUE(options.ApplySwitch("--analytics=never"));
    EXPECT_TRUE(options.neverAnswer);
    // Naming a status also cancels the earlier "never", so the later switch wins.
    EXPECT_TRUE(options.ApplySwitch("--analytics=Available"));
    EXPECT_FALSE(options.neverAnswer);
    EXPECT_EQ(options.status, DependencyStatus::Available);
    // A switch with another prefix is not taken, which the result tells the caller.
    EXPECT_FALSE(options.ApplySwitch("--remote-config=never"));
}

}  // namespace
