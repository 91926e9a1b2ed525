#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glyphor {

/// Converts content between forms offline: folders of level JSON files into chapter word-list lines,
/// spreadsheet exports into the same lines, chapter files into extra-word lists, and chapter files
/// into a compact form where each word is the base-32 code of its position in a word atlas.
/// Results go to `WriteString` under the name they stand for; the caller decides where they go.
class LevelJSONtoCSVComponent {
public:
    struct TextFile {
        std::string name;
        std::string text;
    };
    struct JsonLevelFile {
        std::string name;
        std::string fileInfo;
    };
    struct UniqueWord {
        std::string word;
        int timesUsed = 1;
    };
    struct Output {
        std::string name;
        std::string extension;
        std::vector<std::string> lines;
    };
    using Level = std::vector<std::string>;

    std::string SaveFolderPath;
    std::string DataFolderPath;
    std::vector<TextFile> ChapterFiles;
    std::vector<TextFile> DailyChallengeFiles;
    std::vector<TextFile> ExtraWords;
    std::vector<TextFile> HexChapters;
    std::vector<TextFile> HexExtraWords;
    /// The collation of every sort ("" for ICU's root order), never the machine's locale.
    std::string collation;
    /// What `WriteString` received, in order.
    std::vector<Output> written;

    static constexpr std::string_view kAtlasAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

    // Level JSON folders to word-list lines.
    void ParseFolder(const std::string& dataFolder);
    void ParseAllFolders(const std::string& folder);
    /// One line per level file of the folder, in the files' numeric order; written as <folder>.csv.
    void ParseJsonFiles(const std::string& folder);
    /// The level's words lower-cased and trimmed, by length then collation, joined by ",".
    std::string ParseLevelFile(const std::string& text) const;
    static bool SortLevelFileByName(const std::string& a, const std::string& b);
    static std::string GetFileName(const std::string& path);

    // Spreadsheet exports to word-list lines.
    void FixAllChapterFiles();
    std::vector<std::string> FixChapterFile(const TextFile& file) const;

    /// The distinct words of a file, alphabetical (collation) or by use (more first, then first seen).
    std::vector<std::string> GetUniqueWordsForFile(const TextFile& file, bool alphabetical) const;

    // Extra-word lists.
    void CreateExtraWordsFiles();
    void CreateAllChapters();

    // Word atlas.
    void GetUniqueWordsAtlas();
    /// False (logged) when a word is missing from the atlas.
    bool ConvertAllChaptersToAtlas();
    std::optional<std::vector<std::string>> ConvertChaptersToAtlas(const std::string& name,
                                                                   const std::vector<std::string>& atlas,
                                                                   const TextFile& file);
    static std::string DecimalToBase32(int64_t n);
    /// The code back to its position; -1 for text that is not a code.
    static int64_t Base32ToDecimal(std::string_view text);
    static int64_t GetIndexFromList(const std::string& word, const std::vector<std::string>& atlas);
    static std::vector<Level> GetLevelsFromFile(const TextFile& file);
    /// Each field read back as an atlas code and replaced by its word ("" and logged when out of range).
    static std::vector<Level> GetLevelsFromHexFile(const TextFile& file, const std::vector<std::string>& atlas);
    static std::string GetWordFromAtlas(int64_t index, const std::vector<std::string>& atlas);
    static std::vector<std::string> GetTextFromFile(const TextFile& file);
    bool SafetyChecks();
    /// True when the coded chapter decodes to the chapter word for word; logs the first difference.
    static bool SafetyCheckChapters(const TextFile& chapter, const TextFile& codedChapter, const TextFile& atlasFile);
    /// Lines of codes joined by ",", then one line " ".
    void SaveLevelsCSV(std::vector<std::string> lines, const std::string& name);

    std::string GetFilePath(const std::string& dataFolder, const std::string& fileName,
                            const std::string& extension) const;
    void WriteString(std::vector<std::string> lines, std::string fileName, std::string extension);
};

}  // namespace Glyphor
