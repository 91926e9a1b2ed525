/*
 * Implements a letter grid that can grow on all four sides while a search writes letters and takes
 * them back. Storage is one row-major vector with a border ring, so inserting a row or column must
 * keep that ring, the counts and the origin in step. PlaceLetter grows the grid and records what
 * it wrote, ClearPlacedLetters undoes those records from the end, and the two run tests measure
 * the free space around a cell without changing anything.
 */
#include "game/content/GridBoardGrid.h"

namespace Glyphor {

// The grid starts as one cell, which with its border ring takes 3 x 3 = 9 storage cells.
GridBoardGrid::GridBoardGrid() : cells(9) {}

// Inserts one storage row just inside the top or bottom border. With one row and one column the
// stride is 3, so a row added at the end goes in at index 2 * 3 = 6, before the old bottom border.
void GridBoardGrid::AddRow(bool insertAtBeginning) {
    const auto stride = static_cast<std::size_t>(numCols + 2);
    const std::size_t row = insertAtBeginning ? 1 : static_cast<std::size_t>(numRows + 1);
    cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(row * stride), stride, Cell{});
    if (insertAtBeginning) {
        // Existing rows moved down by one, so the origin moves too and the recorded offsets still
        // name the same cells.
        ++rowOrigin;
    }
    ++numRows;
}

// A wider row changes the stride of the whole vector, so the cells are copied into a new one. With
// one column, adding at the end gives at = 2: storage columns 0 and 1 stay, 2 moves to 3, and the
// new column 2 keeps its empty default.
void GridBoardGrid::AddCol(bool insertAtBeginning) {
    const auto oldStride = static_cast<std::size_t>(numCols + 2);
    const std::size_t newStride = oldStride + 1;
    // The new column goes after the left border or before the right one.
    const std::size_t at = insertAtBeginning ? 1 : oldStride - 1;
    std::vector<Cell> grown(static_cast<std::size_t>(numRows + 2) * newStride);
    for (std::size_t r = 0; r < static_cast<std::size_t>(numRows + 2); ++r) {
        for (std::size_t c = 0; c < oldStride; ++c) {
            grown[r * newStride + (c < at ? c : c + 1)] = cells[r * oldStride + c];
        }
    }
    cells.swap(grown);
    if (insertAtBeginning) {
        ++colOrigin;
    }
    ++numCols;
}

// Growth is only towards the end, so r and c must not be negative; callers add leading rows or
// columns first.
int32_t GridBoardGrid::PlaceLetter(char16_t letter, int32_t r, int32_t c) {
    while (r >= numRows) {
        AddRow(false);
    }
    while (c >= numCols) {
        AddCol(false);
    }
    // Taken after the growth above, which may reallocate the cells.
    Cell& cell = At(r, c);
    // The held letter is not compared. A shared cell is not recorded, so undoing the later word
    // leaves the earlier word's letter in place.
    if (cell.letter != 0) {
        return 0;
    }
    cell.letter = letter;
    placedLetters.push_back({r - rowOrigin, c - colOrigin});
    return 1;
}

// n must not exceed the number of recorded cells. Rows and columns added for those letters stay.
void GridBoardGrid::ClearPlacedLetters(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const Offsets offsets = placedLetters.back();
        placedLetters.pop_back();
        Cell& cell = At(rowOrigin + offsets.row, colOrigin + offsets.col);
        cell.canPlaceLetter = true;
        cell.letter = 0;
    }
}

bool GridBoardGrid::IsPartOfVerticalWord(int32_t r, int32_t c) const {
    return LetterAt(r - 1, c) != 0 || LetterAt(r + 1, c) != 0;
}

bool GridBoardGrid::IsPartOfHorizontalWord(int32_t r, int32_t c) const {
    return LetterAt(r, c - 1) != 0 || LetterAt(r, c + 1) != 0;
}

bool GridBoardGrid::CanPlaceAnyWordVertically(int32_t r, int32_t c, int32_t& startLimit,
                                              int32_t& endLimit) const {
    // A cell is usable when a word may pass through it without touching another.
    const auto usable = [this, c](int32_t row, int32_t step) {
        // The neighbours on both sides must be empty, and so must the next cell along the run,
        // since a word ending here would otherwise join that letter. With a letter at r - 3, r - 1
        // is usable but r - 2 is not, so startLimit is 1.
        return Inside(row, c) && At(row, c).canPlaceLetter && At(row, c).letter == 0 &&
               LetterAt(row, c - 1) == 0 && LetterAt(row, c + 1) == 0 && LetterAt(row + step, c) == 0;
    };
    startLimit = -1;
    endLimit = -1;
    if (r >= 1) {
        for (int32_t k = 1;; ++k) {
            if (!usable(r - k, -1)) {
                startLimit = k - 1;
                break;
            }
            if (r - k == 0) {
                break;
            }
        }
    }
    for (int32_t i = 1; r + i < NumRows(); ++i) {
        if (!usable(r + i, 1)) {
            endLimit = i - 1;
            return !(startLimit != -1 && startLimit == endLimit);
        }
    }
    return true;
}

bool GridBoardGrid::CanPlaceAnyWordHorizontally(int32_t r, int32_t c, int32_t& startLimit,
                                                int32_t& endLimit) const {
    const auto usable = [this, r](int32_t col, int32_t step) {
        return Inside(r, col) && At(r, col).canPlaceLetter && At(r, col).letter == 0 &&
               LetterAt(r - 1, col) == 0 && LetterAt(r + 1, col) == 0 && LetterAt(r, col + step) == 0;
    };
    startLimit = -1;
    endLimit = -1;
    if (c >= 1) {
        for (int32_t k = 1;; ++k) {
            if (!usable(c - k, -1)) {
                startLimit = k - 1;
                break;
            }
            if (c - k == 0) {
                break;
            }
        }
    }
    for (int32_t i = 1; c + i < NumCols(); ++i) {
        if (!usable(c + i, 1)) {
            endLimit = i - 1;
            return !(startLimit != -1 && startLimit == endLimit);
        }
    }
    return true;
}

}  // namespace Glyphor
