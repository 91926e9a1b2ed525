// The views on a canvas driven by the real game controller: a word traced on the wheel reaches the
// board, the display and the counters through the controller's view interfaces.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/glyphor/LineGraphic.h"
#include "game/puzzle/CoinController.h"
#include "game/puzzle/ExtraWords.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LetterWheel.h"
#include "game/puzzle/SelectedLetters.h"
#include "game/puzzle/WordBoardGrid.h"
#include "game/puzzle/WordBoardList.h"
#include "game/services/AnalyticsController.h"
#include "tests/game/puzzle/BoardCellKit.h"
#include "tests/game/puzzle/PuzzleFixture.h"

namespace Glyphor {
namespace {

using State = WordBoardCell::State;

// Creates a named rect under a parent. Anchors and pivot keep their defaults; the position is
// relative to the parent.
engine::RectTransform& Child(engine::GameObject& parent, const char* name, engine::Vector2 position,
                             engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return *rt;
}

// Puts real views and a real controller on the kit's canvas, with only the framework and the
// features faked. The constructor goes as far as a started crossword of TO, AN and TA, so each
// test begins with a level in play and only has to trace words.
struct ViewsFixture : ::testing::Test {
    puzzle_test::PuzzleViewKit kit;
    puzzle_test::CallLog log;
    puzzle_test::FakeFramework framework;
    puzzle_test::FakeFeatures features;
    // Members are initialised in the order they are declared, so kit has to stay above this line:
    // the factory is made from it.
    UIPoolFactory& factory = puzzle_test::MakeFactory(kit);
    GameController* gc = nullptr;
    WordBoardGrid* grid = nullptr;
    LetterWheel* wheel = nullptr;
    SelectedLetters* display = nullptr;
    ExtraWords* extra = nullptr;
    engine::Text* coinsText = nullptr;
    // The fixture owns the pack and the level; StartLevelCustom gets plain pointers to both.
    std::unique_ptr<PackInfo> pack = std::make_unique<PackInfo>();
    LevelData level{puzzle_test::CrossLevel()};

