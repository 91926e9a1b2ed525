/*
 * Turns per-language text resources into word lists, and a level number into that level's JSON
 * text. ParseAllLevelFiles fills the chapter and daily lists first; while a list is empty, every
 * number is out of range and gives empty text. GetLevelFromFileIndex picks a list, CreateLevel
 * runs the generator over it once, and on failure CreateLevelB drops words and tries again. That
 * fallback edits the stored list in place and keeps its cursor in members, so a later request for
 * the same level starts from the shortened list. The testing check does one generator run and
 * leaves the lists alone.
 */
#include "game/content/LevelWordLists.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Unicode.h"
#include "game/content/GridBoardWorkerRuntime.h"
#include "game/content/LevelBuilderUtilitiesRuntime.h"
#include "game/content/WordText.h"

namespace Glyphor {

namespace {

constexpr int32_t kMaxBoards = 100;

// Calls onPiece for every piece between separators, empty pieces included.
template <typename OnPiece>
void Split(std::string_view text, char separator, OnPiece onPiece) {
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            onPiece(text.substr(start));
            return;
        }
        onPiece(text.substr(start, end - start));
        // A trailing separator puts start at text.size(), where substr still returns an empty
        // view, so "a," gives "a" and "". Empty text gives one empty piece.
        start = end + 1;
    }
}

// With skipFirst the first field is passed over whatever it holds, which is how an override line
// sheds its level number.
void AppendWords(std::string_view fields, bool skipFirst, LevelWordLists::WordList& words) {
    bool first = true;
    Split(fields, ',', [&](std::string_view field) {
        if (std::exchange(first, false) && skipFirst) return;
        std::string word = WordText::NormalizeField(field);
        if (!word.empty()) words.push_back(std::move(word));
    });
}

// A decimal int32 with optional sign and surrounding white space, as level numbers are written.
std::optional<int32_t> ParseLevelNumber(std::string_view field) {
    // The range from tab to carriage return includes '\r', so a number at the end of a "\r\n" line
    // still parses.
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!field.empty() && isSpace(field.front())) field.remove_prefix(1);
    while (!field.empty() && isSpace(field.back())) field.remove_suffix(1);
    // std::from_chars accepts '-' but not '+', so the plus is stripped by hand. The second check
    // keeps "+-5" from being read as -5.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        if (!field.empty() && field.front() == '-') return std::nullopt;
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field has to be consumed: "12a" stops early, an empty field has no digits and
    // 2147483648 overflows, and each gives nullopt.
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::string JoinWords(const LevelWordLists::WordList& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined += ',';
        joined += word;
    }
    return joined;
}

}  // namespace

std::vector<LevelWordLists::WordList> LevelWordLists::ParseFile(std::string_view text) {
    std::vector<WordList> levels;
    levels.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    Split(text, '\n', [&](std::string_view line) {
        WordList words;
        words.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);
        AppendWords(line, false, words);
        // A blank line is stored as an empty list, because the position in the vector is the level
        // number: in "cat\n\nsun", "sun" has to stay level 3.
        levels.push_back(std::move(words));
    });
    return levels;
}

std::map<int32_t, LevelWordLists::WordList> LevelWordLists::ParseFileOverride(std::string_view text) {
    std::map<int32_t, WordList> overrides;
    Split(text, '\n', [&](std::string_view line) {
        // Without a comma, find returns npos and the whole line is taken as the number. Such a
        // line overrides its level with an empty list.
        const std::optional<int32_t> number = ParseLevelNumber(line.substr(0, line.find(',')));
        if (!number) return;
        WordList words;
        AppendWords(line, true, words);
        overrides[*number] = std::move(words);
    });
    return overrides;
}

// The bound function is asked on each call, so a language change shows in the next resource path,
// while the parsed lists stay as they are until the next parse.
std::string LevelWordLists::CurrentLanguage() const {
    return SavedLanguage ? SavedLanguage() : lang;
}

std::optional<std::string> LevelWordLists::LoadText(const std::string& path) const {
    return LoadTextResource ? LoadTextResource(path) : std::nullopt;
}

std::optional<std::string> LevelWordLists::GetChapterFile() const {
    // Chapter paths take the language in upper case and daily paths in lower case: "en" gives
    // "CHAPTERS_EN" here and "Events/DailyChallenge/en" below.
    return LoadText("Chapters/CHAPTERS_" + engine::Unicode::AsciiToUpper(CurrentLanguage()));
}

