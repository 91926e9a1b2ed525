/*
 * Runs the seeded crossword search on small word lists and checks the board it keeps. Each run
 * goes through a fresh generator and comes back as an optional board, which is either compared
 * with a compact text description or examined cell by cell for the rules of a crossword.
 * Hand-worked boards cover the small cases, repeated runs cover reproducibility, and a digest over
 * many seeds pins the exact output. The search is expected to have finished when the seeded run
 * returns, so results are read at once.
 */
#include "game/content/GridBoardWorkerRuntime.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Md5.h"

namespace {

using Glyphor::Board;
using Glyphor::GridBoardWorkerRuntime;

// Widens byte by byte, which is correct for ASCII only; a multi-byte UTF-8 letter would become
// several units.
std::u16string U16(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}
std::string Ascii(const std::u16string& text) {
    return {text.begin(), text.end()};
}

// The tests fill this by position, as in {{"cat"}, "sun", 1.0f, 0}, so reordering the fields would
// silently change or break the cases.
struct Input {
    std::vector<std::string> words;
    std::string bonus;
    float ratio = 1.0f;
    int seed = 0;
    int maxBoards = 100;
};

std::optional<Board> Generate(const Input& input) {
    // A new generator for each call keeps one run from influencing the next, which the
    // reproducibility test depends on.
    GridBoardWorkerRuntime generator;
    for (const std::string& word : input.words) {
        generator.Words.push_back(U16(word));
    }
    generator.BonusWord = U16(input.bonus);
    generator.PreferredRatio = input.ratio;
    generator.MaxBoards = input.maxBoards;
    generator.RunWithSeed(input.seed);
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a board.
    EXPECT_TRUE(generator.Stopped());
    return generator.BestBoard;
}

// "3x3 cat H0,0 art V0,1": size, then each word with orientation and first cell.
std::string Describe(const Board& board) {
    std::string text = std::to_string(board.numRows) + "x" + std::to_string(board.numCols);
    for (const auto& word : board.boardWords) {
        text += " " + Ascii(word.word) + (word.isVertical ? " V" : " H") + std::to_string(word.rowIndex) +
                "," + std::to_string(word.colIndex);
    }
    return text;
}

struct Cell {
    int r;
    int c;
    // Orders cells by row, then column, so that they can be kept in a std::set.
    bool operator<(const Cell& o) const { return r != o.r ? r < o.r : c < o.c; }
};

std::vector<Cell> CellsOf(const Glyphor::BoardWord& word) {
    std::vector<Cell> cells;
    for (int i = 0; i < static_cast<int>(word.word.size()); ++i) {
        cells.push_back(word.isVertical ? Cell{word.rowIndex + i, word.colIndex}
                                        : Cell{word.rowIndex, word.colIndex + i});
    }
    return cells;
}

// Checks everything a player can see of a crossword: the words in order, a tight
// bounding box, a letter matrix that agrees with the words, runs of letters that
// are exactly the words (so nothing touches except at crossings), and one
// connected crossword apart from the bonus word, which nothing touches.
void ExpectSoundBoard(const Board& board, const Input& input) {
    // Adds the layout to each failure message below. A failed ASSERT leaves only this function,
    // and the calling test goes on.
    SCOPED_TRACE(Describe(board));
    std::vector<std::string> expectedWords;
    // The bonus word comes first in the board's word list, ahead of the others in input order.
    if (!input.bonus.empty()) {
        expectedWords.push_back(input.bonus);
    }
    expectedWords.insert(expectedWords.end(), input.words.begin(), input.words.end());
    std::vector<std::string> words;
    for (const auto& word : board.boardWords) {
        words.push_back(Ascii(word.word));
    }
    ASSERT_EQ(words, expectedWords);
    ASSERT_EQ(board.letters.size(), static_cast<size_t>(board.numRows));

    int maxRow = 0;
    int maxCol = 0;
    // The minimums start one above the largest valid index, so the first cell visited replaces
    // them.
    int minRow = board.numRows;
    int minCol = board.numCols;
    for (const auto& word : board.boardWords) {
        for (size_t i = 0; i < word.word.size(); ++i) {
            const Cell cell = CellsOf(word)[i];
            // The range check has to stop the function before the cell is used as an index into
            // the matrix.
            ASSERT_TRUE(cell.r >= 0 && cell.r < board.numRows && cell.c >= 0 && cell.c < board.numCols);
            ASSERT_EQ(board.letters[static_cast<size_t>(cell.r)].size(), static_cast<size_t>(board.numCols));
            EXPECT_EQ(board.letters[static_cast<size_t>(cell.r)][static_cast<size_t>(cell.c)], word.word[i]);
            minRow = std::min(minRow, cell.r);
            minCol = std::min(minCol, cell.c);
            maxRow = std::max(maxRow, cell.r);
            maxCol = std::max(maxCol, cell.c);
        }
    }
    // A tight box has a letter on all four edges; a spare empty row or column on any side fails
    // one of these four checks.
    EXPECT_EQ(minRow, 0);
    EXPECT_EQ(minCol, 0);
    EXPECT_EQ(maxRow, board.numRows - 1);
    EXPECT_EQ(maxCol, board.numCols - 1);

    // Every run of two or more letters is exactly one board word, and back.
    const auto letterAt = [&](int r, int c) {
        // Cells outside the board read as empty, so the scan below may look at index -1 and one
        // past the end without checks of its own.
        return r >= 0 && r < board.numRows && c >= 0 && c < board.numCols
                   ? board.letters[static_cast<size_t>(r)][static_cast<size_t>(c)]
                   : char16_t{0};
    };
    // Multisets keep duplicates, so a run or a word that occurs twice is also counted twice.
    std::multiset<std::string> runs;
    std::multiset<std::string> placed;
    for (int vertical = 0; vertical < 2; ++vertical) {
        // The outer index picks a line, a column when vertical and a row otherwise, and the inner
        // index walks along it.
        const int outer = vertical ? board.numCols : board.numRows;
        const int inner = vertical ? board.numRows : board.numCols;
        for (int o = 0; o < outer; ++o) {
            for (int i = 0; i < inner; ++i) {
                const auto at = [&](int k) { return vertical ? letterAt(k, o) : letterAt(o, k); };
                // A run starts at a letter with nothing before it. For cat at the start of a row,
                // only i = 0 passes, while 1 and 2 have a letter in front and are skipped.
                if (at(i) == 0 || at(i - 1) != 0) {
                    continue;
                }
                int end = i;
                std::u16string run;
                while (at(end) != 0) {
                    run += at(end++);
                }
                // A single letter is merely a cell of a word that runs the other way. The text
                // built here must have the same form as the one built for the placed words, or the
                // sets could never match.
                if (run.size() >= 2) {
                    runs.insert(Ascii(run) + (vertical ? " V" : " H") + std::to_string(vertical ? i : o) +
                                "," + std::to_string(vertical ? o : i));
                }
            }
        }
    }
    for (const auto& word : board.boardWords) {
        if (word.word.size() >= 2) {
            placed.insert(Ascii(word.word) + (word.isVertical ? " V" : " H") + std::to_string(word.rowIndex) +
                          "," + std::to_string(word.colIndex));
        }
    }
    // An extra entry in runs means that letters touch outside a crossing; an extra one in placed
    // means that a word is missing or merges into a longer run.
    EXPECT_EQ(runs, placed);

    const size_t first = input.bonus.empty() ? 0 : 1;
    if (first == 1) {
        const auto& bonus = board.boardWords[0];
        EXPECT_FALSE(bonus.isVertical);
        EXPECT_EQ(bonus.rowIndex, 0);
        EXPECT_EQ(bonus.colIndex, 0);
        const int length = static_cast<int>(bonus.word.size());
        for (size_t w = 1; w < board.boardWords.size(); ++w) {
            for (const Cell cell : CellsOf(board.boardWords[w])) {
                // A bonus word of length n fills columns 0 to n - 1 of row 0. Row 1 and column n
                // must stay empty too, corner included. For sun this bars rows 0 and 1 up to
                // column 3, so cat at H2,0 is allowed.
                EXPECT_FALSE(cell.r <= 1 && cell.c <= length) << "word touches the bonus word";
            }
        }
    }
    // Words other than the bonus word form one connected crossword.
    std::vector<std::set<Cell>> cells;
    for (size_t w = first; w < board.boardWords.size(); ++w) {
        const auto list = CellsOf(board.boardWords[w]);
        cells.emplace_back(list.begin(), list.end());
    }
    // The search for connected words starts from the first one, so there must be at least one word
    // besides the bonus word.
    std::set<size_t> reached{0};
    // Passes repeat until one adds nothing. A word can share a cell with one that is reached later
    // in the same pass, so a single pass may miss it.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t a = 0; a < cells.size(); ++a) {
            // Iterates over a copy because the body inserts into reached, and a range loop over
            // the set itself could run into the new entries.
            for (size_t b : std::set<size_t>(reached)) {
                if (!reached.count(a) && std::any_of(cells[a].begin(), cells[a].end(),
                                                     [&](const Cell& c) { return cells[b].count(c) > 0; })) {
                    reached.insert(a);
                    grew = true;
                }
            }
        }
    }
    EXPECT_EQ(reached.size(), cells.size()) << "crossword falls apart";
}

