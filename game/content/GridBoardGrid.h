#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Glyphor {

/// The board generator's working grid. A cell is known by its offsets from the
/// origin, which never change, so a cell keeps its identity when rows or columns
/// are inserted before it. The grid only grows; added cells are empty and placeable.
///
/// The cell tests are defined here so the search inlines them.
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

    /// Cell at grid row r, column c; both must be inside the grid. Cells change only through
    /// the operations below, which keep the grid's bit sets in step.
    const Cell& At(int32_t r, int32_t c) const { return cells[Index(r, c)]; }
    bool Inside(int32_t r, int32_t c) const {
        return static_cast<uint32_t>(r) < static_cast<uint32_t>(numRows) &&
               static_cast<uint32_t>(c) < static_cast<uint32_t>(numCols);
    }
    /// Letter at grid row r, column c; 0 outside the grid.
    char16_t LetterAt(int32_t r, int32_t c) const { return Inside(r, c) ? cells[Index(r, c)].letter : char16_t{0}; }

    /// Makes the cell at grid row r, column c unplaceable (no letter may be written there).
    void Reserve(int32_t r, int32_t c) {
        cells[Index(r, c)].canPlaceLetter = false;
        MarkReserved(top + r, left + c, true);
    }

    /// Adds an empty placeable row before the first or after the last; amortised
    /// constant time per added cell (spare storage on every side, doubled when used up).
    void AddRow(bool insertAtBeginning);
    void AddCol(bool insertAtBeginning);
    /// Writes the letter into an empty cell (growing the grid at the end as needed)
    /// and records it as placed; returns 1, or 0 when the cell already held a letter.
    int32_t PlaceLetter(char16_t letter, int32_t r, int32_t c) {
        if (r >= numRows || c >= numCols) {
            GrowToInclude(r, c);
        }
        Cell& cell = cells[Index(r, c)];
        if (cell.letter != 0) {
            return 0;
        }
        cell.letter = letter;
        placedLetters.push_back({r - rowOrigin, c - colOrigin});
        placedCells.push_back(Index(r, c));
        MarkLetter(top + r, left + c, true);
        return 1;
    }
    /// Grows the grid at the end as PlaceRun of length letters from (r, c) would, writing nothing.
    void GrowForRun(int32_t r, int32_t c, int32_t length, bool vertical) {
        if (length == 0) {
            return;
        }
        const int32_t lastRow = vertical ? r + length - 1 : r;
        const int32_t lastCol = vertical ? c : c + length - 1;
        if (lastRow >= numRows || lastCol >= numCols) {
            GrowToInclude(lastRow, lastCol);
        }
    }
    /// PlaceLetter for each letter of text from (r, c) down or right; onWritten(i) is called
    /// for each letter i newly written. Returns the number written.
    template <typename OnWritten>
    int32_t PlaceRun(std::u16string_view text, int32_t r, int32_t c, bool vertical, OnWritten onWritten) {
        const auto length = static_cast<int32_t>(text.size());
        if (length == 0) {
            return 0;
        }
        // Growing for the last letter first leaves the grid as growing letter by letter would.
        const int32_t lastRow = vertical ? r + length - 1 : r;
        const int32_t lastCol = vertical ? c : c + length - 1;
        if (lastRow >= numRows || lastCol >= numCols) {
            GrowToInclude(lastRow, lastCol);
        }
        Cell* cell = &cells[Index(r, c)];
        const std::ptrdiff_t step = vertical ? static_cast<std::ptrdiff_t>(stride) : 1;
        Offsets offsets{r - rowOrigin, c - colOrigin};
        int32_t written = 0;
        for (int32_t i = 0; i < length; ++i, cell += step) {
            if (cell->letter == 0) {
                cell->letter = text[static_cast<std::size_t>(i)];
                placedLetters.push_back(offsets);
                placedCells.push_back(static_cast<std::size_t>(cell - cells.data()));
                MarkLetter(top + rowOrigin + offsets.row, left + colOrigin + offsets.col, true);
                onWritten(i);
                ++written;
            }
            (vertical ? offsets.row : offsets.col) += 1;
        }
        return written;
    }
    /// Empties the last n placed cells, newest first, and makes them placeable.
    void ClearPlacedLetters(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            Cell& cell = cells[placedCells.back()];
            const Offsets offsets = placedLetters.back();
            placedCells.pop_back();
            placedLetters.pop_back();
            cell.canPlaceLetter = true;
            cell.letter = 0;
            const int32_t row = top + rowOrigin + offsets.row;
            const int32_t col = left + colOrigin + offsets.col;
            MarkLetter(row, col, false);
            MarkReserved(row, col, false);
        }
    }

    /// The k-th placed cell (see PlacedLetters).
    const Cell* PlacedCell(std::size_t k) const { return &cells[placedCells[k]]; }
    /// True when the placed cell has letters both above or below and left or right of it.
    bool IsCrossed(const Cell* cell) const {
        return (((cell - stride)->letter | (cell + stride)->letter) != 0) & (((cell - 1)->letter | (cell + 1)->letter) != 0);
    }
    bool IsPartOfVerticalWord(const Cell* cell) const {
        return ((cell - stride)->letter | (cell + stride)->letter) != 0;
    }
    /// True when the cell (inside the grid) has a letter directly above or below it.
    bool IsPartOfVerticalWord(int32_t r, int32_t c) const {
        const Cell* cell = &cells[Index(r, c)];
        return ((cell - stride)->letter | (cell + stride)->letter) != 0;
    }
    /// True when the cell (inside the grid) has a letter directly left or right of it.
    bool IsPartOfHorizontalWord(int32_t r, int32_t c) const {
        const Cell* cell = &cells[Index(r, c)];
        return ((cell - 1)->letter | (cell + 1)->letter) != 0;
    }
    /// Free-run test through the cell (r, c), inside the grid, for a vertical word: startLimit and
    /// endLimit get the usable cells above and below (-1 when the run reaches the
    /// grid's edge). False only when both limits are set and equal.
    bool CanPlaceAnyWordVertically(int32_t r, int32_t c, int32_t& startLimit, int32_t& endLimit) const {
        if (small) {
            const auto row = static_cast<std::size_t>(top + r);
            const auto col = static_cast<std::size_t>(left + c);
            return FreeRunBits(colLetters[col - 1], colLetters[col], colLetters[col + 1], colReserved[col],
                               static_cast<int32_t>(row), top, top + numRows, startLimit, endLimit);
        }
        return FreeRun(&cells[Index(r, c)], r, numRows, static_cast<std::ptrdiff_t>(stride), 1, startLimit,
                       endLimit);
    }
    /// The same test along the row: limits to the left and to the right.
    bool CanPlaceAnyWordHorizontally(int32_t r, int32_t c, int32_t& startLimit, int32_t& endLimit) const {
        if (small) {
            const auto row = static_cast<std::size_t>(top + r);
            const auto col = static_cast<std::size_t>(left + c);
            return FreeRunBits(rowLetters[row - 1], rowLetters[row], rowLetters[row + 1], rowReserved[row],
                               static_cast<int32_t>(col), left, left + numCols, startLimit, endLimit);
        }
        return FreeRun(&cells[Index(r, c)], c, numCols, 1, static_cast<std::ptrdiff_t>(stride), startLimit,
                       endLimit);
    }

    /// Cells written since the last ForgetPlacedLetters, in writing order.
    const std::vector<Offsets>& PlacedLetters() const { return placedLetters; }
    /// Keeps the letters but stops tracking them (they are never offered or cleared).
    void ForgetPlacedLetters() {
        placedLetters.clear();
        placedCells.clear();
    }
    /// Room for n placed letters without reallocating during a search.
    void ReservePlacedLetters(std::size_t n) {
        placedLetters.reserve(n);
        placedCells.reserve(n);
    }

