/*
 * Sets up a crossword board from a small JSON level and checks its geometry, shared cells,
 * reveals, coins and pooling. Setup takes the active level with its saved progress, sizes the
 * cells to the board's rect, and makes one placement per position and one cell per lettered
 * position. Words are then shown or hinted through the level's word data, and cells are looked up
 * by row and column. Later Setup calls reuse what earlier ones made.
 */
#include "game/puzzle/WordBoardGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/framework/glyphor/ObjectPool.h"
#include "game/puzzle/CoinController.h"
#include "tests/game/puzzle/BoardCellKit.h"

namespace Glyphor {
namespace {

using State = WordBoardCell::State;
using Items = WordBoardCell::SpecialItems;

// A 3 x 4 board: CART across row 0, CAT down column 0 and TAR down column 3, crossing CART at its ends.
//   C A R T
//   A . . A
//   T . . R
const std::string kLevel =
    R"({"rowCount":3,"colCount":4,"type":0,"letters":"cart","id":"grid","words":[)"
    R"({"word":"cart","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[1,2]},)"
    R"({"word":"cat","vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[2]},)"
    R"({"word":"tar","vertical":true,"rowIndex":0,"colIndex":3,"coinIndices":[]}]})";

// The grid's rect is larger than the board needs in width, so height decides the cell size unless
// a test resizes it. The level's save data can be changed before Setup to imitate a game in
// progress.
struct GridFixture : ::testing::Test {
    puzzle_test::PuzzleViewKit kit;
    UIPoolFactory& factory = puzzle_test::MakeFactory(kit);
    engine::RectTransform& rt = kit.Rect("grid", {0, 200}, {1000, 600});
    WordBoardGrid& grid = *rt.gameObject()->AddComponent<WordBoardGrid>();
    puzzle_test::TestLevel level{kLevel};

    GridFixture() {
        // Assigned before Initialize so that the grid has its template by the time it prepares its
        // cells.
        grid.wordBoardCellTemplate = puzzle_test::CellTemplate();
        grid.Initialize();
    }

    // Reads one row as text, with a dot where no cell exists, so that row 1 of the board gives
    // "A..A". The four columns match the fixture's level.
    std::string Letters(int row) {
        std::string out;
        for (int c = 0; c < 4; ++c) {
            WordBoardCell* cell = grid.CellAt(row, c);
            out += cell ? cell->letterText->GetText() : ".";
        }
        return out;
    }
};

TEST_F(GridFixture, CellSizeFitsTheBoardRectAndNeverExceedsTheMaximum) {
    // Gaps are 10 units, so three rows lose 20 and four columns lose 30. At 1000 x 600 the width
    // would allow 242.5 and the height 193.3, and the smaller wins. At 1000 x 2000 both exceed
    // 200, so the maximum applies.
    struct Case {
        engine::Vector2 rect;
        float cellSize;
    } cases[] = {
        {{1000, 600}, (600.0f - 20.0f) / 3.0f},  // wider than tall: the height decides
        {{1000, 2000}, 200.0f},                  // room to spare: the maximum
        {{500, 2000}, (500.0f - 30.0f) / 4.0f},  // narrow: the width decides
    };
    for (const Case& c : cases) {
        // The rect changes between calls, so Setup has to measure it again instead of keeping the
        // first size.
        rt.SetSizeDelta(c.rect);
        grid.Setup(level.active);
        EXPECT_FLOAT_EQ(grid.gridCellSize, c.cellSize) << c.rect.x << " x " << c.rect.y;
    }
}

