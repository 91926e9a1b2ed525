/*
 * Tests a letter grid that can grow on any side, and its measure of how far a word could run
 * through a cell. Drawn grids check the limits case by case, growth tests check that cells keep
 * their letters as their coordinates shift, and a random test compares the grid with a slow
 * reading of single cells. Letters and reserved cells go in through PlaceLetter and Reserve, and
 * the newest letters come off first. Coordinates passed in are current ones, while the list of
 * placed letters keeps those from the time of placing.
 */
#include "game/content/GridBoardGrid.h"

#include <gtest/gtest.h>

#include <random>

#include <string>
#include <vector>

namespace {

using Glyphor::GridBoardGrid;

// A grid drawn as rows of text: a letter is a placed letter, '.' an empty cell,
// '#' a cell reserved (not placeable). `transpose` swaps rows and columns.
GridBoardGrid Build(const std::vector<std::string>& rows, bool transpose) {
    GridBoardGrid grid;
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, so the rows must be equally long and there must be at least
    // one.
    const int width = static_cast<int>(rows[0].size());
    const int numRows = transpose ? width : height;
    const int numCols = transpose ? height : width;
    while (grid.NumRows() < numRows) {
        // Rows and columns are added at the end, so a drawn position keeps its index.
        grid.AddRow(false);
    }
    while (grid.NumCols() < numCols) {
        grid.AddCol(false);
    }
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const int gr = transpose ? c : r;
            const int gc = transpose ? r : c;
            if (ch == '#') {
                grid.Reserve(gr, gc);
            } else if (ch != '.') {
                grid.PlaceLetter(static_cast<char16_t>(ch), gr, gc);
            }
        }
    }
    return grid;
}

TEST(GridBoardGrid, FreeRunLimitsThroughACell) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;  // drawn for the vertical test
        int r;
        int c;
        bool fits;
        // A limit is the number of free cells on that side before the run is stopped, or -1 if it
        // reaches the edge.
        int startLimit;
        int endLimit;
    };
    // A cell stops the run if it is reserved or filled, has a letter beside it, or has a letter
    // just beyond it. With b at row 0 and a at row 4, rows 3 and 2 are free but row 1 touches b,
    // so the limit is 2. A reserved cell needs no such gap: the run may go right up to it.
    const Case cases[] = {
        {"open to both edges", {"..", "a.", "..", ".."}, 1, 0, true, -1, -1},
        {"top row scans only down", {"a.", "..", ".."}, 0, 0, true, -1, -1},
        {"letter two above", {"b", ".", "a", ".", "."}, 2, 0, true, 0, -1},
        {"no room either way", {"b", ".", "a", ".", "c"}, 2, 0, false, 0, 0},
        {"equal set limits refuse", {"b", ".", ".", ".", "a", ".", ".", ".", "c"}, 4, 0, false, 2, 2},
        {"unequal limits pass", {"b", ".", ".", ".", "a", ".", ".", "c"}, 4, 0, true, 2, 1},
        {"diagonal neighbour below", {"..", "a.", ".b", ".."}, 1, 0, true, -1, 0},
        {"side neighbour above", {".b", "..", "a.", ".."}, 2, 0, true, 1, -1},
        {"reserved cell above", {"#", "a", "."}, 1, 0, true, 0, -1},
        {"reserved cell below stops the run", {".", "a", ".", "#"}, 1, 0, true, -1, 1},
    };
    for (const Case& c : cases) {
        for (const bool vertical : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (vertical ? " (vertical)" : " (horizontal)"));
            const GridBoardGrid grid = Build(c.rows, !vertical);
            // No row expects 7, so an output left unwritten shows up.
            int startLimit = 7;
            int endLimit = 7;
            const bool fits = vertical ? grid.CanPlaceAnyWordVertically(c.r, c.c, startLimit, endLimit)
                                       : grid.CanPlaceAnyWordHorizontally(c.c, c.r, startLimit, endLimit);
            EXPECT_EQ(fits, c.fits);
            if (c.fits || c.startLimit == c.endLimit) {
                EXPECT_EQ(startLimit, c.startLimit);
                EXPECT_EQ(endLimit, c.endLimit);
            }
        }
    }
}

