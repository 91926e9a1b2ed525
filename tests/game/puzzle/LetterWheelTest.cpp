/*
 * Drives a LetterWheel in a small headless UI, mostly through simulated presses, moves and
 * releases, and checks the words, updates, sounds and line it produces. Setup lays out the letters
 * for a level, a drag collects them into selectedLetterUIs, and the release hands over the word
 * and clears the selection. Shuffling and dragging exclude each other through the wheel's state
 * and isAnimatingLetters, so several tests step frames by hand to catch the wheel in between.
 * Letters keep their list order in letterUIs while their positions change.
 */
#include "game/puzzle/LetterWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/glyphor/LineGraphic.h"
#include "game/framework/glyphor/ObjectPool.h"
#include "game/puzzle/LetterUI.h"
#include "game/saves/PlayerProfile.h"
#include "tests/game/puzzle/BoardCellKit.h"

namespace Glyphor {
namespace {

using puzzle_test::LetterTemplate;

// Letter positions are relative to the wheel, so this offset has to be added before converting
// them to screen points.
constexpr engine::Vector2 kWheelCentre{0, -400};

// Builds a wheel with its line and records what it raises. The kit must stay the first member:
// members initialise in declaration order, and the references below are obtained by calling it.
struct WheelFixture : ::testing::Test {
    puzzle_test::PuzzleViewKit kit;
    engine::RectTransform& rt = kit.Rect("wheel", kWheelCentre, {600, 600});
    LetterWheel& wheel = *rt.gameObject()->AddComponent<LetterWheel>();
    UILine& line = *kit.Rect("line", {}, {600, 600}, &rt).gameObject()->AddComponent<UILine>();
    std::vector<std::string> updates;
    std::vector<std::string> words;
    std::vector<std::string> sounds;

    WheelFixture() {
        rt.gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});  // takes the presses
        // The line covers the same 600 by 600 area as the wheel, so it is taken out of hit testing
        // and leaves the presses to the image.
        line.raycastTarget = false;
        wheel.uiLine = &line;
        wheel.letterUITemplate = LetterTemplate();
        // The 600-unit wheel puts its letters 300 from the centre, so with a reach of 60 the
        // centre touches no letter.
        wheel.selectThreshold = 60.0f;
        wheel.playSound = [this](const std::string& id) { sounds.push_back(id); };
        wheel.Initialize();
        wheel.OnSelectedLettersUpdated.Add(&wheel, [this](const std::string& s) { updates.push_back(s); });
        wheel.OnWordSelected.Add(&wheel, [this](const std::string& s) { words.push_back(s); });
    }

    // Looks a letter up by the text it shows, which is the capital form, and returns the first
    // match. An unknown text throws, so a mistyped letter ends the test instead of giving a null
    // reference.
    LetterUI& Letter(const std::string& text) {
        for (const auto& ref : wheel.letterUIs)
            if (ref->letterText->GetText() == text) return *ref.Get();
        throw std::runtime_error("no letter " + text);
    }
    engine::Vector2 ScreenOf(const std::string& text) {
        const engine::Vector2 p = Letter(text).RectT()->anchoredPosition();
        return puzzle_test::PuzzleViewKit::Screen(kWheelCentre + p);
    }
    /// Press at the first point, move through the others in small steps, release at the last.
    void Trace(const std::vector<engine::Vector2>& screenPoints) {
        kit.events->PointerDown(0, screenPoints.front());
        kit.Frame();
        for (std::size_t i = 1; i < screenPoints.size(); ++i) {
            // The last step, 8/8, lands exactly on the target. Letters on a three-letter wheel are
            // about 520 apart, so a step is about 65, well under the 120 that a letter's pick
            // circle spans. With a single point the outer loop is skipped and the trace is a press
            // and a release in place.
            for (int s = 1; s <= 8; ++s) {
                kit.events->PointerMove(
                    0, engine::Vector2::LerpUnclamped(screenPoints[i - 1], screenPoints[i], s / 8.0f));
                kit.Frame();
            }
        }
        kit.events->PointerUp(0, screenPoints.back());
        kit.Frame();
    }
    /// The letters read clockwise from the top.
    std::string Clockwise() {
        std::vector<engine::Vector2> points;
        for (const auto& ref : wheel.letterUIs) points.push_back(ref->RectT()->anchoredPosition());
        std::string out;
        // The ordering returns bare points, so each one is matched back to the letter standing
        // there. The small tolerance absorbs float error.
        for (engine::Vector2 p : LetterWheel::OrderByDistance(points))
            for (const auto& ref : wheel.letterUIs)
                if (engine::Vector2::Distance(ref->RectT()->anchoredPosition(), p) < 0.01f)
                    out += ref->letterText->GetText();
        return out;
    }
};