TEST_F(GridFixture, LaysOutOnePlacementPerPositionAndOneSharedCellWhereWordsPass) {
    grid.Setup(level.active);
    kit.Frame();
    EXPECT_EQ(Letters(0), "CART");
    EXPECT_EQ(Letters(1), "A..A");
    EXPECT_EQ(Letters(2), "T..R");
    // The words have 4 + 3 + 3 = 10 letters, less the two corners that CART shares with CAT and
    // TAR.
    EXPECT_EQ(grid.currentCells.size(), 8u) << "crossing cells are made once";
    // Compares pointers: both words must return the very same cell, or revealing one would leave
    // the other's copy blank.
    EXPECT_EQ(grid.GetWordGridCells(level.Word("cat"))[0], grid.GetWordGridCells(level.Word("cart"))[0]);

    // Rows from the top and columns from the left, spaced by the cell size and the gap, centred on the board.
    const float s = grid.gridCellSize;
    // The step is cell size plus gap, about 203.3 here. Column 0 then sits 1.5 steps left of the
    // centre (-305) and row 0 one step above it.
    const float step = s + grid.cellSpacing;
    const engine::Vector3 centre = rt.position();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            // Placements exist for empty positions too, which is why the null check is fatal here
            // while a missing cell below is simply skipped.
            engine::GameObject* placement = grid.cellPlacements[r][c].Get();
            ASSERT_NE(placement, nullptr);
            EXPECT_EQ(placement->name(), "cell_" + std::to_string(r) + "_" + std::to_string(c));
            const engine::Vector3 p = placement->transform()->position();
            EXPECT_NEAR(p.x - centre.x, (c - 1.5f) * step, 0.01f);
            EXPECT_NEAR(p.y - centre.y, (1.0f - r) * step, 0.01f);
            if (WordBoardCell* cell = grid.CellAt(r, c)) {
                EXPECT_NEAR(cell->transform()->localScale().x, s / 100.0f, 1e-4f)
                    << "a 100-unit cell fills its slot";
                EXPECT_NEAR(cell->transform()->position().x, p.x, 0.01f);
            }
        }
    }
    EXPECT_EQ(grid.CellAt(0, 1)->SpecialItem, Items::Coin);
    // A coin index counts letters along its word: index 2 of the vertical CAT is row 2, column 0.
    // TAR lists none, so its middle cell has no item.
    EXPECT_EQ(grid.CellAt(2, 0)->SpecialItem, Items::Coin);
    EXPECT_EQ(grid.CellAt(1, 3)->SpecialItem, Items::None);
    EXPECT_EQ(grid.CellAt(0, 0)->letterBackground->GetColor().b, level.pack.color.b);
}

// A coin is paid when its blank cell is first revealed, by hint or by word. The balance runs 100,
// 101 for the hinted A, 102 for R with CART, 103 for T with CAT, and stays there when CAT is shown
// again.
TEST_F(GridFixture, RevealsWordsAndCrossingsAndPaysEachCoinCellOnce) {
    engine::GameObject::Create("coins")->AddComponent<CoinController>();
    PlayerProfile::SetCoins(100);
    grid.Setup(level.active);
    grid.ShowLetterForHint(level.Word("cart"), 1);  // the coin on A
    EXPECT_EQ(grid.CellAt(0, 1)->CurrentState, State::Hint);
    EXPECT_EQ(PlayerProfile::Coins(), 101);
    grid.ShowWord(level.Word("cart"));
    EXPECT_EQ(PlayerProfile::Coins(), 102) << "only R's coin was still blank";
    EXPECT_EQ(Letters(0), "CART");
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.CellAt(0, c)->CurrentState, State::Found);
    EXPECT_EQ(grid.CellAt(1, 0)->CurrentState, State::Blank) << "CAT itself is not found";
    // Index 0 of CAT is the shared C, already found through CART, so the hint must not lower its
    // state.
    grid.ShowLetterForHint(level.Word("cat"), 0);
    EXPECT_EQ(grid.CellAt(0, 0)->CurrentState, State::Found) << "found is final";
    grid.ShowWord(level.Word("cat"));
    EXPECT_EQ(PlayerProfile::Coins(), 103);
    grid.ShowWord(level.Word("cat"));
    EXPECT_EQ(PlayerProfile::Coins(), 103);

    // The reveal animates in: the letter starts invisible and small, and ends shown.
    kit.Frame();
    // One frame into the reveal, the newly found T must still be growing. After 0.6 s it has to
    // end at exact full scale and alpha.
    EXPECT_LT(grid.CellAt(2, 0)->letterText->transform()->localScale().x, 1.0f);
    kit.RunFor(0.6f);
    EXPECT_FLOAT_EQ(grid.CellAt(2, 0)->letterText->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(grid.CellAt(2, 0)->letterText->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(grid.CellAt(2, 0)->letterBackground->GetColor().a, 1.0f);
}

TEST_F(GridFixture, RestoresProgressWithoutCoinsOrAnimation) {
    PlayerProfile::SetCoins(100);
    // Progress is written before Setup, which reads it while building the cells. Hint index 1 of
    // TAR is row 1, column 3.
    level.save->foundWords = {"CAT"};
    (*level.save->GetHintIndices("TAR"))[1] = true;
    grid.Setup(level.active);
    // CAT's T carries a coin, yet the balance is unchanged: restoring a found word is not a reveal
    // that pays.
    EXPECT_EQ(PlayerProfile::Coins(), 100);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(grid.CellAt(r, 0)->CurrentState, State::Found);
    EXPECT_EQ(grid.CellAt(1, 3)->CurrentState, State::Hint);
    EXPECT_EQ(grid.CellAt(2, 3)->CurrentState, State::Blank);
    // No frame has run since Setup, so a full scale here means the state was applied directly.
    EXPECT_FLOAT_EQ(grid.CellAt(1, 0)->letterText->transform()->localScale().x, 1.0f) << "no reveal tween";
}

TEST_F(GridFixture, CompletedLevelShowsNoCoins) {
    // Setting the highest level reached to this level's number makes it count as completed, so the
    // three coin cells of the level come up empty.
    PlayerProfile::SetMaxLevel(level.data.GameLevelNumber);
    grid.Setup(level.active);
    for (const auto& cell : grid.currentCells) EXPECT_FALSE(cell->HasCoin());
}

TEST_F(GridFixture, ShakeJigglesOnlyTheWordsCellsAcrossItsDirection) {
    grid.Setup(level.active);
    grid.ShakeWord(level.Word("cart"));
    // A short single frame catches the shake while the cells are still displaced. CART is
    // horizontal, so its cells move up and down, with C and A in opposite directions.
    kit.Frame(0.03f);
    const float first = grid.CellAt(0, 0)->RectT()->anchoredPosition().y;
    const float second = grid.CellAt(0, 1)->RectT()->anchoredPosition().y;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(second, 0.0f) << "neighbours move the other way";
    EXPECT_FLOAT_EQ(grid.CellAt(0, 0)->RectT()->anchoredPosition().x, 0.0f) << "across the word only";
    EXPECT_FLOAT_EQ(grid.CellAt(1, 0)->RectT()->anchoredPosition().y, 0.0f) << "CAT's own cells stay";

    // TAR begins while CART is still shaking, and both move the R-to-T corner at row 0, column 3.
    // Overlapping shakes must still bring that cell back to exactly zero on both axes.
    grid.ShakeWord(level.Word("tar"));  // vertical: sideways
    kit.RunFor(0.5f, 0.01f);
    for (const auto& cell : grid.currentCells) {
        EXPECT_FLOAT_EQ(cell->RectT()->anchoredPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(cell->RectT()->anchoredPosition().y, 0.0f);
    }
}

TEST_F(GridFixture, TapsOnCellsReportTheirGridPosition) {
    grid.Setup(level.active);
    std::vector<std::pair<int, int>> taps;
    grid.OnWordBoardCellClicked.Add(&grid, [&](int r, int c) { taps.emplace_back(r, c); });
    // The click is made on the cell itself, so this covers the wiring from the cell's callback to
    // the grid's event.
    grid.CellAt(2, 3)->OnClick();
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{2, 3}}));
}

