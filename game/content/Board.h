#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Glyphor {

/// One word of a generated board.
struct BoardWord {
    /// The word as given to the generator (16-bit characters).
    std::u16string word;
    bool isVertical = false;
    /// Row and column of the first letter, 0-based inside the bounding box.
    int32_t rowIndex = 0;
    int32_t colIndex = 0;
};

/// One complete crossword board: its bounding box and its words, the bonus word
/// (if any) first, then the level's words in list order.
struct Board {
    int32_t numRows = 0;
    int32_t numCols = 0;
    std::vector<BoardWord> boardWords;
    /// letters[row][col], character 0 where no letter lies.
    std::vector<std::vector<char16_t>> letters;
};

}  // namespace Glyphor