std::optional<std::string> LevelWordLists::GetDailyChallengeFile() const {
    return LoadText("Events/DailyChallenge/" + engine::Unicode::AsciiToLower(CurrentLanguage()));
}

std::optional<std::string> LevelWordLists::GetChapterOverrideFile() const {
    return LoadText("ChaptersOverride/CHAPTERS_" + engine::Unicode::AsciiToUpper(CurrentLanguage()));
}

void LevelWordLists::ParseAllLevelFiles() {
    const std::optional<std::string> chapters = GetChapterFile();
    const std::optional<std::string> daily = GetDailyChallengeFile();
    if (!chapters)
        engine::Log::Error("Tovo.LOADING.No chapter word list for language \"" + CurrentLanguage() + "\"");
    if (!daily)
        engine::Log::Error("Tovo.LOADING.No daily word list for language \"" + CurrentLanguage() + "\"");
    // Both lists are replaced whole, which also brings back words the fallback had dropped. A
    // LevelAttempt made earlier must not be used afterwards, since its words pointer refers to a
    // list that is now gone.
    levelsChapters = chapters ? ParseFile(*chapters) : std::vector<WordList>{};
    levelsDailyChallenge = daily ? ParseFile(*daily) : std::vector<WordList>{};

    if (ChaptersVariant && !ChaptersVariant()) return;
    const std::optional<std::string> overrides = GetChapterOverrideFile();
    if (!overrides) return;
    for (auto& [number, words] : ParseFileOverride(*overrides)) {
        // An override replaces an existing level and cannot add one: with 200 chapter levels,
        // numbers 0, -3 and 201 are ignored. Testing for at least 1 first keeps a negative number
        // from becoming a huge size_t.
        if (number >= 1 && static_cast<size_t>(number) <= levelsChapters.size()) {
            levelsChapters[static_cast<size_t>(number) - 1] = std::move(words);
        }
    }
}

std::vector<LevelWordLists::WordList>& LevelWordLists::GetLevels(FileGameMode mode) {
    return mode == FileGameMode::DAILYCHALLENGE ? levelsDailyChallenge : levelsChapters;
}

float LevelWordLists::preferredBoardRatio() const {
    if (preferredBoardHeightRatio == 0 || preferredBoardWidthRatio == 0) return 0.0f;
    // Both parts are cast before dividing, so height 3 and width 4 give 0.75 rather than the
    // integer result 0.
    return static_cast<float>(preferredBoardHeightRatio) / static_cast<float>(preferredBoardWidthRatio);
}

std::string LevelWordLists::GetLevelFromFileIndex(int n, FileGameMode mode) {
    std::vector<WordList>& levels = GetLevels(mode);
    if (n < 1 || static_cast<size_t>(n) > levels.size()) return "";
    WordList& words = levels[static_cast<size_t>(n) - 1];
    // Levels 6, 11, 16 and so on are bonus levels. The test for n >= 2 keeps level 1 out, as 0 % 5
    // is also 0.
    const bool bonus = n >= 2 && (n - 1) % 5 == 0;
    const std::optional<LevelAttempt> attempt = CreateLevel(words, n - 1, bonus);
    if (!attempt) return "";
    // Sized only after CreateLevel, which may have shortened words; the flags have to match the
    // remaining list one to one. Index 0 is the word FinishedCreatingLevel takes as the bonus
    // word.
    std::vector<bool> starred(words.size(), false);
    if (bonus && !starred.empty()) starred[0] = true;
    std::string levelId;
    return LevelBuilderUtilitiesRuntime::CreateLevelFileJson(attempt->letters, 0, &attempt->board, words,
                                                             starred, levelId);
}

std::optional<LevelWordLists::LevelAttempt> LevelWordLists::CreateLevel(WordList& words, int index,
                                                                        bool bonus) {
    // CreateLevelB continues from whatever these members hold, so without the reset one level's
    // fallback would start at the cursor left by another.
    indexRemove = 0;
    amountToRemove = 1;
    if (auto attempt =
            FinishedCreatingLevel(LevelBuilderUtilitiesRuntime::GetLetters(words), words, index, bonus)) {
        return attempt;
    }
    return CreateLevelB(words, index, bonus);
}