TEST_F(WheelFixture, DraggingAcrossLettersTracesTheWordAndReleaseHandsItOver) {
    wheel.Setup("TCA", {"AT", "CAT"}, {0, 0.5f, 1, 1});
    kit.Frame();
    Trace({ScreenOf("C"), ScreenOf("A"), ScreenOf("T")});
    EXPECT_EQ(updates, (std::vector<std::string>{"C", "CA", "CAT"}));
    EXPECT_EQ(words, (std::vector<std::string>{"CAT"}));
    // One sound for each letter picked, and none for the release.
    EXPECT_EQ(sounds, (std::vector<std::string>(3, "letter-selected")));
    // Released: nothing stays selected, the colours and the line are reset.
    EXPECT_TRUE(wheel.selectedLetterUIs.empty());
    EXPECT_EQ(wheel.state, LetterWheel::State::Idle);
    EXPECT_TRUE(line.LinePoints().empty());
    for (const char* l : {"C", "A", "T"}) {
        EXPECT_EQ(Letter(l).letterText->GetColor().g, wheel.normalTextColor.g);
        EXPECT_FALSE(Letter(l).selectedIndicator->gameObject()->activeSelf());
    }
}

TEST_F(WheelFixture, GoingBackOverASelectedLetterNeitherAddsNorRemovesIt) {
    wheel.Setup("TCA", {"CAT"}, engine::Color::white());
    kit.Frame();
    kit.events->PointerDown(0, ScreenOf("C"));
    kit.Frame();
    // The path returns to C and A after they were picked. Stepping back to the previous letter
    // does not undo the last pick, and a repeat visit raises no second update.
    for (const char* l : {"A", "C", "A", "T", "C"}) {
        kit.events->PointerMove(0, ScreenOf(l));
        kit.Frame();
    }
    EXPECT_EQ(wheel.SelectedWord(), "CAT");
    EXPECT_TRUE(Letter("C").selectedIndicator->gameObject()->activeSelf());
    EXPECT_EQ(Letter("C").letterText->GetColor().g, wheel.selectedTextColor.g);
    // The finger rests on C, far from the last letter T, yet there is no fourth point: the run-on
    // to the finger depends on lineFollowsFinger, which this test leaves alone.
    EXPECT_EQ(line.LinePoints().size(), 3u);
    kit.events->PointerUp(0, ScreenOf("C"));
    kit.Frame();
    EXPECT_EQ(updates, (std::vector<std::string>{"C", "CA", "CAT"}));
    EXPECT_EQ(words, (std::vector<std::string>{"CAT"}));
}

TEST_F(WheelFixture, OnePointNearSeveralLettersAddsThemInWheelOrder) {
    wheel.Setup("TCA", {"CAT"}, engine::Color::white());
    wheel.selectThreshold = 400.0f;  // every letter is within reach of the centre
    kit.Frame();
    // A single press picks all three letters, and each still raises its own update. They come in
    // the order of letterUIs, which Setup arranged as CAT, not in the order TCA that was passed
    // in.
    Trace({puzzle_test::PuzzleViewKit::Screen(kWheelCentre)});
    EXPECT_EQ(updates, (std::vector<std::string>{"C", "CA", "CAT"}));
    EXPECT_EQ(words, (std::vector<std::string>{"CAT"}));
}

