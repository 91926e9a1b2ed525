#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Glyphor {

/// The board generator's working grid. A cell is known by its offsets from the
/// origin, which never change, so a cell keeps its identity when rows or columns
/// are inserted before it. The grid only grows; added cells are empty and placeable.
class GridBoardGrid {
public:
    struct Cell {
        char16_t letter = 0;
        bool canPlaceLetter = true;
    };
    /// A cell's position relative to the origin.
    struct Offsets {
        int32_t row = 0;
        int32_t col = 0;
    };

    GridBoardGrid();

    int32_t NumRows() const { return numRows; }
    int32_t NumCols() const { return numCols; }
    int32_t RowOrigin() const { return rowOrigin; }
    int32_t ColOrigin() const { return colOrigin; }

    /// Cell at grid row r, column c; both must be inside the grid.
    Cell& At(int32_t r, int32_t c) { return cells[Index(r, c)]; }
    const Cell& At(int32_t r, int32_t c) const { return cells[Index(r, c)]; }
    bool Inside(int32_t r, int32_t c) const { return r >= 0 && r < numRows && c >= 0 && c < numCols; }
    /// Letter at grid row r, column c; 0 outside the grid.
    char16_t LetterAt(int32_t r, int32_t c) const {
        // The border ring answers for the cells just outside without a branch per side.
        const bool nearGrid = static_cast<uint32_t>(r + 1) <= static_cast<uint32_t>(numRows) + 1u &&
                              static_cast<uint32_t>(c + 1) <= static_cast<uint32_t>(numCols) + 1u;
        return nearGrid ? cells[Index(r, c)].letter : char16_t{0};
    }

    void AddRow(bool insertAtBeginning);
    void AddCol(bool insertAtBeginning);
    /// Writes the letter into an empty cell (growing the grid at the end as needed)
    /// and records it as placed; returns 1, or 0 when the cell already held a letter.
    int32_t PlaceLetter(char16_t letter, int32_t r, int32_t c);
    /// Empties the last n placed cells, newest first, and makes them placeable.
    void ClearPlacedLetters(int32_t n);

    /// True when the cell has a letter directly above or below it.
    bool IsPartOfVerticalWord(int32_t r, int32_t c) const;
    /// True when the cell has a letter directly left or right of it.
    bool IsPartOfHorizontalWord(int32_t r, int32_t c) const;
    /// Free-run test through the cell (r, c) for a vertical word: startLimit and
    /// endLimit get the usable cells above and below (-1 when the run reaches the
    /// grid's edge). False only when both limits are set and equal.
    bool CanPlaceAnyWordVertically(int32_t r, int32_t c, int32_t& startLimit, int32_t& endLimit) const;
    /// The same test along the row: limits to the left and to the right.
    bool CanPlaceAnyWordHorizontally(int32_t r, int32_t c, int32_t& startLimit, int32_t& endLimit) const;

    /// Cells written since the last ForgetPlacedLetters, in writing order.
    const std::vector<Offsets>& PlacedLetters() const { return placedLetters; }
    /// Keeps the letters but stops tracking them (they are never offered or cleared).
    void ForgetPlacedLetters() { placedLetters.clear(); }

private:
    // Storage keeps a ring of empty cells around the grid, so neighbour reads
    // just outside it need no bounds test of their own.
    std::size_t Index(int32_t r, int32_t c) const {
        return static_cast<std::size_t>(r + 1) * static_cast<std::size_t>(numCols + 2) +
               static_cast<std::size_t>(c + 1);
    }

    std::vector<Cell> cells;
    int32_t numRows = 1;
    int32_t numCols = 1;
    int32_t rowOrigin = 0;
    int32_t colOrigin = 0;
    std::vector<Offsets> placedLetters;
};

}  // namespace Glyphor
