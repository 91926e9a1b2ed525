/*
 * Checks the weekly board's rules through tables of inputs and expected results, looped over so
 * that a failure names its row. Ranks and classes count from zero and a lower number is better,
 * which both the reward table and the climb table depend on. Most of the rules are plain static
 * calls; the reward amounts and the default nickname also need an engine behind them.
 */
#include "game/boards/WeeklyBoardRules.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "game/boards/LeaderboardPopup.h"
#include "game/boards/NicknameRules.h"
#include "tests/game/boards/BoardsFixture.h"

namespace boards_test {
namespace {

using Glyphor::LeaderboardPopup;
using Glyphor::WeeklyBoardRules;

TEST(RomanNumerals, TableAndNothingForZeroOrBelow) {
    // Zero and negative numbers give empty text. 99 is XCIX, written digit by digit as 90 and 9,
    // and 3999 is the largest number the usual symbols can write.
    const std::pair<int, const char*> cases[] = {{0, ""},    {-1, ""},     {-40, ""},          {1, "I"},
                                                 {4, "IV"},  {9, "IX"},    {10, "X"},          {14, "XIV"},
                                                 {40, "XL"}, {99, "XCIX"}, {3999, "MMMCMXCIX"}};
    for (auto [n, text] : cases) EXPECT_EQ(LeaderboardPopup::int_to_Roman(n), text) << n;
}

TEST(ClassTitle, TopClassThenRomanNumerals) {
    const std::pair<int, const char*> cases[] = {{0, "TOP CLASS"},
                                                 {1, "Boards/boards.class I"},
                                                 {2, "Boards/boards.class II"},
                                                 {4, "Boards/boards.class IV"},
                                                 {10, "Boards/boards.class X"}};
    for (auto [tier, title] : cases) EXPECT_EQ(WeeklyBoardRules::ClassTitle(nullptr, tier), title) << tier;
}

TEST(WeekReward, OwedOnlyForAPlaceOnTheBoard) {
    engine::TestHost host;  // the rewards are remote settings, kept per engine context
    struct Case {
        int globalRank;
        bool owed;
        int tier, place, coins, stars;
    };
    // The class is the rank divided by 100 and the place is the remainder: 237 gives class 2,
    // place 37. Rank 999 is the last one owed a reward, and -1 stands for no rank.
    const Case cases[] = {{-1, false, 0, 0, 0, 0},    {0, true, 0, 0, 2000, 500}, {2, true, 0, 2, 500, 100},
                          {57, true, 0, 57, 250, 50}, {237, true, 2, 37, 10, 5},  {900, true, 9, 0, 100, 50},
                          {999, true, 9, 99, 10, 5},  {1000, false, 0, 0, 0, 0},  {5000, false, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const auto reward = WeeklyBoardRules::WeekRewardFor(c.globalRank);
        // An ASSERT, because the lines below read through the optional.
        ASSERT_EQ(reward.has_value(), c.owed) << c.globalRank;
        if (!reward) continue;
        EXPECT_EQ(reward->tier, c.tier) << c.globalRank;
        EXPECT_EQ(reward->place, c.place) << c.globalRank;
        EXPECT_EQ(reward->coins, c.coins) << c.globalRank;
        EXPECT_EQ(reward->stars, c.stars) << c.globalRank;
    }
}

TEST(ClimbDecision, Table) {
    struct Case {
        const char* what;
        int lastRank, lastTier, bestTier, tier, to;
        bool animate;
        int from;
        bool tierChanged, payTier;
    };
    // Within a class only a smaller rank animates, starting from the old one: 37 to 12 does, 12 to
    // 20 does not. A change of class animates with no starting rank. It pays only when the new
    // class is below the best so far: from 5 to 4 with a best of 3 pays nothing, from 5 to 3 with
    // a best of 4 pays.
    const Case cases[] = {
        {"first show ever", -1, -1, -1, 4, 37, true, -1, false, false},
        {"better place, same class", 37, 4, 4, 4, 12, true, 37, false, false},
        {"worse place, same class", 12, 4, 4, 4, 20, false, -1, false, false},
        {"same place", 20, 4, 4, 4, 20, false, -1, false, false},
        {"a class up", 20, 4, 4, 3, 90, true, -1, true, true},
        {"a class down", 20, 4, 4, 5, 3, true, -1, true, false},
        {"back up to a class reached before", 3, 5, 3, 4, 60, true, -1, true, false},
        {"up past the best class", 3, 5, 4, 3, 60, true, -1, true, true},
    };
    for (const Case& c : cases) {
        const Glyphor::ClimbDecision d =
            WeeklyBoardRules::DecideClimb(c.lastRank, c.lastTier, c.bestTier, c.tier, c.to);
        EXPECT_EQ(d.animate, c.animate) << c.what;
        // The start is compared only for an animated climb, so the -1 in the other rows is a
        // filler.
        if (d.animate) {
            EXPECT_EQ(d.from, c.from) << c.what;
        }
        EXPECT_EQ(d.tierChanged, c.tierChanged) << c.what;
        EXPECT_EQ(d.payTier, c.payTier) << c.what;
    }
}

TEST(NicknameRules, ControlCharactersGoAndTheLengthIsCapped) {
    using Glyphor::NicknameRules;
    // Cleaning drops control characters and invalid bytes but keeps outer spaces and accented
    // letters, and cuts 40 characters to 24.
    const std::pair<std::string, std::string> cleaned[] = {
        {"  Ava  ", "  Ava  "},
        {"A\tv\na\x01\x7f", "Ava"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"L\xE2\x80\xAEtxeT", "LtxeT"},  // a right-to-left override
        {"bad\xFF byte", "bad byte"},
        {std::string(40, 'x'), std::string(24, 'x')},
        {"Mischievous Monkey 999", "Mischievous Monkey 999"},
    };
    for (const auto& [in, out] : cleaned) EXPECT_EQ(NicknameRules::Clean(in), out) << in;
    // A name needs something besides spaces and control characters; outer spaces do not spoil it.
    const std::pair<std::string, bool> acceptable[] = {{"Ava", true},  {" Ava ", true}, {"", false},
                                                       {"   ", false}, {"\t\n", false}, {"\x01\x02", false}};
    for (const auto& [in, ok] : acceptable) EXPECT_EQ(NicknameRules::IsAcceptable(in), ok) << in;
}

struct DefaultNickname : BoardsFixture {};

TEST_F(DefaultNickname, ComesFromTheAnimalTableOnceAndStays) {
    Script({20, 6});
    EXPECT_EQ(PlayerProfile::Nickname(), "Sly Snake 7");
    // New scripted numbers must leave the name alone, which shows that the first one was kept.
    Script({3, 3});
    EXPECT_EQ(PlayerProfile::Nickname(), "Sly Snake 7");
}

}  // namespace
}  // namespace boards_test