TEST(GridBoardWorkerRuntime, SmallBoardsFollowTheSeededSearch) {
    // Worked out by hand: cat/art give four 3x3 boards of equal value; the tie
    // list holds board 0 twice, and the fifth draw of the seed picks from it.
    struct Case {
        Input input;
        std::string board;
    };
    // In the first board cat runs down column 0 and art across row 1, so they share the a at (1,
    // 0). In the board for seed 3 they share the t at (2, 2) instead.
    const Case cases[] = {
        {{{"cat", "art"}, "", 1.0f, 0}, "3x3 cat V0,0 art H1,0"},
        {{{"cat", "art"}, "", 1.0f, 2}, "3x3 cat V0,0 art H1,0"},
        {{{"cat", "art"}, "", 1.0f, 1}, "3x3 cat H0,0 art V0,1"},
        {{{"cat", "art"}, "", 1.0f, 3}, "3x3 cat V0,2 art H2,0"},
        {{{"cat", "art"}, "", 1.0f, 6}, "3x3 cat H2,0 art V0,2"},
        // Without a preferred ratio the fifth draw picks among the four boards.
        {{{"cat", "art"}, "", 0.0f, 1}, "3x3 cat H0,0 art V0,1"},
        {{{"cat", "art"}, "", 0.0f, 5}, "3x3 cat V0,2 art H2,0"},
        {{{"cat", "art"}, "", 0.0f, 6}, "3x3 cat H2,0 art V0,2"},
        // One word: vertical and horizontal boards; the ratio prefers the wide one.
        {{{"word"}, "", 1.0f, 1}, "1x4 word H0,0"},
        {{{"word"}, "", 0.0f, 0}, "1x4 word H0,0"},
        {{{"word"}, "", 0.0f, 1}, "4x1 word V0,0"},
        // A bonus word with one other word: of the seven start cells only (2, 0)
        // horizontal gives a 3x3 board.
        {{{"cat"}, "sun", 1.0f, 0}, "3x3 sun H0,0 cat H2,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        const std::optional<Board> board = Generate(c.input);
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(board.has_value());
        EXPECT_EQ(Describe(*board), c.board);
        ExpectSoundBoard(*board, c.input);
    }
}

TEST(GridBoardWorkerRuntime, LetterMatrixHoldsTheWords) {
    const std::optional<Board> board = Generate({{"cat", "art"}, "", 1.0f, 1});
    ASSERT_TRUE(board.has_value());
    // A 0 marks an empty cell. The words share the a at (0, 1), so the matrix holds five letters
    // rather than six.
    const std::vector<std::vector<char16_t>> expected{{u'c', u'a', u't'}, {0, u'r', 0}, {0, u't', 0}};
    EXPECT_EQ(board->letters, expected);
}

TEST(GridBoardWorkerRuntime, NoBoardWhenTheWordsCannotAllCross) {
    // No letter of dog occurs in cat or act, so it can never cross them, and a single word that
    // cannot be attached rules out the whole board. A bonus word does not help, since nothing may
    // touch it, and a bonus word alone gives no board either.
    const Input cases[] = {
        {{"cat", "dog"}, ""},
        {{"cat", "act", "dog"}, ""},
        {{}, "planet"},
        {{"cat", "dog"}, "sun"},
    };
    for (const Input& input : cases) {
        EXPECT_FALSE(Generate(input).has_value()) << input.bonus << " " << input.words.size();
    }
}

TEST(GridBoardWorkerRuntime, NoWordsAtAllIsReportedAndGivesNoBoard) {
    // The capture has to exist before the run, or the warning would be missed.
    engine::LogCapture log;
    EXPECT_FALSE(Generate({{}, ""}).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No words to place"));
}

// The lists share many letters, so their words can cross in several ways. Seeds are left at the
// default here and set by the test that loops over them.
const Input kLines[] = {
    {{"tea", "eat", "ate", "tee"}, ""},
    {{"stone", "notes", "tone", "one", "nest", "set"}, ""},
    {{"garden", "danger", "range", "anger", "dear", "read", "grand", "drag"}, ""},
    {{"level", "eve", "vee", "eel", "lee"}, ""},
    {{"plan", "lane", "neat", "ant"}, "planet"},
    {{"sea", "ease", "see"}, "tease"},
    {{"abcda", "xay"}, "", 0.0f},
};

TEST(GridBoardWorkerRuntime, BoardsAreSoundAndReproducible) {
    for (const Input& line : kLines) {
        std::set<std::string> distinct;
        for (int seed = 0; seed < 12; ++seed) {
            Input input = line;
            input.seed = seed;
            // The same input is run twice with one seed, and both the word positions and the
            // letters must come out the same.
            const std::optional<Board> first = Generate(input);
            const std::optional<Board> second = Generate(input);
            ASSERT_TRUE(first.has_value()) << line.words[0] << " seed " << seed;
            ASSERT_TRUE(second.has_value());
            EXPECT_EQ(Describe(*first), Describe(*second));
            EXPECT_EQ(first->letters, second->letters);
            ExpectSoundBoard(*first, input);
            distinct.insert(Describe(*first));
        }
        // At least two of the twelve seeds must lead to different boards, otherwise the seed would
        // have no visible effect.
        EXPECT_GT(distinct.size(), 1u) << "seed never changes the board of " << line.words[0];
    }
}

// The only shared letter is a, which stands at positions 0 and 4 of abcda. A search that tried
// just the first match would never produce offset 4.
TEST(GridBoardWorkerRuntime, RepeatedLetterCrossesAtEitherOccurrence) {
    std::set<int> crossings;
    for (int seed = 0; seed < 40; ++seed) {
        const std::optional<Board> board = Generate({{"abcda", "xay"}, "", 0.0f, seed});
        ASSERT_TRUE(board.has_value());
        const auto& base = board->boardWords[0];
        const auto& other = board->boardWords[1];
        // Gives the position of the crossing within abcda. The other word is perpendicular, so its
        // fixed row or column is where it cuts the base word. For abcda V0,1 and xay H4,0 this is
        // 4 - 0 = 4.
        crossings.insert(base.isVertical ? other.rowIndex - base.rowIndex : other.colIndex - base.colIndex);
    }
    EXPECT_EQ(crossings, (std::set<int>{0, 4}));
}

// Level ids hash these boards: any change to the search, its draws or its
// tie-breaks shows up here first.
TEST(GridBoardWorkerRuntime, TypicalLinesKeepTheirBoards) {
    // These lists serve both the readable cases and the digest, so editing a word changes both
    // expectations.
    const std::vector<std::string> stone{"stone", "notes", "tone", "one", "nest"};
    const std::vector<std::string> garden{"garden", "danger", "range", "anger",
                                          "dear",   "read",   "grand", "drag"};
    const std::vector<std::string> planet{"plan", "lane", "neat", "ant"};
    const std::vector<std::string> mother{"mother", "other", "throe", "term", "home", "more", "hot"};
    struct Case {
        Input input;
        std::string board;
    };
    const Case cases[] = {
        {{stone, "", 1.0f, 0}, "6x6 stone H3,1 notes V0,5 tone V2,3 one H1,0 nest V1,1"},
        {{stone, "", 1.0f, 1}, "5x8 stone V0,4 notes H0,0 tone H1,4 one H4,2 nest V0,0"},
        {{garden, "", 1.0f, 0},
         "9x9 garden V3,4 danger H1,1 range H7,0 anger H5,0 dear V0,5 read V0,8 grand H3,4 drag H6,4"},
        {{planet, "planet", 1.0f, 0}, "6x6 planet H0,0 plan V2,1 lane H3,1 neat V2,4 ant H5,0"},
        {{planet, "planet", 1.0f, 1}, "6x6 planet H0,0 plan V2,2 lane H3,2 neat V2,5 ant H5,1"},
        {{mother, "", 1.0f, 1},
         "7x8 mother V1,3 other H2,3 throe H6,1 term H1,0 home H4,3 more V0,7 hot H3,1"},
    };
    for (const Case& c : cases) {
        const std::optional<Board> board = Generate(c.input);
        ASSERT_TRUE(board.has_value());
        EXPECT_EQ(Describe(*board), c.board);
    }

    std::string all;
    // The digest covers 4 lists times 50 seeds, 200 lines in all. Both the order of the lists and
    // that of the seeds are part of it.
    for (const auto* words : {&stone, &garden, &planet, &mother}) {
        for (int seed = 0; seed < 50; ++seed) {
            const std::optional<Board> board =
                Generate({*words, words == &planet ? "planet" : "", 1.0f, seed});
            // A seed without a board still adds a line, so a change from a board to no board
            // alters the digest as well.
            all += (board ? Describe(*board) : "none") + "\n";
        }
    }
    // A mismatch tells only that some board changed. The cases above show concrete layouts and are
    // the better place to start looking.
    EXPECT_EQ(engine::Md5Hex(all), "e2c13cb9a8aca5751ddf11a16663b5f3");
}

}  // namespace
