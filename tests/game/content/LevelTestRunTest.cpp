#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/LevelWordLists.h"

namespace {

using Glyphor::FileGameMode;
using Glyphor::LevelWordLists;

TEST(LevelTestRun, LevelsWithoutABoardAreCollectedWithoutDroppingWords) {
    LevelWordLists lists;
    lists.lang = "xx";
    // Two words with no letter in common have no board, except on a bonus level (6), where the
    // first is the bonus word and stays off the board.
    lists.levelsChapters = LevelWordLists::ParseFile("tea,eat\nsun,tea\n\ncat,act\nrat,art\nsun,tea");
    lists.levelsDailyChallenge = LevelWordLists::ParseFile("sun,tea");

    engine::LogCapture log;
    std::vector<bool> results;
    for (int n = 0; n <= 7; ++n) results.push_back(lists.GetLevelFromFileIndexTesting(n, FileGameMode::CHAPTER));
    EXPECT_EQ(results, (std::vector<bool>{true, true, false, false, true, true, true, true}));
    EXPECT_EQ(lists.AffectedLevels, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(lists.levelsChapters[1], (LevelWordLists::WordList{"sun", "tea"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "<color=red>Tovo.LEVEL xx FAILED: 2</color>"));

    EXPECT_FALSE(lists.GetLevelFromFileIndexTesting(1, FileGameMode::DAILYCHALLENGE));
    EXPECT_EQ(lists.AffectedLevels, (std::vector<int32_t>{2, 3, 1}));
}

}  // namespace
