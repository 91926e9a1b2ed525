/*
 * Checks the decision to show an interstitial from a table of cases. The highest level, the play
 * time and the remaining gap must all allow it.
 */
#include "game/puzzle/InterstitialPacing.h"

#include <gtest/gtest.h>

namespace {

using Glyphor::InterstitialPacing;
using Glyphor::InterstitialPacingSettings;

TEST(InterstitialPacingTest, WaitsForTheLevelsThePlayTimeAndTheGap) {
    struct Case {
        int maxLevel;
        float played, gapLeft;
        InterstitialPacingSettings settings;
        bool show;
    };
    // A gap of exactly 0 counts as over. The second setting is in minutes against seconds played,
    // so 1 means 60. The 59.5 row passes only because the time is rounded; cutting it to 59 would
    // refuse it.
    const Case cases[] = {
        {14, 600.0f, -1.0f, {15, 0}, false},                                      // too few levels
        {15, 600.0f, 0.0f, {15, 0}, true},   {15, 600.0f, 0.5f, {15, 0}, false},  // gap not over
        {0, 0.0f, 0.0f, {0, 0}, true},                                            // no level threshold
        {20, 59.5f, -1.0f, {15, 1}, true},                                        // 59.5 rounds to 60
        {20, 58.5f, -1.0f, {15, 1}, false},                                       // 58.5 rounds to 58
        {20, 60.5f, -1.0f, {15, 1}, true},                                        // 60.5 rounds to 60
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InterstitialPacing::ShouldShow(c.maxLevel, c.played, c.gapLeft, c.settings), c.show)
            << "level " << c.maxLevel << ", played " << c.played << ", gap " << c.gapLeft;
    }
}

}  // namespace
