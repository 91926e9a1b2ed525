/*
 * Exercises the rules of a board without a scene: judging traced words, filling the grid, and
 * choosing and revealing hints. Each test builds a Board from level JSON, calls its rules, and
 * then reads the effects both from the returned outcome and from the saved progress the rules
 * write to.
 */
#include "game/puzzle/BoardProgress.h"

#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/content/WordData.h"
#include "tests/game/puzzle/PuzzleFixture.h"

namespace {

using Glyphor::BoardProgress;
using Glyphor::LevelData;
using Glyphor::LevelSaveData;
using Glyphor::WordVerdict;
using puzzle_test::LevelJson;

// Ties a level, its progress and the rules that work on both. Members are initialized in the order
// they are declared, so level must stay ahead of progress, and both ahead of rules.
struct Board {
    explicit Board(const std::string& json) : level(json), progress(level), rules(level, progress) {}
    LevelData level;
    LevelSaveData progress;
    BoardProgress rules;

    // Gives one string for each grid row, with '#' for a cell holding 0 and a space for a blank
    // one. The cast to char suits only plain ASCII letters.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : progress.characterGrid) {
            std::string text;
            for (char16_t c : row) text += c == 0 ? '#' : static_cast<char>(c);
            rows.push_back(text);
        }
        return rows;
    }
};

TEST(BoardProgressTest, JudgesInOrderAndFillsTheGridWithCrossingWords) {
    Board board(puzzle_test::CrossLevel());
    // Entries are lower case and without accents, which is why "CAFÉ" has to be folded to match
    // "cafe".
    const std::unordered_set<std::string> dictionary = {"ta", "tan", "cafe"};
    struct Step {
        std::string word;
        WordVerdict verdict;
        std::vector<std::string> crossing;
        std::vector<std::string> grid;
    };
    // Steps build on each other, so their order matters. TO fills the left column and AN the right
    // one, which completes TA across the top row. TA is then reported as a crossing word and
    // counts as already found when it is traced.
    const Step steps[] = {
        {"TAN", WordVerdict::ExtraWord, {}, {"  ", "  "}},
        {"TAN", WordVerdict::AlreadyFound, {}, {"  ", "  "}},
        {"tan", WordVerdict::AlreadyFound, {}, {"  ", "  "}},  // the same word in the case it is recorded in
        {"TO", WordVerdict::BoardWord, {}, {"T ", "O "}},   // a board word that is also a dictionary word
        {"NOPE", WordVerdict::Invalid, {}, {"T ", "O "}},
        {"CAFÉ", WordVerdict::ExtraWord, {}, {"T ", "O "}},  // traced accents fold like the dictionary
        {"AN", WordVerdict::BoardWord, {"TA"}, {"TA", "ON"}},
        {"TA", WordVerdict::AlreadyFound, {}, {"TA", "ON"}},
    };
    for (const Step& step : steps) {
        const auto outcome = board.rules.Judge(step.word, &dictionary);
        EXPECT_EQ(outcome.verdict, step.verdict) << step.word;
        std::vector<std::string> crossing;
        for (const auto* word : outcome.crossingWords) crossing.push_back(word->Word);
        EXPECT_EQ(crossing, step.crossing) << step.word;
        EXPECT_EQ(board.Rows(), step.grid) << step.word;
    }
    EXPECT_TRUE(board.rules.IsBoardComplete());
    // Board words and extra words share foundWords in the order they were recorded, with the
    // crossing TA right after AN. Extra words are also listed on their own, and repeated attempts
    // add nothing.
    EXPECT_EQ(board.progress.foundWords, (std::vector<std::string>{"TAN", "TO", "CAFÉ", "AN", "TA"}));
    EXPECT_EQ(board.progress.foundExtraWords, (std::vector<std::string>{"TAN", "CAFÉ"}));
}

TEST(BoardProgressTest, WithoutADictionaryEveryOtherWordIsInvalid) {
    Board board(puzzle_test::CrossLevel());
    // The same word is an extra word when a dictionary is given. Without one it is rejected and
    // not recorded.
    EXPECT_EQ(board.rules.Judge("TAN", nullptr).verdict, WordVerdict::Invalid);
    EXPECT_TRUE(board.progress.foundWords.empty());
}