TEST(GridBoardGrid, CellsKeepTheirIdentityWhenTheGridGrowsBeforeThem) {
    GridBoardGrid grid;
    // The result is 1 for a letter placed and 0 for a cell already taken.
    EXPECT_EQ(grid.PlaceLetter(u'a', 0, 0), 1);
    EXPECT_EQ(grid.PlaceLetter(u'b', 0, 2), 1);  // grows two columns at the end
    EXPECT_EQ(grid.PlaceLetter(u'x', 0, 0), 0);  // occupied: nothing changes
    grid.AddRow(true);
    grid.AddCol(true);
    EXPECT_EQ(grid.NumRows(), 2);
    EXPECT_EQ(grid.NumCols(), 4);
    // One row and one column were added in front, so a moves from 0,0 to 1,1 and b from 0,2 to
    // 1,3. Reading outside the grid gives 0.
    EXPECT_EQ(grid.LetterAt(1, 1), u'a');
    EXPECT_EQ(grid.LetterAt(1, 3), u'b');
    EXPECT_EQ(grid.LetterAt(1, 4), 0);
    EXPECT_EQ(grid.LetterAt(-1, 0), 0);

    grid.Reserve(1, 3);
    grid.ClearPlacedLetters(1);  // newest first: b, found through its offsets
    EXPECT_EQ(grid.LetterAt(1, 3), 0);
    // The reservation made while b stood here does not outlast the letter.
    EXPECT_TRUE(grid.At(1, 3).canPlaceLetter);
    EXPECT_EQ(grid.LetterAt(1, 1), u'a');
    ASSERT_EQ(grid.PlacedLetters().size(), 1u);
    // Still the position at placing, although a now stands at 1,1.
    EXPECT_EQ(grid.PlacedLetters()[0].row, 0);
    EXPECT_EQ(grid.PlacedLetters()[0].col, 0);
}

// Growth well past the spare storage on every side moves the cells: each keeps its letter, its
// identity and its place on the stack of placed letters.
TEST(GridBoardGrid, GrowthOnEverySideKeepsEveryCell) {
    GridBoardGrid grid;
    EXPECT_EQ(grid.PlaceLetter(u'a', 0, 0), 1);
    for (int i = 0; i < 60; ++i) {
        grid.AddRow(true);
        grid.AddCol(true);
    }
    // The 60 rows and columns added in front put a at 60,60. Reaching 130,140 then takes 131 rows
    // and 141 columns.
    EXPECT_EQ(grid.PlaceLetter(u'b', 60 + 70, 60 + 80), 1);  // grows 70 rows and 80 columns at the end
    EXPECT_EQ(grid.NumRows(), 131);
    EXPECT_EQ(grid.NumCols(), 141);
    EXPECT_EQ(grid.LetterAt(60, 60), u'a');
    EXPECT_EQ(grid.LetterAt(130, 140), u'b');
    EXPECT_EQ(grid.LetterAt(131, 140), 0);
    EXPECT_EQ(grid.LetterAt(0, -1), 0);
    // Another 40 rows in front move a to row 100 and b from row 130 to 170.
    for (int i = 0; i < 40; ++i) grid.AddRow(true);
    EXPECT_EQ(grid.LetterAt(100, 60), u'a');
    EXPECT_FALSE(grid.IsPartOfVerticalWord(100, 60));
    EXPECT_EQ(grid.PlaceLetter(u'c', 101, 60), 1);
    // A letter directly below is enough to make a part of a vertical word; alone it was not.
    EXPECT_TRUE(grid.IsPartOfVerticalWord(100, 60));

    grid.ClearPlacedLetters(2);  // c and b, found where they now are
    EXPECT_EQ(grid.LetterAt(101, 60), 0);
    EXPECT_EQ(grid.LetterAt(170, 140), 0);
    EXPECT_EQ(grid.LetterAt(100, 60), u'a');
    ASSERT_EQ(grid.PlacedLetters().size(), 1u);
    EXPECT_EQ(grid.PlacedLetters()[0].row, 0);
    EXPECT_EQ(grid.PlacedLetters()[0].col, 0);
    int startLimit = 0;
    int endLimit = 0;
    // With b and c gone nothing is left in the way, so both runs reach the edge.
    EXPECT_TRUE(grid.CanPlaceAnyWordVertically(100, 60, startLimit, endLimit));
    EXPECT_EQ(startLimit, -1);
    EXPECT_EQ(endLimit, -1);
}