private:
    // The grid sits inside larger storage with at least one spare cell on every
    // side; spare cells are always empty and placeable, so neighbour reads just
    // outside the grid need no bounds test, and growth mostly moves a border.
    std::size_t Index(int32_t r, int32_t c) const {
        return static_cast<std::size_t>(top + r) * stride + static_cast<std::size_t>(left + c);
    }

    // A cell where a word may pass through without touching another: placeable,
    // empty, no letter on either side across the run, none in the next cell along it.
    static bool Usable(const Cell* cell, std::ptrdiff_t along, std::ptrdiff_t across) {
        // One branch for the whole test: the search runs it more than anything else.
        const unsigned letters = static_cast<unsigned>(cell->letter) | (cell - across)->letter |
                                 (cell + across)->letter | (cell + along)->letter;
        return (letters == 0) & cell->canPlaceLetter;
    }

    // pos is the cell's index along the run and count the grid's size along it.
    static bool FreeRun(const Cell* cell, int32_t pos, int32_t count, std::ptrdiff_t along, std::ptrdiff_t across,
                        int32_t& startLimit, int32_t& endLimit) {
        startLimit = -1;
        endLimit = -1;
        for (int32_t k = 1; k <= pos; ++k) {
            if (!Usable(cell - k * along, -along, across)) {
                startLimit = k - 1;
                break;
            }
        }
        for (int32_t i = 1; pos + i < count; ++i) {
            if (!Usable(cell + i * along, along, across)) {
                endLimit = i - 1;
                return !(startLimit != -1 && startLimit == endLimit);
            }
        }
        return true;
    }

    // The same test from bit sets of one line of storage and its two neighbours: side and line
    // hold a bit per cell along the run with a letter, reserved one per unplaceable cell. at is
    // the cell's storage index along the run; the grid covers [first, end) of it.
    static bool FreeRunBits(uint64_t sideA, uint64_t line, uint64_t sideB, uint64_t reserved, int32_t at,
                            int32_t first, int32_t end, int32_t& startLimit, int32_t& endLimit) {
        const uint64_t blocked = sideA | line | sideB | reserved;
        // A cell is unusable when blocked or when the next cell further along holds a letter.
        const uint64_t below = (blocked | (line >> 1)) & ~((uint64_t{2} << at) - 1);
        const uint64_t above = (blocked | (line << 1)) & ((uint64_t{1} << at) - 1);
        const int32_t down = below == 0 ? 64 : std::countr_zero(below);
        const int32_t up = above == 0 ? -1 : 63 - std::countl_zero(above);
        endLimit = down >= end ? -1 : down - at - 1;
        startLimit = up < first ? -1 : at - up - 1;
        return !(startLimit != -1 && startLimit == endLimit);
    }
    // row and col are storage indices.
    void MarkLetter(int32_t row, int32_t col, bool set) {
        if (small) {
            SetBit(rowLetters[static_cast<std::size_t>(row)], col, set);
            SetBit(colLetters[static_cast<std::size_t>(col)], row, set);
        }
    }
    void MarkReserved(int32_t row, int32_t col, bool set) {
        if (small) {
            SetBit(rowReserved[static_cast<std::size_t>(row)], col, set);
            SetBit(colReserved[static_cast<std::size_t>(col)], row, set);
        }
    }
    static void SetBit(uint64_t& bits, int32_t at, bool set) {
        const uint64_t bit = uint64_t{1} << at;
        bits = (bits & ~bit) | (set ? bit : 0);
    }
    // Rebuilds the bit sets from the cells after the storage has moved.
    void RebuildBits();

    void GrowToInclude(int32_t r, int32_t c);
    // Moves the grid into storage with room for at least the given spare rows
    // and columns on each side.
    void Reallocate(int32_t spareTop, int32_t spareBottom, int32_t spareLeft, int32_t spareRight);

    std::vector<Cell> cells;
    std::size_t stride = 0;
    int32_t storageRows = 0;
    int32_t top = 0;
    int32_t left = 0;
    int32_t numRows = 1;
    int32_t numCols = 1;
    int32_t rowOrigin = 0;
    int32_t colOrigin = 0;
    // While the storage is at most 64 cells each way: per storage row and column, bits of its
    // cells that hold a letter and of those that are not placeable.
    bool small = false;
    std::vector<uint64_t> rowLetters;
    std::vector<uint64_t> colLetters;
    std::vector<uint64_t> rowReserved;
    std::vector<uint64_t> colReserved;
    std::vector<Offsets> placedLetters;
    // Storage index of each placed cell; only a reallocation moves them.
    std::vector<std::size_t> placedCells;
};

}  // namespace Glyphor
