/*
 * Turns a level's words and board into JSON text with an id hashed from that text, and picks
 * dictionary words that suit a set of letters. CreateLevelFileJson takes coin positions from
 * GetCoinIndicies, which relies on IsWordStarred and GetCrossingWord, and hashes the result before
 * adding the id. GetWordsThatFit follows a separate path, from sorted letters through their
 * combinations to two lookup tables. Nothing is kept between calls except the collator that
 * SortByLength creates once.
 */
#include "game/content/LevelBuilderUtilitiesRuntime.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <unordered_set>
#include <utility>

#include "engine/data/Md5.h"
#include "game/content/WordText.h"

namespace Glyphor {

namespace {

// Letters that two texts share, each occurrence matched once.
int SharedLetterCount(std::u16string_view a, std::u16string b) {
    int shared = 0;
    // b is a copy, so blanking a matched letter leaves the caller's text alone. For "aab" and
    // "abb" the first a and the b match, the second a finds nothing, and the result is 2.
    for (char16_t c : a) {
        auto it = std::find(b.begin(), b.end(), c);
        if (it != b.end()) {
            *it = 0xFFFF;  // a noncharacter, never in a word
            ++shared;
        }
    }
    return shared;
}

// Works depth first: extends prefix by each remaining letter in turn, then recurses on the letters
// after it, which keeps their order. Called with "a" and "bc" it finds "ab", "abc", "ac". The seen
// set stops a repeat from being listed, not from being walked, so the work about doubles with each
// further letter.
void CollectCombinations(const std::u16string& prefix, std::u16string_view rest,
                         std::vector<std::string>& found, std::unordered_set<std::u16string>& seen) {
    for (size_t i = 0; i < rest.size(); ++i) {
        std::u16string combination = prefix + rest[i];
        if (seen.insert(combination).second) found.push_back(WordText::ToUtf8(combination));
        CollectCombinations(combination, rest.substr(i + 1), found, seen);
    }
}

}  // namespace

std::string LevelBuilderUtilitiesRuntime::GetLetters(const std::vector<std::string>& words) {
    std::u16string letters;
    std::u16string unused;
    for (const std::string& word : words) {
        // Each word starts with all letters gathered so far as its stock. A letter it adds is not
        // put into that stock, so a double letter is counted twice. "too" gives t, o, o; "oat"
        // then uses up an o and the t and adds only a, for "aoot" after sorting.
        unused = letters;
        for (char16_t c : WordText::ToUtf16(word)) {
            auto it = std::find(unused.begin(), unused.end(), c);
            if (it != unused.end()) {
                unused.erase(it);
            } else {
                letters.push_back(c);
            }
        }
    }
    std::sort(letters.begin(), letters.end());
    return WordText::ToUtf8(letters);
}

// The letters and words are copied in unescaped, so they must hold no quote, backslash or control
// character, or the text is not valid JSON.
std::string LevelBuilderUtilitiesRuntime::CreateLevelFileJson(const std::string& letters, int boardType,
                                                              const Board* board,
                                                              const std::vector<std::string>& choosenWords,
                                                              const std::vector<bool>& starredChoosenWords,
                                                              std::string& levelId) {
    // Written directly, byte for byte what the framework's writer makes of the level's tree
    // (keys in insertion order, texts unescaped): the level road writes one per request.
    std::string text;
    text.reserve(128 + 112 * (board != nullptr ? board->boardWords.size() : choosenWords.size()));
    const auto number = [&text](int64_t value) {
        char buffer[24];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        (void)error;  // 24 characters hold any 64-bit integer
        text.append(buffer, end);
    };
    const auto flag = [&text](bool value) { text += value ? "true" : "false"; };
    // Positions and coin indices are written only for type 0 with a board; list entries carry just
    // the word and its flag.
    const bool list = boardType != 0 || board == nullptr;
    text += '{';
    if (!list) {
        text += "\"rowCount\":";
        number(board->numRows);
        text += ",\"colCount\":";
        number(board->numCols);
        text += ',';
    }
    text += "\"type\":";
    number(boardType);
    text += ",\"letters\":\"";
    text += letters;
    text += "\",\"words\":[";
    if (list) {
        for (size_t i = 0; i < choosenWords.size(); ++i) {
            if (i > 0) text += ',';
            text += "{\"word\":\"";
            text += choosenWords[i];
            text += "\",\"awardCoins\":";
            flag(i < starredChoosenWords.size() && starredChoosenWords[i]);
            text += '}';
        }
    } else {
        bool first = true;
        for (const BoardWord& boardWord : board->boardWords) {
            const std::string word = WordText::ToUtf8(boardWord.word);
            // exchange returns the old value, so only the first entry goes without a comma.
            if (!std::exchange(first, false)) text += ',';
            text += "{\"word\":\"";
            text += word;
            text += "\",\"vertical\":";
            flag(boardWord.isVertical);
            text += ",\"rowIndex\":";
            number(boardWord.rowIndex);
            text += ",\"colIndex\":";
            number(boardWord.colIndex);
            text += ",\"coinIndices\":[";
            bool firstIndex = true;
            for (const int index : GetCoinIndicies(*board, boardWord, choosenWords, starredChoosenWords)) {
                if (!std::exchange(firstIndex, false)) text += ',';
                number(index);
            }
            text += "],\"awardCoins\":";
            flag(IsWordStarred(word, choosenWords, starredChoosenWords));
            text += '}';
        }
    }
    text += "]}";
    // The hash covers the complete object, closing brace included, but without the id. Any change
    // to key order, spacing or number format above therefore changes the ids of existing levels.
    levelId = GetLevelId(text);
    // The id is the last key: the same text with the id before its closing brace.
    text.pop_back();
    text += ",\"id\":\"";
    text += levelId;
    text += "\"}";
    return text;
}

std::string LevelBuilderUtilitiesRuntime::GetLevelId(std::string_view json) {
    return engine::Md5Hex(json);
}

// A starred word has a coin on every letter; another word has one only where a starred word
// crosses it. For an unstarred horizontal word from row 2, column 3, crossed by a starred vertical
// word in column 5, the result is {2}.
std::vector<int> LevelBuilderUtilitiesRuntime::GetCoinIndicies(const Board& board, const BoardWord& boardWord,
                                                               const std::vector<std::string>& words,
                                                               const std::vector<bool>& starred) {
    const int length = static_cast<int>(boardWord.word.size());
    std::vector<int> indices;
    if (IsWordStarred(WordText::ToUtf8(boardWord.word), words, starred)) {
        for (int i = 0; i < length; ++i) indices.push_back(i);
        return indices;
    }
    for (int i = 0; i < length; ++i) {
        const int row = boardWord.rowIndex + (boardWord.isVertical ? i : 0);
        const int col = boardWord.colIndex + (boardWord.isVertical ? 0 : i);
        // Asking for the opposite orientation keeps the word from finding itself.
        const BoardWord* crossing = GetCrossingWord(board, row, col, !boardWord.isVertical);
        if (crossing != nullptr && IsWordStarred(WordText::ToUtf8(crossing->word), words, starred)) {
            indices.push_back(i);
        }
    }
    return indices;
}

// The two lists are matched by index. A board word that is not in words counts as unstarred.
bool LevelBuilderUtilitiesRuntime::IsWordStarred(std::string_view word, const std::vector<std::string>& words,
                                                 const std::vector<bool>& starred) {
    auto it = std::find(words.begin(), words.end(), word);
    if (it == words.end()) return false;
    const auto index = static_cast<size_t>(it - words.begin());
    return index < starred.size() && starred[index];
}

// The result points into board.boardWords and is valid only while that vector is unchanged.
const BoardWord* LevelBuilderUtilitiesRuntime::GetCrossingWord(const Board& board, int row, int col,
                                                               bool vertical) {
    for (const BoardWord& word : board.boardWords) {
        if (word.isVertical != vertical) continue;
        // Widened so that a corrupt board cannot overflow the bounds.
        const int64_t last = static_cast<int64_t>(word.word.size()) - 1;
        // Both ends are inclusive: a vertical word of 4 letters from row 2 covers rows 2 to 5. An
        // empty word has last at -1 and covers nothing.
        if (vertical) {
            if (col == word.colIndex && word.rowIndex <= row && row <= word.rowIndex + last) return &word;
        } else {
            if (row == word.rowIndex && word.colIndex <= col && col <= word.colIndex + last) return &word;
        }
    }
    return nullptr;
}

// Any arrangement of the same letters gives the same text, which is what lets the result serve as
// a lookup key.
std::string LevelBuilderUtilitiesRuntime::SortAlphabetically(std::string_view text) {
    std::u16string units = WordText::ToUtf16(text);
    std::sort(units.begin(), units.end());
    return WordText::ToUtf8(units);
}

std::vector<std::string> LevelBuilderUtilitiesRuntime::GetLetterCombinations(std::string_view letters) {
    const std::u16string units = WordText::ToUtf16(letters);
    std::vector<std::string> found;
    std::unordered_set<std::u16string> seen;
    // Single letters serve only as prefixes and are not listed, so fewer than two letters give an
    // empty result. "abc" gives "ab", "abc", "ac", "bc".
    for (size_t i = 0; i < units.size(); ++i) {
        CollectCombinations(std::u16string(1, units[i]), std::u16string_view(units).substr(i + 1), found,
                            seen);
    }
    return found;
}

std::vector<RankedWord> LevelBuilderUtilitiesRuntime::GetWordsThatFit(
    std::string_view letters, int length,
    const std::unordered_map<std::string, std::vector<RankedWord>>& wordsByKey,
    const std::unordered_map<int, std::vector<RankedWord>>& wordsByLength) {
    std::vector<RankedWord> result;
    // Sorting first makes each combination sorted as well, as the keys of wordsByKey are. The
    // combinations are distinct, so no key's list is appended twice.
    for (const std::string& key : GetLetterCombinations(SortAlphabetically(letters))) {
        auto it = wordsByKey.find(key);
        if (it != wordsByKey.end()) result.insert(result.end(), it->second.begin(), it->second.end());
    }
    const std::u16string units = WordText::ToUtf16(letters);
    const int letterCount = static_cast<int>(units.size());
    for (int k = letterCount + 1; k <= length; ++k) {
        auto it = wordsByLength.find(k);
        if (it == wordsByLength.end()) continue;
        // A candidate of k letters may bring at most length - letterCount letters of its own and
        // must share the rest. With 5 letters and length 7, a 6-letter word must share 4 and a
        // 7-letter word 5. With 2 letters and length 8, a 6-letter word needs none, and the count
        // is skipped.
        const int minimumShared = letterCount + k - length;
        for (const RankedWord& candidate : it->second) {
            if (minimumShared <= 0 ||
                SharedLetterCount(units, WordText::ToUtf16(candidate.word)) >= minimumShared) {
                result.push_back(candidate);
            }
        }
    }
    return result;
}

int LevelBuilderUtilitiesRuntime::SortByLength(std::string_view a, std::string_view b) {
    const std::u16string ua = WordText::ToUtf16(a);
    const std::u16string ub = WordText::ToUtf16(b);
    if (ua.size() != ub.size()) return ua.size() < ub.size() ? -1 : 1;
    // Created on the first call, which the language makes thread-safe for a local static. If ICU
    // cannot supply a collator the pointer stays null, and every call uses the code unit order
    // below.
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (collator == nullptr) return ua.compare(ub) < 0 ? -1 : (ua == ub ? 0 : 1);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order =
        collator->compare(reinterpret_cast<const UChar*>(ua.data()), static_cast<int32_t>(ua.size()),
                          reinterpret_cast<const UChar*>(ub.data()), static_cast<int32_t>(ub.size()), status);
    return order == UCOL_LESS ? -1 : (order == UCOL_EQUAL ? 0 : 1);
}

// Only finds a name and creates nothing, so the caller must write the file before asking for the
// next one. Gaps are filled: with numbers 1 and 3 taken and a start of 1, the result is 2.
std::string LevelBuilderUtilitiesRuntime::GetUniqueBatchFileName(const std::string& folder,
                                                                 const std::string& prefix, int startNumber) {
    for (int64_t n = startNumber;; ++n) {
        std::string path = folder + "/" + prefix + std::to_string(n) + ".json";
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return path;
    }
}

}  // namespace Glyphor
