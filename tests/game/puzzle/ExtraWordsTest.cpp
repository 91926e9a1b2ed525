/*
 * Checks that the extra word counter writes its number at once and that its shake moves it to both
 * sides and back, with frames stepped by hand.
 */
#include "game/puzzle/ExtraWords.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/game/puzzle/PuzzleViewKit.h"

namespace Glyphor {
namespace {

struct ExtraWordsFixture : ::testing::Test {
    puzzle_test::PuzzleViewKit kit;
    // Placed at 100, so the swings can be measured as distances from a known resting point.
    engine::RectTransform& rt = kit.Rect("extra", {100, 0}, {80, 80});
    ExtraWords& counter = *rt.gameObject()->AddComponent<ExtraWords>();
    engine::Text& label = *kit.Rect("label", {}, {80, 80}, &rt).gameObject()->AddComponent<engine::Text>();

    ExtraWordsFixture() { counter.extraWordsText = &label; }
};

TEST_F(ExtraWordsFixture, ShowsTheCountAtOnce) {
    counter.SetNumExtraWordsFound(3);
    EXPECT_EQ(label.GetText(), "3");
    counter.SetNumExtraWordsFound(12);
    EXPECT_EQ(label.GetText(), "12");
}

TEST_F(ExtraWordsFixture, ShakeSwingsBothWaysAndEndsWhereItStarted) {
    counter.Shake();
    float lowest = 100.0f;
    float highest = 100.0f;
    // These 0.3 seconds cover the whole shake: it reaches 10 units to each side and must then rest
    // on the start value exactly.
    for (int i = 0; i < 30; ++i) {
        kit.Frame(0.01f);
        lowest = std::min(lowest, rt.anchoredPosition().x);
        highest = std::max(highest, rt.anchoredPosition().x);
    }
    EXPECT_NEAR(highest, 110.0f, 0.01f);
    EXPECT_NEAR(lowest, 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 100.0f);
}

TEST_F(ExtraWordsFixture, SecondShakeTakesItsOriginFromWhereTheFirstLeftTheLabel) {
    counter.Shake();
    kit.Frame(0.02f);  // part way into the first swing
    const float whereLeft = rt.anchoredPosition().x;
    // Makes sure the first shake has really moved the label; otherwise the final check would also
    // pass for a shake that returns to 100.
    ASSERT_GT(whereLeft, 100.0f);
    counter.Shake();
    kit.RunFor(0.6f, 0.01f);
    EXPECT_NEAR(rt.anchoredPosition().x, whereLeft, 0.01f);
}

}  // namespace
}  // namespace Glyphor