TEST_F(WheelFixture, ReleaseWithNothingSelectedRaisesNothing) {
    wheel.Setup("TCA", {"CAT"}, engine::Color::white());
    kit.Frame();
    // The drag starts and ends without a letter, so the release must not hand over an empty word.
    Trace({puzzle_test::PuzzleViewKit::Screen(kWheelCentre)});
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(words.empty());
}

TEST_F(WheelFixture, LineRunsOnToTheFingerOnlyBeyondThePickRadius) {
    wheel.Setup("TCA", {"CAT"}, engine::Color::white());
    wheel.lineFollowsFinger = true;
    kit.Frame();
    const engine::Vector2 c = Letter("C").RectT()->anchoredPosition();
    // The press is 30 to the side of C, inside the reach of 60, so C is picked and the line ends
    // at the letter's centre instead of at the finger.
    wheel.OnPointerDown(engine::Vector3{ScreenOf("C").x + 30, ScreenOf("C").y, 0});
    ASSERT_EQ(line.LinePoints().size(), 1u) << "within the radius the line ends at the letter";
    EXPECT_NEAR(line.LinePoints()[0].x, c.x, 0.01f);
    // 150 below C is beyond its reach and still about 400 from the other two letters, so the
    // second point can only be the finger.
    const engine::Vector2 far = ScreenOf("C") + engine::Vector2{0, -150};
    wheel.UpdateDrag(far);
    ASSERT_EQ(line.LinePoints().size(), 2u);
    // Line points use the wheel's own coordinates, the same as anchoredPosition, although the drag
    // is given in screen points.
    EXPECT_NEAR(line.LinePoints()[1].y, c.y - 150.0f, 0.01f);
    wheel.OnPointerUp(engine::Vector3{});
    EXPECT_TRUE(line.LinePoints().empty());
}

