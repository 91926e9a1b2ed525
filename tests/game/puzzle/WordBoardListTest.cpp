/*
 * Builds list levels, where words stand in columns instead of crossing, and checks column sizes,
 * cell numbering, coins and reuse. ListLevel writes the JSON, Setup lays out one row of cells per
 * word, and GetWordGridCells leads back from a word to its cells. Rows and cells outlive a level
 * in their pools, so several tests set up one board more than once.
 */
#include "game/puzzle/WordBoardList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/glyphor/ObjectPool.h"
#include "tests/game/puzzle/BoardCellKit.h"

namespace Glyphor {
namespace {

using State = WordBoardCell::State;
using Items = WordBoardCell::SpecialItems;

/// A list level of `n` three-letter words; the first pays coins.
std::string ListLevel(int n) {
    std::string json = R"({"type":1,"letters":"abc","id":"list","words":[)";
    for (int i = 0; i < n; ++i) {
        // The first two letters count in base 26, which keeps words distinct up to 676: word 0 is
        // "aax" and word 27 is "bbx". Each word needs its own text so that its cells can be told
        // apart.
        std::string word = {static_cast<char>('a' + i / 26 % 26), static_cast<char>('a' + i % 26), 'x'};
        json += std::string(i ? "," : "") + R"({"word":")" + word + R"(","awardCoins":)" +
                (i == 0 ? "true" : "false") + "}";
    }
    return json + "]}";
}

// The list is initialised once per test with its template already assigned. The factory is there
// to supply the coin items of paying words.
struct ListFixture : ::testing::Test {
    puzzle_test::PuzzleViewKit kit;
    UIPoolFactory& factory = puzzle_test::MakeFactory(kit);
    engine::RectTransform& rt = kit.Rect("list", {0, 200}, {1000, 800});
    WordBoardList& list = *rt.gameObject()->AddComponent<WordBoardList>();

    ListFixture() {
        list.wordBoardCellTemplate = puzzle_test::CellTemplate();
        list.Initialize();
    }

    /// Words per built column, read from the board's objects.
    std::vector<int> BuiltColumns() {
        std::vector<int> out;
        engine::RectTransform* board = list.boardContainer.Get();
        for (int i = 0; i < board->childCount(); ++i) {
            engine::Transform* column = board->GetChild(i);
            // Columns and rows left from a larger level may still be children of the board, so
            // inactive ones are left out of the count.
            if (!column->gameObject()->activeSelf()) continue;
            int rows = 0;
            for (int j = 0; j < column->childCount(); ++j)
                rows += column->GetChild(j)->gameObject()->activeSelf() ? 1 : 0;
            out.push_back(rows);
        }
        return out;
    }
};

TEST_F(ListFixture, WordsFillColumnsTopDownWithTheRemainderInTheFirstColumns) {
    struct Case {
        int words;
        std::vector<int> columns;
    } cases[] = {
        {7, {4, 3}},
        {16, {6, 5, 5}},  // four columns wanted, three allowed
        {5, {5}},
        {0, {}},
    };
    // The same list serves all cases, going from 16 words to 5 and then to none, so surplus
    // columns must disappear. The remainder goes to the front: 16 over three columns is 5 each
    // with one left, giving 6, 5, 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(list.ColumnSizes(c.words), c.columns);
        puzzle_test::TestLevel level(ListLevel(c.words));
        list.Setup(level.active);
        EXPECT_EQ(BuiltColumns(), c.columns);
        // One entry per word, not per letter.
        EXPECT_EQ(list.wordBoardCells.size(), static_cast<std::size_t>(c.words));
    }
}

TEST_F(ListFixture, CellsAreNumberedByWordAndLetterAndCoinWordsPayOnEveryLetter) {
    puzzle_test::TestLevel level(ListLevel(7));
    // On a list, completing the level does not remove its coins, unlike on the crossword grid.
    PlayerProfile::SetMaxLevel(level.data.GameLevelNumber);  // completed before: coins still show
    list.Setup(level.active);
    const auto& words = level.data.Words();
    for (std::size_t w = 0; w < words.size(); ++w) {
        const auto cells = list.GetWordGridCells(words[w]);
        ASSERT_EQ(cells.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // Row is the word's index in the level and not its place on screen, so a word in the
            // second column continues the count.
            EXPECT_EQ(cells[i]->Row, static_cast<int>(w));
            EXPECT_EQ(cells[i]->Col, i);
            EXPECT_EQ(cells[i]->letterText->GetText(), words[w].Word.substr(static_cast<std::size_t>(i), 1));
            EXPECT_EQ(cells[i]->HasCoin(), w == 0);
            EXPECT_EQ(cells[i]->myCellItem.Get() != nullptr, w == 0);
            EXPECT_EQ(cells[i]->CurrentState, State::Blank);
        }
    }
    PlayerProfile::SetCoins(10);
    list.ShowWord(words[0]);
    // Word 0 has a coin on each of its three letters, so 10 becomes 13.
    EXPECT_EQ(PlayerProfile::Coins(), 13);
    for (WordBoardCell* cell : list.GetWordGridCells(words[0])) EXPECT_EQ(cell->CurrentState, State::Found);
    // A word that is not in the level gives an empty list.
    EXPECT_TRUE(list.GetWordGridCells(WordData{}).empty());
}

TEST_F(ListFixture, NextLevelReusesThePooledCellsWithoutStaleCoins) {
    puzzle_test::TestLevel first(ListLevel(3));
    list.Setup(first.active);
    puzzle_test::TestLevel second(
        R"({"type":1,"letters":"ab","id":"two","words":[{"word":"ab"},{"word":"ba"}]})");
    list.Setup(second.active);
    // The first level takes 3 x 3 = 9 cells and the second 2 x 2 = 4, so ten instances cover both
    // if the first level's cells are returned.
    EXPECT_EQ(list.wordBoardCellPool->Instances().size(), 10u);
    for (const auto& word : second.data.Words())
        for (WordBoardCell* cell : list.GetWordGridCells(word)) {
            EXPECT_FALSE(cell->HasCoin());
            EXPECT_EQ(cell->myCellItem.Get(), nullptr);
        }
}

}  // namespace
}  // namespace Glyphor
