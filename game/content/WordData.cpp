/*
 * Builds a word from its level JSON object and answers questions about its letters and cells. The
 * constructor derives the upper-cased key and the end cells, which Covers and LettersToShow then
 * rely on.
 */
#include "game/content/WordData.h"

#include "engine/data/JsonNode.h"
#include "engine/data/Unicode.h"

namespace Glyphor {

WordData::WordData(const engine::JsonNode& word, LevelDataType levelType) {
    LevelWord = word["word"].AsString();
    Word = engine::Unicode::ToUpperWord(LevelWord);
    AwardCoins = word["awardCoins"].AsBool();
    if (levelType != LevelDataType::Grid) return;
    IsVerticalOnBoard = word["vertical"].AsBool();
    BoardRowStartIndex = word["rowIndex"].AsInt();
    BoardColStartIndex = word["colIndex"].AsInt();
    // In UTF-16 units, as the board generator measures words.
    const auto length = static_cast<int32_t>(engine::Unicode::ToUtf16(Word).size());
    // The end is inclusive: a five-letter horizontal word starting at column 2 ends at column 6.
    // An empty word ends before it starts, so Covers is false for every cell.
    BoardRowEndIndex = IsVerticalOnBoard ? BoardRowStartIndex + length - 1 : BoardRowStartIndex;
    BoardColEndIndex = IsVerticalOnBoard ? BoardColStartIndex : BoardColStartIndex + length - 1;
    for (const engine::JsonNode& index : word["coinIndices"].Elements()) CoinIndices.push_back(index.AsInt());
}

std::string WordData::LowerWord() const {
    return engine::Unicode::ToLowerWord(LevelWord.empty() ? Word : LevelWord);
}

std::u32string WordData::LettersToShow() const {
    std::u32string letters = engine::Unicode::Decode(Word);
    std::u32string own = engine::Unicode::Decode(LevelWord);
    // Upper-casing can change the number of letters. The drawn letters must still pair up with
    // those of Word, so Word is used when the counts differ.
    return own.size() == letters.size() ? own : letters;
}

bool WordData::Covers(int32_t row, int32_t col) const {
    return row >= BoardRowStartIndex && row <= BoardRowEndIndex && col >= BoardColStartIndex &&
           col <= BoardColEndIndex;
}

}  // namespace Glyphor