    ViewsFixture() {
        framework.log = &log;
        features.log = &log;
        pack->color = {0.9f, 0.4f, 0.1f, 1.0f};
        engine::Prefabs::Register("Game", [this](engine::GameObject& go) {
            go.AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
            engine::GameObject& gridObject = *Child(go, "grid", {0, 400}, {800, 600}).gameObject();
            grid = gridObject.AddComponent<WordBoardGrid>();
            grid->wordBoardCellTemplate = puzzle_test::CellTemplate();
            engine::GameObject& listObject = *Child(go, "list", {0, 400}, {800, 600}).gameObject();
            auto* list = listObject.AddComponent<WordBoardList>();
            list->wordBoardCellTemplate = puzzle_test::CellTemplate();
            engine::GameObject& wheelObject = *Child(go, "wheel", {0, -500}, {600, 600}).gameObject();
            // Zero alpha keeps the image invisible while it gives the wheel a surface for the
            // pointer to hit.
            wheelObject.AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
            wheel = wheelObject.AddComponent<LetterWheel>();
            wheel->letterUITemplate = puzzle_test::LetterTemplate();
            auto& line = Child(wheelObject, "line", {}, {600, 600});
            wheel->uiLine = line.gameObject()->AddComponent<UILine>();
            // The line spans the same 600 x 600 area as the wheel, so it must not take the pointer
            // hits meant for the wheel.
            wheel->uiLine->raycastTarget = false;

            engine::GameObject& displayObject = *Child(go, "selected", {0, -100}, {600, 120}).gameObject();
            display = displayObject.AddComponent<SelectedLetters>();
            engine::GameObject& container = *Child(displayObject, "container", {}, {600, 120}).gameObject();
            // The fade and the shake show on this container: the wrong-word test reads its group's
            // alpha and its rect's position.
            container.AddComponent<engine::CanvasGroup>();
            display->container = &container;
            display->backgroundImage =
                Child(container, "plate", {}, {600, 120}).gameObject()->AddComponent<engine::Image>();
            display->backgroundImage->raycastTarget = false;
            display->selectedLettersText =
                Child(container, "letters", {}, {600, 120}).gameObject()->AddComponent<engine::Text>();

            engine::GameObject& extraObject = *Child(go, "extra", {400, -100}, {100, 100}).gameObject();
            extra = extraObject.AddComponent<ExtraWords>();
            extra->extraWordsText =
                Child(extraObject, "count", {}, {100, 100}).gameObject()->AddComponent<engine::Text>();

            engine::GameObject& coinsObject = *Child(go, "coins", {400, 900}, {200, 80}).gameObject();
            auto* coins = coinsObject.AddComponent<CoinController>();
            coinsText = coinsObject.AddComponent<engine::Text>();
            coins->coinsText = coinsText;

            gc = go.AddComponent<GameController>();
            gc->wordBoardGrid = grid;
            gc->wordBoardList = list;
            gc->letterWheel = wheel;
            gc->selectedLetters = display;
            gc->extraWords = extra;
            gc->coinController = coins;
            gc->framework = &framework;
            gc->features = &features;
        });
        engine::Instantiate(engine::Prefabs::Get("Game"), &kit.root());
        // The level is started only after the dictionary has loaded, so a traced word is not
        // judged against a word set that is still on its way.
        kit.host.RunUntil([this] { return !gc->IsLoadingWords(); }, 100000000);
        gc->StartLevelCustom(&level, pack.get(), GameTypes::Default);
        kit.Frame();
    }
    engine::Vector2 ScreenOfLetter(const std::string& text) {
        for (const auto& ref : wheel->letterUIs) {
            // The comparison is exact, and the tests pass capitals although the level's JSON lists
            // its letters as "tano". If a letter occurs twice on the wheel, the first one is used.
            if (ref->letterText->GetText() != text) continue;
            const engine::Vector3 world = ref->transform()->position();
            // World coordinates serve directly as canvas coordinates here. A point at the wheel's
            // centre, (0, -500), becomes screen pixel (540, 460).
            return puzzle_test::PuzzleViewKit::Screen({world.x, world.y});
        }
        // Without the letter there is nowhere to trace, so the test ends here with the letter
        // named instead of failing later on an unrelated check.
        throw std::runtime_error("no letter " + text);
    }
    // Presses on the first letter, drags through the others and releases on the last, with a frame
    // after each pointer event. TO takes eight frames: one press, six moves and one release. The
    // word needs at least one letter, and all positions are taken before the press.
    void Trace(const std::string& word) {
        std::vector<engine::Vector2> points;
        for (char c : word) points.push_back(ScreenOfLetter(std::string(1, c)));
        kit.events->PointerDown(0, points.front());
        kit.Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (int s = 1; s <= 6; ++s) {
                // The steps run from 1/6 to 6/6, so the pointer crosses the gap gradually and the
                // last move lands on the next letter itself.
                kit.events->PointerMove(0,
                                        engine::Vector2::LerpUnclamped(points[i - 1], points[i], s / 6.0f));
                kit.Frame();
            }
        }
        kit.events->PointerUp(0, points.back());
        kit.Frame();
    }
};

TEST_F(ViewsFixture, LevelStartBuildsTheBoardAndTheWheel) {
    ASSERT_EQ(grid->currentCells.size(), 4u);
    EXPECT_EQ(wheel->letterUIs.size(), 4u);
    EXPECT_EQ(extra->extraWordsText->GetText(), "0");
    for (const auto& cell : grid->currentCells) EXPECT_EQ(cell->CurrentState, State::Blank);
}

TEST_F(ViewsFixture, TracedBoardWordIsShownOnTheBoardAndTheDisplay) {
    Trace("TO");
    // CellAt takes the row first. TO runs down column 0, while the cell at row 0, column 1 belongs
    // to AN and TA and has to stay blank.
    EXPECT_EQ(grid->CellAt(0, 0)->CurrentState, State::Found);
    EXPECT_EQ(grid->CellAt(1, 0)->CurrentState, State::Found);
    EXPECT_EQ(grid->CellAt(0, 1)->CurrentState, State::Blank);
    kit.RunFor(0.5f);
    EXPECT_FLOAT_EQ(display->backgroundImage->GetColor().a, 0.0f) << "the correct word's plate faded";
    // The entry is written by FakeFramework::PlaySound, so finding it shows that the request went
    // all the way through to the framework.
    EXPECT_NE(std::find(log.begin(), log.end(), "sound letter-selected"), log.end())
        << "the wheel sounds through the controller";

    Trace("AN");  // completes TA across the top as well
    for (const auto& cell : grid->currentCells) EXPECT_EQ(cell->CurrentState, State::Found);
}

TEST_F(ViewsFixture, WrongWordShakesTheDisplay) {
    // Both letters are on the wheel, so the trace itself works, but NO is not one of the level's
    // words and no cell may change.
    Trace("NO");
    // One short frame catches the container while it is displaced; the longer run after it lets
    // the fade reach zero.
    kit.Frame(0.03f);
    EXPECT_NE(display->container->GetComponent<engine::RectTransform>()->anchoredPosition().x, 0.0f);
    kit.RunFor(0.6f);
    EXPECT_FLOAT_EQ(display->container->GetComponent<engine::CanvasGroup>()->GetAlpha(), 0.0f);
    for (const auto& cell : grid->currentCells) EXPECT_EQ(cell->CurrentState, State::Blank);
}

}  // namespace
}  // namespace Glyphor
