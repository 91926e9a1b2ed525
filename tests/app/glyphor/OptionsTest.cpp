#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/glyphor/Options.h"

namespace {

using Action = GameOptions::Action;

TEST(GameOptions, EveryArgumentIsAnOptionOfTheTableWithItsValue) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string dataDir;
        int frames;
    };
    const Case cases[] = {
        {{}, Action::Run, "", 0},
        {{"--help"}, Action::Help, "", 0},
        {{"--headless", "--help"}, Action::Help, "", 0},
        {{"--data-dir", "/tmp/a", "--frames", "3"}, Action::Run, "/tmp/a", 3},
        {{"--data-dir=/tmp/b", "--frames=2"}, Action::Run, "/tmp/b", 2},
        {{"--bogus"}, Action::UsageError, "", 0},
        {{"-h"}, Action::UsageError, "", 0},
        {{"level"}, Action::UsageError, "", 0},
        {{"--help=yes"}, Action::UsageError, "", 0},
        {{"--data-dir"}, Action::UsageError, "", 0},
        {{"--data-dir", ""}, Action::UsageError, "", 0},
        {{"--data-dir="}, Action::UsageError, "", 0},
        {{"--data-dir", "--headless"}, Action::UsageError, "", 0},
        {{"--frames", "0"}, Action::UsageError, "", 0},
        {{"--frames", "2x"}, Action::UsageError, "", 0},
        {{"--screenshot"}, Action::UsageError, "", 0},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += "[" + a + "]";
        SCOPED_TRACE(line);
        const GameOptions o = GameOptions::Parse(c.args);
        EXPECT_EQ(o.action, c.action);
        EXPECT_EQ(o.action == Action::UsageError, !o.error.empty());
        if (c.action == Action::UsageError) continue;
        EXPECT_EQ(o.dataDir, c.dataDir);
        EXPECT_EQ(o.frames, c.frames);
    }
}

TEST(GameOptions, StartUpOptionsReachTheChainAndTheStandInsInOneShape) {
    const GameOptions o = GameOptions::Parse({"--first-scene", "Loading", "--remote-config", "never", "--offline",
                                              "--opened-by-notification=daily", "--analytics-delay-ms=20"});
    ASSERT_EQ(o.action, Action::Run) << o.error;
    EXPECT_EQ(o.firstScene, "Loading");
    EXPECT_EQ(o.kitSwitches, (std::vector<std::string>{"--remote-config=never", "--offline",
                                                       "--opened-by-notification=daily", "--analytics-delay-ms=20"}));
    EXPECT_EQ(GameOptions::Parse({"--offline=yes"}).action, Action::UsageError);
    EXPECT_EQ(GameOptions::Parse({"--remote-config"}).action, Action::UsageError);
}

TEST(GameOptions, UsageNamesEveryOption) {
    const std::string usage = GameOptions::Usage();
    for (const char* name : {"--help", "--headless", "--screenshot FILE", "--frames N", "--data-dir DIR"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

}  // namespace