TEST_F(GridFixture, EcoItemGoesOnOneFreeBlankCellOncePerLevel) {
    // These hooks decide whether an eco item may be placed and what it is built from. They are set
    // before Setup, which does the placing.
    grid.isVuzoEcoActive = [] { return true; };
    grid.hasAllBottles = [] { return false; };
    grid.vuzoEcoItemTemplate = [] { return puzzle_test::ItemTemplate("bottle_item", 0.0f); };
    struct Case {
        const char* name;
        int collected;
        std::vector<std::string> found;
        int items;
    } cases[] = {
        {"fresh level", 0, {}, 1},
        {"already collected here", 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Collected items are counted in the level's save, so a level that has already given its
        // item gets none when it is set up again.
        level.save->collectedVuzoEcoItems = c.collected;
        grid.Setup(level.active);
        int items = 0;
        for (const auto& cell : grid.currentCells) {
            if (cell->SpecialItem != Items::VuzoEco) continue;
            ++items;
            EXPECT_EQ(cell->CurrentState, State::Blank);
            ASSERT_NE(cell->myCellItem.Get(), nullptr);
        }
        EXPECT_EQ(items, c.items);
    }

    // Every blank cell carries a coin: nowhere to go.
    const std::string allCoins =
        R"({"rowCount":1,"colCount":2,"type":0,"letters":"at","id":"coins","words":[)"
        R"({"word":"at","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[0,1]}]})";
    // Both cells of this board hold coins. An eco item may not replace a coin, so Setup logs that
    // there is no space and leaves the coins alone.
    puzzle_test::TestLevel full(allCoins);
    engine::LogCapture log;
    grid.Setup(full.active);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Tovo.NO SPACE TO SPAWN BOARD ITEM"));
    for (const auto& cell : grid.currentCells) EXPECT_TRUE(cell->HasCoin());
}

TEST_F(GridFixture, ClearReturnsEverythingAndTheNextLevelReusesIt) {
    grid.Setup(level.active);
    // The second Setup has to return the first one's cells before taking new ones. Two boards held
    // at once would need 16 cells, more than the nine in the pool.
    grid.Setup(level.active);
    grid.Clear();
    EXPECT_TRUE(grid.currentCells.empty());
    EXPECT_EQ(grid.CellAt(0, 0), nullptr);
    EXPECT_EQ(grid.wordBoardCellPool->Instances().size(), 9u) << "the nine made ahead were enough";
    // One placement per position of the 3 x 4 board, unchanged by the second Setup.
    EXPECT_EQ(grid.cellPlacementPool->Instances().size(), 12u);
    for (engine::GameObject* go : grid.wordBoardCellPool->Instances()) EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace Glyphor