std::optional<LevelWordLists::LevelAttempt> LevelWordLists::FinishedCreatingLevel(const std::string& letters,
                                                                                  const WordList& words,
                                                                                  int index,
                                                                                  bool bonus) const {
    // The generator starts from the first word (the bonus word on a bonus level): with none there is no
    // board.
    if (words.empty()) return std::nullopt;
    GridBoardWorkerRuntime worker;
    worker.Words.reserve(words.size());
    for (const std::string& word : words) worker.Words.push_back(WordText::ToUtf16(word));
    worker.MaxBoards = kMaxBoards;
    worker.PreferredRatio = preferredBoardRatio();
    if (bonus) {
        // The bonus word leaves the ordinary list, so the worker gets it once. The empty check
        // above makes front() valid here.
        worker.BonusWord = std::move(worker.Words.front());
        worker.Words.erase(worker.Words.begin());
    }
    // The seed is the zero-based index, so level 12 runs with seed 11. Shifting it would change
    // the random sequence of every level.
    worker.RunWithSeed(index);
    if (!worker.BestBoard) return std::nullopt;
    // The attempt stores the address of the caller's list, not a copy, so that list has to outlive
    // the attempt.
    return LevelAttempt{letters, &words, std::move(*worker.BestBoard)};
}

std::optional<LevelWordLists::LevelAttempt> LevelWordLists::CreateLevelB(WordList& words, int index,
                                                                         bool bonus) {
    // Kept because words is usually the stored list itself: on giving up, it is put back and the
    // log can name the full set.
    const WordList original = words;
    // With a to e and no board found, the passes drop e, then b. The cursor is then 4 with three
    // words left, so the count rises to 2 and the next pass drops d and a. The last pass drops c,
    // runs past the front and restores all five.
    while (true) {
        if (indexRemove > static_cast<int64_t>(words.size())) {
            amountToRemove += 1;
            indexRemove = 0;
        } else {
            indexRemove += 1;
        }
        for (int32_t removed = 0; removed < amountToRemove; ++removed) {
            // After a restart the cursor is 0, which would address one past the end; 1 addresses
            // the last word.
            if (indexRemove <= 0) indexRemove = 1;
            const int64_t position = static_cast<int64_t>(words.size()) - indexRemove;
            if (position < 0) {
                // The cursor has passed the front: every word the fallback may drop is gone.
                engine::Log::Warning("Tovo.LEVEL.No board can be built for level index " +
                                     std::to_string(index) + " from the words \"" + JoinWords(original) +
                                     "\"");
                words = original;
                return std::nullopt;
            }
            const std::string target = words[static_cast<size_t>(position)];
            // The search is by value from the front, so when a word is listed twice its earliest
            // copy goes, not the one under the cursor.
            words.erase(std::find(words.begin(), words.end(), target));
            indexRemove += 1;
        }
        if (auto attempt =
                FinishedCreatingLevel(LevelBuilderUtilitiesRuntime::GetLetters(words), words, index, bonus)) {
            return attempt;
        }
    }
}

std::optional<LevelWordLists::LevelAttempt> LevelWordLists::CreateLevelOriginal(const WordList& words,
                                                                                int index, bool bonus) const {
    return FinishedCreatingLevel(LevelBuilderUtilitiesRuntime::GetLetters(words), words, index, bonus);
}

bool LevelWordLists::GetLevelFromFileIndexTesting(int n, FileGameMode mode) {
    const int index = n - 1;
    const std::vector<WordList>& levels = GetLevels(mode);
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) return true;
    const WordList& words = levels[static_cast<size_t>(index)];
    // Has to agree with the bonus rule in GetLevelFromFileIndex, or the check would run the
    // generator on a different setup from the one players get.
    const bool bonus = n > 1 && index % 5 == 0;
    if (FinishedCreatingLevel(LevelBuilderUtilitiesRuntime::GetLetters(words), words, index, bonus))
        return true;
    // Numbers are only appended here, so checking a failing level twice lists it twice.
    AffectedLevels.push_back(n);
    engine::Log::Error("<color=red>Tovo.LEVEL " + CurrentLanguage() + " FAILED: " + std::to_string(n) +
                       "</color>");
    return false;
}

}  // namespace Glyphor
