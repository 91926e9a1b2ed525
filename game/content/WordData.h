#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class JsonNode;
}

namespace Glyphor {

/// How a level lays out its words: a crossword grid or a plain list.
enum class LevelDataType : int32_t { Grid = 0, List = 1 };

/// One word of a level: its text, whether it pays coins, and on a grid level its cells and coin letters.
class WordData {
public:
    WordData() = default;
    /// From a word object of the level JSON. Only a grid level's words get a cell range and coin letters.
    WordData(const engine::JsonNode& word, LevelDataType levelType);

    /// Upper-cased; the key found words and hints are saved under.
    std::string Word;
    /// The word as the level text holds it (the word list's lower-case letters): what a traced word
    /// is matched against and what the board draws, upper-cased by the language's own rules.
    std::string LevelWord;
    bool AwardCoins = false;
    bool IsVerticalOnBoard = false;
    /// Inclusive cell range on the board.
    int32_t BoardRowStartIndex = 0;
    int32_t BoardColStartIndex = 0;
    int32_t BoardRowEndIndex = 0;
    int32_t BoardColEndIndex = 0;
    /// Positions within the word of the letters that carry coins.
    std::vector<int32_t> CoinIndices;

    /// `LevelWord` lower-cased (`Word` for a word made without one).
    std::string LowerWord() const;
    /// The letters to draw, one per code point of `Word`: those of `LevelWord` when it has as many.
    std::u32string LettersToShow() const;

    /// True when the cell lies within the word's range.
    bool Covers(int32_t row, int32_t col) const;
};

}  // namespace Glyphor