TEST(BoardProgressTest, AListLevelNeverTouchesAGrid) {
    Board board(puzzle_test::ListLevel());
    EXPECT_EQ(board.rules.Judge("SUN", nullptr).verdict, WordVerdict::BoardWord);
    EXPECT_TRUE(board.progress.characterGrid.empty());
    EXPECT_FALSE(board.rules.IsBoardComplete());
}

TEST(BoardProgressTest, HintIndexSkipsHintedLettersAndShownCells) {
    // 3 x 4 grid: CAT across row 0, ARTS down column 1 sharing the A.
    Board board(LevelJson("g", 0, "catrs", 4, 3, {{"CAT", false, 0, 0}, {"ARTS", true, 0, 1}}));
    EXPECT_EQ(board.rules.GetHintIndex(board.level.Words()[1]), 0);
    board.rules.Judge("CAT", nullptr);
    EXPECT_EQ(board.rules.GetHintIndex(board.level.Words()[0]), -1);  // found
    EXPECT_EQ(board.rules.GetHintIndex(board.level.Words()[1]), 1);   // A shown by CAT
    // ARTS runs down column 1, so index 1 is the R in row 1. Letters 0 and 1 now show, which moves
    // the hint to 2 and leaves the cells for T and S, given as row and column.
    const auto reveal = board.rules.RevealLetter(board.level.Words()[1], 1);
    EXPECT_FALSE(reveal.wordFound);
    EXPECT_EQ(board.rules.GetHintIndex(board.level.Words()[1]), 2);
    EXPECT_EQ(board.rules.BlankCells(), (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}}));
}

TEST(BoardProgressTest, TheSmallestHintIndexWinsAndTheEarlierWordBreaksTies) {
    // Both words start at index 0, so the earlier one, ABC, wins the tie. Revealing its first
    // letter moves it to index 1, and DCBA is then the smallest with 0.
    Board board(LevelJson("l", 1, "abcd", 0, 0, {{"ABC"}, {"DCBA"}}));
    auto hint = board.rules.ChooseHint();
    EXPECT_EQ(hint.word->Word, "ABC");
    EXPECT_EQ(hint.letterIndex, 0);
    board.rules.RevealLetter(*hint.word, 0);
    hint = board.rules.ChooseHint();
    EXPECT_EQ(hint.word->Word, "DCBA");
    EXPECT_EQ(hint.letterIndex, 0);
}

TEST(BoardProgressTest, AListWordHintedThroughIsFoundAndLeavesTheCandidates) {
    Board board(LevelJson("l", 1, "abn", 0, 0, {{"AB"}, {"NAB"}}));
    const auto& ab = board.level.Words()[0];
    // Letters are revealed back to front to show that the order is free. Each candidate lists the
    // indexes still unhinted: only 0 for AB, and all three for NAB.
    EXPECT_FALSE(board.rules.RevealLetter(ab, 1).wordFound);
    const auto candidates = board.rules.ListHintCandidates();
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].second, std::vector<int>{0});
    EXPECT_EQ(candidates[1].second, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(board.rules.RevealLetter(ab, 0).wordFound);
    EXPECT_EQ(board.rules.ListHintCandidates().size(), 1u);
    EXPECT_EQ(board.rules.GetHintIndex(ab), -1);
}

TEST(BoardProgressTest, ARecordThatDoesNotFitItsLevelIsNeverWrittenOutside) {
    Board board(puzzle_test::CrossLevel());
    board.progress.characterGrid = {{u' '}};  // one cell of a 2 x 2 board
    const auto outcome = board.rules.Judge("AN", nullptr);
    EXPECT_EQ(outcome.verdict, WordVerdict::BoardWord);
    // N of AN belongs in this cell, which the short record lacks. The word still counts, and
    // reading outside the record gives 0.
    EXPECT_EQ(board.rules.CellAt(1, 1), u'\0');
}

}  // namespace
