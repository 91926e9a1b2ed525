#include <gtest/gtest.h>

#include "engine/loc/Localization.h"

namespace {

// Every term the menus and the end-of-level popups show, so none reads as its raw key in English.
TEST(MenuTermsTest, EveryTermTheMenusShowHasAnEnglishText) {
    engine::Localization localization;
    ASSERT_TRUE(localization.LoadFolder(GLYPHOR_SOURCE_DIR "/assets/Localization"));
    localization.SetCurrentLanguage("en");
    for (const char* term :
         {"Avatar/avatar.words", "DailyChallenge/complete.category", "DailyChallenge/complete.continue",
          "DailyChallenge/complete.daycomplete", "Main.Claim", "Main/Chapter", "Main/ExtraWords",
          "Main/ExtraWordsText", "Main/Group", "Main/GroupX", "Main/Home", "Main/LevelCompleted",
          "Main/LevelX", "Main/Levels", "Main/NoLevels"}) {
        EXPECT_TRUE(localization.HasTerm(term)) << term;
    }
    EXPECT_EQ(localization.Translate("Main/LevelX", 12), "Level 12");
    EXPECT_EQ(localization.Translate("DailyChallenge/complete.category", 9, 30), "9 / 30");
}

}  // namespace
