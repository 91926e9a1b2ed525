/*
 * Sends a level completion through From and Pack into popup data and back out through Read, which
 * returns either the whole input or nothing. The first test compares the values one by one with
 * what went in. The second damages otherwise good data in one way at a time and expects both an
 * empty result and a logged error.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "game/content/LevelData.h"
#include "game/puzzle/LevelCompletePopupInput.h"

namespace level_complete_input_test {
namespace {

using Glyphor::LevelCompletePopupInput;

TEST(LevelCompletePopupInput, WhatACompletionPacksReadsBackValueForValue) {
    Glyphor::LevelData data;
    Glyphor::ActiveLevel level;
    level.levelData = &data;
    // Every number distinct, so that two values packed in each other's place are caught.
    Glyphor::LevelCompletionOutcome o;
    o.alreadyCompleted = true;
    o.pointsBefore = 11;
    o.pointsAwarded = 12;
    o.weeklyAwarded = 13;
    o.landmarkCoins = 14;
    o.landmarkCoinsBefore = 15;
    o.landmarkCoinsAfter = 16;
    o.extraCoins = 17;
    o.extraCoinsBefore = 18;
    o.extraCoinsAfter = 19;
    o.isLastLevel = true;

    const zentu::PopupData packed = LevelCompletePopupInput::From(level, o).Pack();
    ASSERT_EQ(packed.size(), 12u);
    const auto in = LevelCompletePopupInput::Read(packed);
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->level.levelData, &data);
    EXPECT_TRUE(in->alreadyCompleted);
    const int read[] = {in->pointsBefore,  in->pointsAwarded,       in->weeklyAwarded,
                        in->landmarkCoins, in->landmarkCoinsBefore, in->landmarkCoinsAfter,
                        in->extraCoins,    in->extraCoinsBefore,    in->extraCoinsAfter};
    // The array follows the order in which the numbers were set, so read[4], landmarkCoinsBefore,
    // must be 15. The label counts two further, since the level and the completed flag come ahead
    // of the numbers.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(read[i], 11 + i) << "value " << i + 2;
    EXPECT_TRUE(in->isLastLevel);
}

TEST(LevelCompletePopupInput, AnythingButTwelveValuesOfTheirKindsIsRefusedAndLogged) {
    Glyphor::LevelData data;
    Glyphor::ActiveLevel level;
    level.levelData = &data;
    zentu::PopupData good = LevelCompletePopupInput::From(level, {}).Pack();
    zentu::PopupData shortOne = good;
    shortOne.pop_back();
    zentu::PopupData wrongKind = good;
    // Digits in a string are still the wrong kind: Read has to refuse them, not convert them.
    wrongKind[3] = std::string("12");
    zentu::PopupData noLevel = LevelCompletePopupInput::From({}, {}).Pack();
    for (const zentu::PopupData* bad : {&shortOne, &wrongKind, &noLevel}) {
        // A fresh capture on each pass keeps one refusal's message from satisfying the check for
        // the next.
        engine::LogCapture log;
        EXPECT_FALSE(LevelCompletePopupInput::Read(*bad).has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "twelve values"));
    }
    // The undamaged data must still be accepted, which ties the refusals above to the damage
    // alone.
    EXPECT_TRUE(LevelCompletePopupInput::Read(good).has_value());
}

}  // namespace
}  // namespace level_complete_input_test
