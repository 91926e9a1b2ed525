/*
 * Drives the traced-letters display by hand on a small object tree and reads back the colours,
 * alpha, position and child objects it leaves. SetSelectedLetters puts the display in its shown
 * state, one of the four feedback calls then starts tweens, and the kit advances time so that
 * results can be read midway or after the end. Correct and extra words animate a copy of the
 * label, while already-found and wrong words fade the container through its CanvasGroup.
 */
#include "game/puzzle/SelectedLetters.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/puzzle/PuzzleViewKit.h"

namespace Glyphor {
namespace {

// Members are initialised in declaration order, and later ones use earlier ones: the kit must
// exist before the rects, and displayRect before containerRect, which is parented to it. The
// container holds the plate and the label, so moving or fading it affects both.
struct SelectedLettersFixture : ::testing::Test {
    puzzle_test::PuzzleViewKit kit;
    engine::RectTransform& displayRect = kit.Rect("display", {0, 300}, {600, 120});
    SelectedLetters& display = *displayRect.gameObject()->AddComponent<SelectedLetters>();
    engine::RectTransform& containerRect = kit.Rect("container", {}, {600, 120}, &displayRect);
    engine::CanvasGroup& group = *containerRect.gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Image& plate =
        *kit.Rect("plate", {}, {600, 120}, &containerRect).gameObject()->AddComponent<engine::Image>();
    engine::Text& label =
        *kit.Rect("letters", {}, {600, 120}, &containerRect).gameObject()->AddComponent<engine::Text>();
    const engine::Color chapter{0.2f, 0.4f, 0.8f, 1.0f};

    SelectedLettersFixture() {
        display.container = containerRect.gameObject();
        display.backgroundImage = &plate;
        display.selectedLettersText = &label;
    }

    // Looks at direct children of the display, not of the container, because the copies are
    // parented beside the container and so escape its fade.
    int Copies() const {
        int n = 0;
        for (int i = 0; i < displayRect.childCount(); ++i)
            if (displayRect.GetChild(i)->gameObject()->name() == "letters_copy") ++n;
        return n;
    }
};

TEST_F(SelectedLettersFixture, ShowsLettersOnAChapterPlateAtFullAlpha) {
    // Both alphas start at zero, so the ones read later must come from SetSelectedLetters itself.
    label.SetColor({1, 1, 1, 0});
    group.SetAlpha(0.0f);
    display.SetSelectedLetters("CA", chapter);
    EXPECT_EQ(label.GetText(), "CA");
    EXPECT_FLOAT_EQ(label.GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(plate.GetColor().b, chapter.b);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
}

TEST_F(SelectedLettersFixture, LettersShowInTheSavedLanguagesCapitals) {
    const struct {
        const char* language;
        const char* letters;
        const char* shown;
    } cases[] = {{"tr", "kır", "KIR"}, {"tr", "kir", "KİR"}, {"gr", "σου", "ΣΟΥ"}, {"ja", "たま", "たま"},
                 {"en", "cat", "CAT"}};
    for (const auto& c : cases) {
        // The language is saved before the letters are set. Turkish is the case that needs it:
        // dotless "kır" becomes "KIR", while "kir" becomes "KİR" with its dot kept.
        PlayerProfile::SetSavedLanguage(c.language);
        display.SetSelectedLetters(c.letters, chapter);
        EXPECT_EQ(label.GetText(), c.shown) << c.language;
    }
}

TEST_F(SelectedLettersFixture, EachFeedbackLeavesTheDisplayInvisible) {
    struct Case {
        const char* name;
        void (*feedback)(SelectedLetters&, engine::RectTransform*);
        bool plateFades;
        bool labelHidden;
        bool containerFades;
    } cases[] = {
        {"correct", [](SelectedLetters& d, engine::RectTransform*) { d.SetCorrect(); }, true, true, false},
        {"extra", [](SelectedLetters& d, engine::RectTransform* to) { d.SetExtraWord(to); }, true, true,
         false},
        {"already found", [](SelectedLetters& d, engine::RectTransform*) { d.SetAlreadyFound(); }, false,
         false, true},
        {"wrong", [](SelectedLetters& d, engine::RectTransform*) { d.SetWrong(); }, false, false, true},
    };
    engine::RectTransform& counter = kit.Rect("counter", {400, 800}, {80, 80});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one display, so this call must also undo the previous feedback. "Already
        // found" follows "extra", which left plate and label at alpha 0, yet it expects both to be
        // visible again.
        display.SetSelectedLetters("CAT", chapter);
        c.feedback(display, &counter);
        kit.RunFor(0.6f);
        // Comparing two bools tests both directions: a part that fades must end at exactly 0, and
        // a part that does not must end at some other value.
        EXPECT_EQ(plate.GetColor().a == 0.0f, c.plateFades);
        EXPECT_EQ(label.GetColor().a == 0.0f, c.labelHidden);
        EXPECT_EQ(group.GetAlpha() == 0.0f, c.containerFades);
        EXPECT_EQ(Copies(), 0) << "copies are removed once their tweens end";
        EXPECT_FLOAT_EQ(containerRect.anchoredPosition().x, 0.0f);
    }
}

TEST_F(SelectedLettersFixture, CorrectAndExtraCopiesAnimateWhileTheLabelStaysHidden) {
    engine::RectTransform& counter = kit.Rect("counter", {400, 800}, {80, 80});
    display.SetSelectedLetters("CAT", chapter);
    display.SetExtraWord(&counter);
    ASSERT_EQ(Copies(), 1);
    engine::RectTransform* copy = nullptr;
    for (int i = 0; i < displayRect.childCount(); ++i)
        if (displayRect.GetChild(i)->gameObject()->name() == "letters_copy")
            copy = static_cast<engine::RectTransform*>(displayRect.GetChild(i));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->GetComponent<engine::Text>()->GetText(), "CAT");
    // Runs 23 frames of 0.01 s, 0.23 s in total, which is late in the flight but before the copy
    // is removed. The count is checked again before the pointer found earlier is used.
    kit.Frames(23, 0.01f);
    ASSERT_EQ(Copies(), 1);
    // Near the end it sits close to the counter, in the display's space, and has shrunk.
    EXPECT_NEAR(copy->anchoredPosition().x, 400.0f, 5.0f);
    // The counter is at (400, 800) and the display at (0, 300), so the target in the display's own
    // space is (400, 500).
    EXPECT_NEAR(copy->anchoredPosition().y, 500.0f, 5.0f);
    EXPECT_LT(copy->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.0f);
}

TEST_F(SelectedLettersFixture, TracingDuringAWrongShakeStopsItAndShowsTheLettersAtOnce) {
    display.SetSelectedLetters("CT", chapter);
    display.SetWrong();
    kit.RunFor(0.12f);
    // Guards the test's premise: if the container were back at zero here, there would be no
    // running shake to stop.
    ASSERT_NE(containerRect.anchoredPosition().x, 0.0f);
    display.SetSelectedLetters("C", chapter);
    // The position is read right after the new letters arrive and compared 0.6 s later, so a shake
    // tween that was still alive would show up as a difference.
    const float stoppedAt = containerRect.anchoredPosition().x;
    kit.RunFor(0.6f);
    EXPECT_FLOAT_EQ(containerRect.anchoredPosition().x, stoppedAt) << "no further swing";
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f) << "and no fade";
    EXPECT_EQ(label.GetText(), "C");
}

}  // namespace
}  // namespace Glyphor
