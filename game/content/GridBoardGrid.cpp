/*
 * Grows the board generator's grid inside larger storage. Adding a row or column usually just
 * moves a border into spare cells; when a side has at most one spare line left, Reallocate copies
 * the grid into bigger storage, then recomputes the placed cells' indices and the bit sets.
 */
#include "game/content/GridBoardGrid.h"

#include <algorithm>

namespace Glyphor {

namespace {

// Spare cells on each side of a fresh grid: enough for a typical level's
// whole search, so most runs never move their cells.
constexpr int32_t kInitialSpare = 12;

}  // namespace

// The grid starts as one cell, so the first storage is 12 + 1 + 12 = 25 cells each way, small
// enough for the bit sets.
GridBoardGrid::GridBoardGrid() { Reallocate(kInitialSpare, kInitialSpare, kInitialSpare, kInitialSpare); }

// Index depends on stride, top and left, so these keep their old values until the cells are
// copied. They must be switched before placedCells and the bit sets are rebuilt, which need the
// new layout.
void GridBoardGrid::Reallocate(int32_t spareTop, int32_t spareBottom, int32_t spareLeft, int32_t spareRight) {
    const int32_t newRows = spareTop + numRows + spareBottom;
    const auto newStride = static_cast<std::size_t>(spareLeft + numCols + spareRight);
    std::vector<Cell> grown(static_cast<std::size_t>(newRows) * newStride);
    if (!cells.empty()) {
        for (int32_t r = 0; r < numRows; ++r) {
            const auto from = cells.begin() + static_cast<std::ptrdiff_t>(Index(r, 0));
            std::copy(from, from + numCols,
                      grown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(spareTop + r) * newStride +
                                                                  static_cast<std::size_t>(spareLeft)));
        }
    }
    cells.swap(grown);
    stride = newStride;
    storageRows = newRows;
    top = spareTop;
    left = spareLeft;
    for (std::size_t k = 0; k < placedLetters.size(); ++k) {
        placedCells[k] = Index(rowOrigin + placedLetters[k].row, colOrigin + placedLetters[k].col);
    }
    RebuildBits();
}

void GridBoardGrid::RebuildBits() {
    // Each storage line is one 64-bit word, hence the limit of 64. Beyond it the sets are left as
    // they were, and the free-run tests read the cells instead.
    small = storageRows <= 64 && stride <= 64;
    if (!small) {
        return;
    }
    rowLetters.assign(static_cast<std::size_t>(storageRows), 0);
    rowReserved.assign(static_cast<std::size_t>(storageRows), 0);
    colLetters.assign(stride, 0);
    colReserved.assign(stride, 0);
    // Cells outside the grid are always empty and placeable.
    for (int32_t r = 0; r < numRows; ++r) {
        for (int32_t c = 0; c < numCols; ++c) {
            const Cell& cell = cells[Index(r, c)];
            if (cell.letter != 0) MarkLetter(top + r, left + c, true);
            if (!cell.canPlaceLetter) MarkReserved(top + r, left + c, true);
        }
    }
}

void GridBoardGrid::AddRow(bool insertAtBeginning) {
    if (insertAtBeginning) {
        // At least one spare row must remain, since neighbour tests read just outside the grid.
        // From a fresh grid, eleven insertions take top from 12 to 1; the twelfth reallocates with
        // 12 + 12 = 24 spare rows above, leaving 23.
        if (top <= 1) {
            const int32_t bottom = storageRows - top - numRows;
            Reallocate(numRows + kInitialSpare, bottom, left, static_cast<int32_t>(stride) - left - numCols);
        }
        --top;
        // Existing rows now have numbers one higher, so the origin moves along and their offsets
        // stay the same. No cell moves in storage here, which keeps placedCells valid.
        ++rowOrigin;
    } else if (storageRows - top - numRows <= 1) {
        Reallocate(top, numRows + kInitialSpare, left, static_cast<int32_t>(stride) - left - numCols);
    }
    ++numRows;
}

void GridBoardGrid::AddCol(bool insertAtBeginning) {
    const int32_t right = static_cast<int32_t>(stride) - left - numCols;
    const int32_t bottom = storageRows - top - numRows;
    if (insertAtBeginning) {
        if (left <= 1) {
            // The new spare space grows with the grid's own width, which keeps copying rare as the
            // grid gets larger.
            Reallocate(top, bottom, numCols + kInitialSpare, right);
        }
        --left;
        ++colOrigin;
    } else if (right <= 1) {
        Reallocate(top, bottom, left, numCols + kInitialSpare);
    }
    ++numCols;
}

// Appends only at the end, so existing row and column numbers and the origin stay put. Asking for
// row 5 of a 3-row grid adds three rows.
void GridBoardGrid::GrowToInclude(int32_t r, int32_t c) {
    while (r >= numRows) {
        AddRow(false);
    }
    while (c >= numCols) {
        AddCol(false);
    }
}

}  // namespace Glyphor
