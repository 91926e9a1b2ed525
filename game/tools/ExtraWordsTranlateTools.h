#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Glyphor {

/// Prepares the per-language extra-word dictionaries and the character sets the game's fonts must
/// cover. Every operation hands its lists to `WriteString` under the name of the file it stands for;
/// the caller decides where they go. Characters are code points throughout.
class ExtraWordsTranlateTools {
public:
    struct TextFile {
        std::string name;
        std::string text;
    };
    struct TextAssetFileList {
        std::string langName;
        std::vector<TextFile> files;
    };
    /// Whether a font can draw a code point; an empty function stands for a missing font.
    using FontCoverage = std::function<bool(char32_t)>;
    struct FontField {
        std::string fontName;
        FontCoverage font;
    };
    struct FilterFile {
        TextFile charFile;
        TextFile TextToTrim;
    };
    /// One list handed to `WriteString`.
    struct Output {
        std::string name;
        std::vector<std::string> words;
    };

    std::vector<TextAssetFileList> files;
    std::vector<TextAssetFileList> filesCombine;
    std::vector<TextAssetFileList> filesUniqueWords;
    std::vector<FilterFile> filterFileList;
    std::vector<std::string> uniqueWords;
    std::set<std::string> myHashSet;
    std::string folderPathName = "ExtraWordsTranslations";
    FontCoverage defaultFont;
    std::vector<FontField> fontsToUse;
    std::map<std::string, std::set<std::string>> charactersByFont;
    std::set<std::string> noFontFoundCharacters;
    /// The collation every sort uses ("" for ICU's root order).
    std::string collation;
    /// What `WriteString` received, in order.
    std::vector<Output> written;

    /// The two whole entries the combined character set always holds.
    static const char* const kCurrencyText;
    static const char* const kPunctuationText;
    static constexpr size_t kChunkSize = 178;

    void FilterFiles();
    /// Words of the words file made only of allowed characters (after folding), longer than two.
    void FilterStrings(const TextFile& charactersFile, const TextFile& wordsFile);
    static std::unordered_set<std::string> GetHashSetFromFile(const TextFile& file);
    static std::vector<std::string> GetTextFromFile(const TextFile& file);
    void GetUniqueCharacters();
    void ParseCharacters(const TextFile& file);
    void CombineFiles() { CombineFilesTimed(); }
    void CombineFilesTimed();
    void CombineFilesByFont();
    void ParseCharactersByFont(const TextFile& file);
    void ParseCharacter(const std::string& character);
    bool HashInFontDictionary(const std::string& text) const;
    /// False, logged, for a missing font.
    static bool FontHasCharacter(const FontCoverage& font, char32_t character);
    void ParseAllFiles();
    void ParseFile(const TextFile& file);
    static std::vector<std::string> GetListFromHashSet(const std::set<std::string>& set);
    /// The output folder joined with the file name + ".txt" (the folder is created when missing).
    std::string GetFilePath(const std::string& dataFolder, const std::string& fileName) const;
    void WriteString(std::vector<std::string> words, std::string fileName);

private:
    std::unordered_set<std::string> seenWords_;
};

}  // namespace Glyphor