TEST_F(WheelFixture, StartOrderFollowsTheLongestWordBelowTheLevelThreshold) {
    struct Case {
        const char* name;
        int maxLevel;
        const char* letters;
        std::vector<std::string> words;
        const char* clockwise;  // "" where the start is random
        const char* listOrder;
    } cases[] = {
        {"below the threshold", 0, "TCA", {"AT", "CAT", "TAC"}, "CAT", "CAT"},
        {"at the threshold", 50, "TCA", {"CAT"}, "", "TCA"},
        {"longest word shorter than the letters", 0, "TCAS", {"CAT"}, "", "CATS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level has to be stored before Setup, which decides the starting order from it.
        PlayerProfile::SetMaxLevel(c.maxLevel);
        wheel.Setup(c.letters, c.words, engine::Color::white());
        std::string listOrder;
        for (const auto& ref : wheel.letterUIs) listOrder += ref->letterText->GetText();
        EXPECT_EQ(listOrder, c.listOrder);
        if (*c.clockwise) {
            EXPECT_EQ(Clockwise(), c.clockwise);
        }
        // Whatever the order, the letters stand on the circle's positions, one each.
        std::vector<engine::Vector2> circle = wheel.CirclePositions(static_cast<int>(wheel.letterUIs.size()));
        for (const auto& ref : wheel.letterUIs) {
            const engine::Vector2 p = ref->RectT()->anchoredPosition();
            auto it = std::find_if(circle.begin(), circle.end(), [p](engine::Vector2 q) {
                return engine::Vector2::Distance(p, q) < 0.01f;
            });
            ASSERT_NE(it, circle.end());
            // Removing the matched place makes a second letter on the same spot fail the search.
            circle.erase(it);
        }
    }
}

TEST_F(WheelFixture, ShuffleAlwaysMovesTheFirstLetterAndKeepsALoneLetterOnTop) {
    wheel.Setup("TCAS", {"CATS"}, engine::Color::white());
    // The shuffle is random, so one pass could succeed by luck. Each round starts from where the
    // previous one left the letters.
    for (int i = 0; i < 20; ++i) {
        const engine::Vector2 before = wheel.letterUIs[0]->RectT()->anchoredPosition();
        wheel.Scramble();
        EXPECT_TRUE(wheel.isAnimatingLetters);
        kit.RunFor(0.4f);
        EXPECT_FALSE(wheel.isAnimatingLetters);
        EXPECT_GT(engine::Vector2::Distance(before, wheel.letterUIs[0]->RectT()->anchoredPosition()), 1.0f);
    }
    wheel.Setup("A", {"A"}, engine::Color::white());
    wheel.Scramble();
    kit.RunFor(0.4f);
    EXPECT_NEAR(wheel.letterUIs[0]->RectT()->anchoredPosition().x, 0.0f, 0.01f);
    // A lone letter cannot leave its place, so it ends at the top again: half of the 600-unit size
    // above the centre.
    EXPECT_NEAR(wheel.letterUIs[0]->RectT()->anchoredPosition().y, 300.0f, 0.01f);
}

TEST_F(WheelFixture, ShuffleIsRefusedWhileSelectingOrAnimating) {
    wheel.Setup("TCAS", {"CATS"}, engine::Color::white());
    const auto positions = [&] {
        std::vector<engine::Vector2> out;
        for (const auto& ref : wheel.letterUIs) out.push_back(ref->RectT()->anchoredPosition());
        return out;
    };
    const auto start = positions();
    wheel.OnPointerDown(engine::Vector3{0, 0, 0});
    wheel.Scramble();
    // Running for as long as a full shuffle takes also exposes one that was merely postponed.
    kit.RunFor(0.4f);
    EXPECT_EQ(positions(), start) << "while the finger is down";
    wheel.OnPointerUp(engine::Vector3{});

    wheel.Scramble();
    // One frame moves the animation on without finishing it, so the positions taken next are those
    // of a shuffle in progress.
    kit.Frame();
    ASSERT_TRUE(wheel.isAnimatingLetters);
    const auto midway = positions();
    wheel.Scramble(false, "");  // would place the letters at once if it ran
    EXPECT_EQ(positions(), midway);
    // The press lands where the first letter is at this moment, so only the running animation can
    // keep it from being picked.
    wheel.OnPointerDown(
        puzzle_test::PuzzleViewKit::Screen(kWheelCentre + midway[0]));  // drags are ignored too
    EXPECT_TRUE(wheel.selectedLetterUIs.empty());
    wheel.OnPointerUp(engine::Vector3{});
}

TEST_F(WheelFixture, AShuffleCutShortByHidingTheWheelLeavesItFreeToShuffleAndTrace) {
    wheel.Setup("TCAS", {"CATS"}, engine::Color::white());
    wheel.Scramble();
    kit.Frame();
    ASSERT_TRUE(wheel.isAnimatingLetters);
    // The stopped routine never reaches its own end, so the animating flag has to be cleared some
    // other way. If it stayed set, the wheel would refuse shuffles and drags from then on.
    wheel.gameObject()->SetActive(false);  // its routine stops with it
    kit.RunFor(0.5f);
    wheel.gameObject()->SetActive(true);
    kit.Frame();
    EXPECT_FALSE(wheel.isAnimatingLetters);

    const engine::Vector2 before = wheel.letterUIs[0]->RectT()->anchoredPosition();
    wheel.Scramble();
    kit.RunFor(0.4f);
    EXPECT_GT(engine::Vector2::Distance(before, wheel.letterUIs[0]->RectT()->anchoredPosition()), 1.0f)
        << "shuffles again";
    wheel.OnPointerDown(
        puzzle_test::PuzzleViewKit::Screen(kWheelCentre + wheel.letterUIs[0]->RectT()->anchoredPosition()));
    EXPECT_EQ(wheel.selectedLetterUIs.size(), 1u) << "takes drags again";
    wheel.OnPointerUp(engine::Vector3{});
}

TEST_F(WheelFixture, SizesFromTheScaleTableAndRebuildsFromThePool) {
    // Each entry holds a letter count, a letter scale and a wheel size. Seven letters have no
    // entry of their own and take the one for four.
    wheel.scaleInfos = {{3, 0.8f, 500.0f}, {4, 0.7f, 550.0f}};
    struct Case {
        const char* letters;
        float scale;
        float size;
    } cases[] = {{"TCA", 0.8f, 500.0f}, {"TCAS", 0.7f, 550.0f}, {"ABCDEFG", 0.7f, 550.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        wheel.Setup(c.letters, {}, engine::Color::white());
        EXPECT_FLOAT_EQ(rt.sizeDelta().x, c.size);
        EXPECT_FLOAT_EQ(wheel.letterUIs[0]->transform()->localScale().x, c.scale);
    }
    // The three layouts need 3, 4 and 7 letters, 14 in all, but the pool only grows to the largest
    // of them.
    EXPECT_EQ(wheel.letterUIPool->Instances().size(), 7u) << "letters of earlier levels are reused";
    wheel.scaleInfos.clear();
    wheel.Setup("TCA", {}, engine::Color::white());
    EXPECT_FLOAT_EQ(rt.sizeDelta().x, 550.0f) << "an empty table leaves the size";
    // The scale returns to 1, so a reused letter does not keep the 0.7 of its previous layout.
    EXPECT_FLOAT_EQ(wheel.letterUIs[0]->transform()->localScale().x, 1.0f);
}

TEST_F(WheelFixture, WordPositionsUseEachLetterOnce) {
    wheel.Setup("TCA", {"CAT"}, engine::Color::white());
    // Lookup ignores case. The second t finds no unused T and is left out, so the result can be
    // shorter than the word and its indices need not match the word's.
    const auto positions = wheel.GetLetterListPossition("tat");
    ASSERT_EQ(positions.size(), 2u) << "the wheel has one T";
    EXPECT_EQ(positions[0], Letter("T").transform()->position());
    EXPECT_EQ(positions[1], Letter("A").transform()->position());
    EXPECT_EQ(wheel.GetLetterPossition("c"), Letter("C").transform()->position());
    // The single-letter lookup reports a missing letter as the zero vector, where the list version
    // drops it.
    EXPECT_EQ(wheel.GetLetterPossition("Z"), engine::Vector3::zero());
}

TEST_F(WheelFixture, TurkishDottedAndDotlessIShowAndTraceAsTwoLetters) {
    // The language must be set before Setup, because it decides which capitals the letters show: i
    // becomes İ and ı becomes I.
    PlayerProfile::SetSavedLanguage("tr");
    wheel.Setup("ikrı", {"kır", "kir"}, engine::Color::white());
    EXPECT_EQ(Letter("İ").letter, "i");
    EXPECT_EQ(Letter("I").letter, "ı");
    // The positions of a word follow its own letters, though both read "I" in simple capitals.
    const auto positions = wheel.GetLetterListPossition("kır");
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[1], Letter("I").transform()->position());
    EXPECT_EQ(wheel.GetLetterPossition("i"), Letter("İ").transform()->position());

    // The places are random here, since the longest word has three letters and the wheel four. A
    // straight move still never brushes a third letter: even between opposite letters it passes
    // through the centre, 300 from the others.
    Trace({ScreenOf("K"), ScreenOf("İ"), ScreenOf("R")});
    Trace({ScreenOf("K"), ScreenOf("I"), ScreenOf("R")});
    // Words are handed over in the level's own lower-case letters, which keeps kir and kır apart.
    EXPECT_EQ(words, (std::vector<std::string>{"kir", "kır"}));
    EXPECT_EQ(updates.back(), "kır") << "the display gets the level's letters and shows them in capitals";
}

}  // namespace
}  // namespace Glyphor
