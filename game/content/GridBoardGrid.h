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
    Cell& At(int32_t r, int32_t c) { return cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(numCols) + static_cast<std::size_t>(c)]; }
    const Cell& At(int32_t r, int32_t c) const { return cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(numCols) + static_cast<std::size_t>(c)]; }
    bool Inside(int32_t r, int32_t c) const { return r >= 0 && r < numRows && c >= 0 && c < numCols; }
    /// Letter at grid row r, column c; 0 outside the grid.
    char16_t LetterAt(int32_t r, int32_t c) const { return Inside(r, c) ? At(r, c).letter : char16_t{0}; }

    void AddRow(bool insertAtBeginning);
    void AddCol(bool insertAtBeginning);
    /// Writes the letter into an empty cell (growing the grid at the end as needed)
    /// and records it as placed; returns 1, or 0 when the cell already held a letter.
    int32_t PlaceLetter(char16_t letter, int32_t r, int32_t c);
    /// Empties the last n placed cells, newest first, and makes them placeable.
    void ClearPlacedLetters(int32_t n);

    /// Cells written since the last ForgetPlacedLetters, in writing order.
    const std::vector<Offsets>& PlacedLetters() const { return placedLetters; }
    /// Keeps the letters but stops tracking them (they are never offered or cleared).
    void ForgetPlacedLetters() { placedLetters.clear(); }

private:
    std::vector<Cell> cells;
    int32_t numRows = 1;
    int32_t numCols = 1;
    int32_t rowOrigin = 0;
    int32_t colOrigin = 0;
    std::vector<Offsets> placedLetters;
};

}  // namespace Glyphor
