/*
 * Checks the pure rules behind the bottles with tables of inputs and expected results: size per
 * round, current bottle, percentages, names and the dark tint. No scene or manager is needed.
 */
#include "game/eco/VuzoEcoRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VuzoEcoRulesTest, BottleSizeFollowsTheRemoteListAndTheRound) {
    struct Case {
        const char* list;
        int times;
        int size;
    };
    // Entries that are not positive numbers are dropped before the round picks one: "10,x,20"
    // becomes 10, 20, so round 1 gives 20. Rounds past the end keep the last entry, and a list
    // with nothing usable gives 50.
    const Case cases[] = {
        {"25,50", 0, 25},   {"25,50", 1, 50}, {"25,50", 5, 50}, {"abc", 0, 50},   {"", 3, 50},
        {"10,x,20", 1, 20}, {"7", 4, 7},      {"0,30", 0, 30},  {"-5,12", 0, 12}, {"40, 60 ,80", 2, 80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VuzoEcoRules::LevelsPerBottle(c.list, c.times), c.size) << c.list << " round " << c.times;
}

TEST(VuzoEcoRulesTest, CurrentBottleAndPercentagesRoundHalfToEven) {
    struct Case {
        std::vector<int> counts;
        int size;
        int current;
        std::vector<int> percent;
        bool all;
    };
    // The current bottle is the first one that is not full, and stays at index 4 once all are. 7
    // of 8 is 87.5, which rounds to the even 88.
    const Case cases[] = {
        {{25, 25, 3, 0, 0}, 25, 2, {100, 100, 12, 0, 0}, false},
        {{1, 0, 0, 0, 0}, 8, 0, {12, 0, 0, 0, 0}, false},  // 12.5 -> 12
        {{3, 0, 0, 0, 0}, 8, 0, {38, 0, 0, 0, 0}, false},  // 37.5 -> 38
        {{8, 8, 8, 8, 7}, 8, 4, {100, 100, 100, 100, 88}, false},
        {{8, 8, 8, 8, 8}, 8, 4, {100, 100, 100, 100, 100}, true},
        {{50, 50, 50, 50, 50}, 50, 4, {100, 100, 100, 100, 100}, true},
        {{25, 25, 25, 25, 25}, 50, 0, {50, 50, 50, 50, 50}, false},  // the next round's larger bottles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.counts) + " of " + std::to_string(c.size));
        EXPECT_EQ(VuzoEcoRules::FilledBottleNumber(c.counts, c.size), c.current);
        EXPECT_EQ(VuzoEcoRules::FilledAmounts(c.counts, c.size), c.percent);
        EXPECT_EQ(VuzoEcoRules::HasAllBottles(c.counts, c.size), c.all);
    }
    EXPECT_STREQ(VuzoEcoRules::BottleName(2), "Fire");
    // Indexes outside the range are held at the first or last name.
    EXPECT_STREQ(VuzoEcoRules::BottleName(-1), "Water");
    EXPECT_STREQ(VuzoEcoRules::BottleName(9), "Love");
}

TEST(VuzoEcoRulesTest, DarkTintMovesEightyPercentTowardsOpaqueBlack) {
    const engine::Color t = VuzoEcoRules::DarkTint({1.0f, 0.5f, 0.25f, 0.5f});
    EXPECT_FLOAT_EQ(t.r, 0.2f);
    EXPECT_FLOAT_EQ(t.g, 0.1f);
    EXPECT_FLOAT_EQ(t.b, 0.05f);
    // Alpha moves towards 1 while the colours move towards 0: 0.5 + 0.8 * 0.5 = 0.9.
    EXPECT_FLOAT_EQ(t.a, 0.9f);
}

}  // namespace
