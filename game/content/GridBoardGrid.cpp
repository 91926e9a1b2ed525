#include "game/content/GridBoardGrid.h"

namespace Glyphor {

GridBoardGrid::GridBoardGrid() : cells(1) {}

void GridBoardGrid::AddRow(bool insertAtBeginning) {
    const auto at = insertAtBeginning ? cells.begin() : cells.end();
    cells.insert(at, static_cast<std::size_t>(numCols), Cell{});
    if (insertAtBeginning) {
        ++rowOrigin;
    }
    ++numRows;
}

void GridBoardGrid::AddCol(bool insertAtBeginning) {
    std::vector<Cell> grown(static_cast<std::size_t>(numRows) * static_cast<std::size_t>(numCols + 1));
    const int32_t shift = insertAtBeginning ? 1 : 0;
    for (int32_t r = 0; r < numRows; ++r) {
        for (int32_t c = 0; c < numCols; ++c) {
            grown[static_cast<std::size_t>(r) * static_cast<std::size_t>(numCols + 1) + static_cast<std::size_t>(c + shift)] = At(r, c);
        }
    }
    cells.swap(grown);
    if (insertAtBeginning) {
        ++colOrigin;
    }
    ++numCols;
}

int32_t GridBoardGrid::PlaceLetter(char16_t letter, int32_t r, int32_t c) {
    while (r >= numRows) {
        AddRow(false);
    }
    while (c >= numCols) {
        AddCol(false);
    }
    Cell& cell = At(r, c);
    if (cell.letter != 0) {
        return 0;
    }
    cell.letter = letter;
    placedLetters.push_back({r - rowOrigin, c - colOrigin});
    return 1;
}

void GridBoardGrid::ClearPlacedLetters(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const Offsets offsets = placedLetters.back();
        placedLetters.pop_back();
        Cell& cell = At(rowOrigin + offsets.row, colOrigin + offsets.col);
        cell.canPlaceLetter = true;
        cell.letter = 0;
    }
}

}  // namespace Glyphor