// The free-run test read cell by cell from the letters and reserved cells the grid shows.
bool NaiveFreeRun(const GridBoardGrid& grid, int r, int c, bool vertical, int& startLimit, int& endLimit) {
    // Along follows the run and across is at right angles to it, so one body serves both
    // directions.
    const auto letter = [&](int along, int across) {
        return vertical ? grid.LetterAt(along, across) : grid.LetterAt(across, along);
    };
    const auto usable = [&](int along, int across, int step) {
        const bool placeable = vertical ? grid.At(along, across).canPlaceLetter : grid.At(across, along).canPlaceLetter;
        // Neighbours may lie outside the grid, where the letter reads as 0; the cell itself stays
        // inside because the loops below stop at the edges.
        return placeable && letter(along, across) == 0 && letter(along, across - 1) == 0 &&
               letter(along, across + 1) == 0 && letter(along + step, across) == 0;
    };
    const int pos = vertical ? r : c;
    const int across = vertical ? c : r;
    const int count = vertical ? grid.NumRows() : grid.NumCols();
    startLimit = -1;
    endLimit = -1;
    for (int k = 1; k <= pos; ++k) {
        if (!usable(pos - k, across, -1)) {
            // The cell at distance k is the first that cannot be used, so k - 1 are free.
            startLimit = k - 1;
            break;
        }
    }
    for (int i = 1; pos + i < count; ++i) {
        if (!usable(pos + i, across, 1)) {
            endLimit = i - 1;
            break;
        }
    }
    // A start limit of -1 passes even when the end limit is -1 too, since both sides are then
    // open.
    return !(startLimit != -1 && startLimit == endLimit);
}

// Random letters and reserved cells, in grids small enough for the grid's bit sets and in ones
// grown past them: the limits through every letter match the cell-by-cell reading, also after
// letters are taken off again.
TEST(GridBoardGrid, FreeRunMatchesACellByCellReading) {
    // A fixed seed, so a failing grid comes up again on the next run.
    std::mt19937 random(7);
    for (const int size : {6, 20, 40, 70}) {
        for (int round = 0; round < 30; ++round) {
            GridBoardGrid grid;
            for (int i = 0; i < size; ++i) {
                grid.AddRow(random() % 2 == 0);
                grid.AddCol(random() % 2 == 0);
            }
            // Stays below size, and at least that many rows and columns were added, so the
            // placements here do not grow the grid.
            const auto cell = [&] { return static_cast<int>(random() % static_cast<unsigned>(size)); };
            for (int i = 0; i < size / 4; ++i) grid.Reserve(cell(), cell());
            const int letters = size * size / 6;
            // Some picks hit a filled cell and place nothing, so the count is an upper bound: at
            // most 6 letters for size 6 and 816 for size 70.
            for (int i = 0; i < letters; ++i) grid.PlaceLetter(static_cast<char16_t>(u'a' + i % 26), cell(), cell());
            // Takes off the newest third, so that traces left behind by removed letters would show
            // as a mismatch.
            grid.ClearPlacedLetters(static_cast<int32_t>(grid.PlacedLetters().size() / 3));
            for (int r = 0; r < grid.NumRows(); ++r) {
                for (int c = 0; c < grid.NumCols(); ++c) {
                    if (grid.LetterAt(r, c) == 0) continue;
                    for (const bool vertical : {true, false}) {
                        int start = 7, end = 7, naiveStart = 7, naiveEnd = 7;
                        const bool fits = vertical ? grid.CanPlaceAnyWordVertically(r, c, start, end)
                                                   : grid.CanPlaceAnyWordHorizontally(r, c, start, end);
                        // The naive call fills in its limits here, so this check must come before
                        // the two that compare them.
                        ASSERT_EQ(fits, NaiveFreeRun(grid, r, c, vertical, naiveStart, naiveEnd))
                            << size << " " << round << " " << r << "," << c << " " << vertical;
                        ASSERT_EQ(start, naiveStart);
                        ASSERT_EQ(end, naiveEnd);
                    }
                }
            }
        }
    }
}

}  // namespace
