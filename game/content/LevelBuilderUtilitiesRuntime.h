#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/content/Board.h"

namespace Glyphor {

/// A dictionary word with its rank, for the word picker.
struct RankedWord {
    std::string word;
    int rank = 0;
};

/// Builds a level's JSON text and its content-hash id from its words and generated board,
/// and offers a word picker for composing levels from a dictionary. Words are UTF-8;
/// characters are counted and ordered as UTF-16 code units.
class LevelBuilderUtilitiesRuntime {
public:
    LevelBuilderUtilitiesRuntime() = delete;

    /// Sorted smallest multiset of letters that spells every word; "" for no words.
    static std::string GetLetters(const std::vector<std::string>& words);
    /// The level JSON text, "id" last; levelId receives the id. A board type other than 0, or
    /// no board, gives a list level. Missing starred flags count as not starred.
    static std::string CreateLevelFileJson(const std::string& letters, int boardType, const Board* board,
                                           const std::vector<std::string>& choosenWords,
                                           const std::vector<bool>& starredChoosenWords,
                                           std::string& levelId);
    /// 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
    static std::string GetLevelId(std::string_view json);
    /// Ascending positions of the word's letters that carry a coin.
    static std::vector<int> GetCoinIndicies(const Board& board, const BoardWord& boardWord,
                                            const std::vector<std::string>& words,
                                            const std::vector<bool>& starred);
    /// Whether the first entry of words equal to word is flagged.
    static bool IsWordStarred(std::string_view word, const std::vector<std::string>& words,
                              const std::vector<bool>& starred);
    /// First board word of the orientation covering the cell; null when none does.
    static const BoardWord* GetCrossingWord(const Board& board, int row, int col, bool vertical);

    /// The text's characters in ordinal order.
    static std::string SortAlphabetically(std::string_view text);
    /// Every distinct order-keeping selection of two or more of the letters, in order of discovery.
    static std::vector<std::string> GetLetterCombinations(std::string_view letters);
    /// Words spelled from the letters (wordsByKey is keyed by sorted letters), then, when length exceeds
    /// the letters, longer words up to length that share enough letters with them.
    static std::vector<RankedWord> GetWordsThatFit(
        std::string_view letters, int length,
        const std::unordered_map<std::string, std::vector<RankedWord>>& wordsByKey,
        const std::unordered_map<int, std::vector<RankedWord>>& wordsByLength);
    /// Shorter before longer, then the root collation order; negative, zero or positive.
    static int SortByLength(std::string_view a, std::string_view b);
    /// First "{folder}/{prefix}{n}.json" for n from startNumber that names no existing file.
    static std::string GetUniqueBatchFileName(const std::string& folder, const std::string& prefix,
                                              int startNumber);
};

}  // namespace Glyphor
