#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Board.h"

namespace Glyphor {

/// Which word-list file a level comes from; every value but DAILYCHALLENGE means the chapters.
enum class FileGameMode { CHAPTER = 0, DAILYCHALLENGE = 1, NONE = 2 };

/// The per-language word lists (one level per line) and the level road that turns a level
/// number into its JSON text. Needs no engine: its inputs are reached through the three
/// functions below, which the scene singleton `CSVLevelParser` binds; tools and tests use it bare.
class LevelWordLists {
public:
    using WordList = std::vector<std::string>;

    /// One successful generation: the letters, the level's own stored word list and the board.
    struct LevelAttempt {
        std::string letters;
        const WordList* words = nullptr;
        Board board;
    };

    int32_t preferredBoardHeightRatio = 1;
    int32_t preferredBoardWidthRatio = 1;
    /// Language id of the parsed files.
    std::string lang;
    /// Chapter level n at index n - 1.
    std::vector<WordList> levelsChapters;
    /// Daily level n at index n - 1.
    std::vector<WordList> levelsDailyChallenge;
    /// Level numbers that failed in a test run.
    std::vector<int32_t> AffectedLevels;
    /// Removal cursor and count of the word-dropping fallback; reset by every CreateLevel.
    int32_t indexRemove = 1;
    int32_t amountToRemove = 1;

    /// Text resource by path ("Chapters/CHAPTERS_EN"); nullopt when absent. Unset: nothing is found.
    std::function<std::optional<std::string>(const std::string& path)> LoadTextResource;
    /// The player's saved language id ("en"). Unset: lang.
    std::function<std::string()> SavedLanguage;
    /// Whether the chapter overrides apply (a remote setting). Unset: true.
    std::function<bool()> ChaptersVariant;

    /// Parses the chapter and daily files of the saved language and applies the overrides. A
    /// missing file is logged and leaves its list empty.
    void ParseAllLevelFiles();
    /// The lists themselves (the road may shorten a stored list), not copies.
    std::vector<WordList>& GetLevels(FileGameMode mode);

    std::optional<std::string> GetChapterFile() const;
    std::optional<std::string> GetDailyChallengeFile() const;
    std::optional<std::string> GetChapterOverrideFile() const;

    /// One word list per line ("\n"); fields trimmed, lower-cased, empty ones dropped.
    static std::vector<WordList> ParseFile(std::string_view text);
    /// Level number (field 0) to words; lines without a number are skipped, the last line for a number wins.
    static std::map<int32_t, WordList> ParseFileOverride(std::string_view text);

    /// Height / width as a float when both parts are non-zero, else 0.
    float preferredBoardRatio() const;

    /// The JSON text of level n (1-based) of the mode's file; "" when n is out of range or no
    /// board can be built at all (logged).
    std::string GetLevelFromFileIndex(int n, FileGameMode mode);
    /// Generates a board for the words, dropping words until one is found; nullopt (logged) only
    /// when the words run out. May shorten the stored list.
    std::optional<LevelAttempt> CreateLevel(WordList& words, int index, bool bonus);
    /// One generator run seeded with index; nullopt when it finds no board or has no word to start from.
    std::optional<LevelAttempt> FinishedCreatingLevel(const std::string& letters, const WordList& words,
                                                      int index, bool bonus) const;
    /// The fallback: drops words, from the end towards the front, until a board is found. When the
    /// words run out the list is restored as it was and the result is nullopt.
    std::optional<LevelAttempt> CreateLevelB(WordList& words, int index, bool bonus);
    /// One generator run with the list's letters, without the fallback.
    std::optional<LevelAttempt> CreateLevelOriginal(const WordList& words, int index, bool bonus) const;

    /// A test run's check of level n (1-based): the road's generator run without the fallback. A level
    /// with no board is added to AffectedLevels and logged; returns false for it, true otherwise
    /// (numbers outside the file included).
    bool GetLevelFromFileIndexTesting(int n, FileGameMode mode);

protected:
    /// The saved language, or lang when none is bound.
    std::string CurrentLanguage() const;

private:
    std::optional<std::string> LoadText(const std::string& path) const;
};

}  // namespace Glyphor
