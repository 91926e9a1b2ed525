/*
 * Checks the reward arithmetic as plain tables: a row holds the state at level completion and the
 * full outcome expected from it. The weekly formula is tested alone first, and the chapter rows
 * build on it, because their weekly figure is that product plus the extra words found. Chapter and
 * daily results go through the same field-by-field comparison, so a row must also state the fields
 * that stay zero.
 */
#include "game/puzzle/LevelRewards.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

using Glyphor::LevelCompletionInput;
using Glyphor::LevelCompletionOutcome;
using Glyphor::LevelRewards;

TEST(LevelRewardsTest, WeeklyPointsAreLettersTimesTheRootRoundedHalvesToEven) {
    struct Case {
        int letters, level, points;
    };
    // The root is rounded before it is multiplied: level 10 gives 3.16, so 3, and 6 x 3 = 18,
    // whereas rounding the product 18.97 would give 19. Level 7 rounds up, from 2.65 to 3.
    for (const Case c : {Case{4, 1, 4}, Case{6, 10, 18}, Case{5, 12, 15}, Case{3, 6, 6}, Case{2, 7, 6},
                         Case{6, 30, 30}, Case{5, 0, 0}}) {
        EXPECT_EQ(LevelRewards::WeeklyPoints(c.letters, c.level), c.points)
            << c.letters << " x level " << c.level;
    }
}

struct ChapterCase {
    const char* name;
    LevelCompletionInput in;
    LevelCompletionOutcome out;
};

// Compares with EXPECT, so a bad row reports each field that differs, not just the first. A field
// added to the outcome goes unchecked until it gets a line here.
void ExpectOutcome(const LevelCompletionOutcome& a, const LevelCompletionOutcome& e, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(a.alreadyCompleted, e.alreadyCompleted);
    EXPECT_EQ(a.newLastCompleted, e.newLastCompleted);
    EXPECT_EQ(a.pointsBefore, e.pointsBefore);
    EXPECT_EQ(a.pointsAwarded, e.pointsAwarded);
    EXPECT_EQ(a.weeklyAwarded, e.weeklyAwarded);
    EXPECT_EQ(a.landmarkCoins, e.landmarkCoins);
    EXPECT_EQ(a.landmarkCoinsBefore, e.landmarkCoinsBefore);
    EXPECT_EQ(a.landmarkCoinsAfter, e.landmarkCoinsAfter);
    EXPECT_EQ(a.extraCoins, e.extraCoins);
    EXPECT_EQ(a.extraCoinsBefore, e.extraCoinsBefore);
    EXPECT_EQ(a.extraCoinsAfter, e.extraCoinsAfter);
    EXPECT_EQ(a.isLastLevel, e.isLastLevel);
    EXPECT_EQ(a.landmarkCredit, e.landmarkCredit);
    EXPECT_EQ(a.extraCredit, e.extraCredit);
}

// Level 12 with 5 letters and 2 extras earns 5 x 3 + 2 = 17 weekly points. Landmark coins are paid
// before extra-word coins, so 50 becomes 150 and the extras then start from 150. In the double
// flow the amounts are still reported, but both credits are 0 and the balances do not move.
// Saturation caps the balance at INT_MAX while the credit stays 10.
TEST(LevelRewardsTest, ChapterCompletionAwardsOnlyTheFirstTimeAndCreditsByTheFlow) {
    // in: level, letters, last before, extras, landmark done, landmark coins, coins, points, double, per
    // extra, last out: replay, new last, points before, +points, +weekly, landmark (amount, before, after),
    // extra (amount,
    //      before, after), last level, landmark credit, extra credit
    const ChapterCase cases[] = {
        {"first level, no extras",
         {1, 4, 0, 0, false, 50, 200, 0, false, 10, false},
         {false, 1, 0, 1, 4, 0, 0, 0, 0, 0, 0, false, 0, 0}},
        {"level 12 with 2 extras",
         {12, 5, 11, 2, false, 50, 300, 11, false, 10, false},
         {false, 12, 11, 1, 17, 0, 0, 0, 20, 300, 320, false, 0, 20}},
        {"level 12 with 2 extras, double flow",
         {12, 5, 11, 2, false, 50, 300, 11, true, 10, false},
         {false, 12, 11, 1, 17, 0, 0, 0, 20, 300, 300, false, 0, 0}},
        {"landmark finished",
         {4, 4, 3, 1, true, 100, 50, 3, false, 10, false},
         {false, 4, 3, 1, 9, 100, 50, 150, 10, 150, 160, false, 100, 10}},
        {"landmark finished, double flow",
         {4, 4, 3, 0, true, 100, 50, 3, true, 10, false},
         {false, 4, 3, 1, 8, 100, 50, 50, 0, 0, 0, false, 0, 0}},
        {"replay of level 3 after 7",
         {3, 4, 7, 2, true, 100, 50, 7, false, 10, false},
         {true, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, 0}},
        {"last level of the game",
         {20, 4, 19, 0, true, 0, 10, 19, false, 10, true},
         {false, 20, 19, 1, 16, 0, 10, 10, 0, 0, 0, true, 0, 0}},
        {"coins saturate",
         {2, 3, 1, 1, false, 0, INT_MAX - 5, 1, false, 10, false},
         {false, 2, 1, 1, 4, 0, 0, 0, 10, INT_MAX - 5, INT_MAX, false, 0, 10}},
    };
    for (const ChapterCase& c : cases) ExpectOutcome(LevelRewards::Chapter(c.in), c.out, c.name);
}

TEST(LevelRewardsTest, DailyCompletionCreditsItsExtraWordsAtOnceAndNoPoints) {
    // The landmark, double and last-level inputs are set but leave no mark on the result: 3 x 10 =
    // 30 coins take the balance from 40 to 70.
    LevelCompletionInput in{5, 4, 30, 3, true, 100, 40, 30, true, 10, true};
    ExpectOutcome(LevelRewards::Daily(in), {false, 30, 30, 0, 0, 0, 0, 0, 30, 40, 70, false, 0, 30},
                  "3 extras");
    // Without extra words the before and after figures are 0, not the balance of 40.
    in.extraWordsFound = 0;
    ExpectOutcome(LevelRewards::Daily(in), {false, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, 0}, "no extras");
}

}  // namespace
