/*
 * Splits source texts into tokens and derives word lists or character sets from them, each
 * appended under a name to `written`. The Parse helpers only add to shared members such as
 * `myHashSet`, `uniqueWords`, `seenWords_` and `charactersByFont`; the operations that drive them
 * clear those members first, so a helper called alone builds on what the last run left. `written`
 * is not cleared here, so the results of successive operations pile up in call order. Sets iterate
 * in byte order, which is why character lists are sorted by collation before they are handed over.
 */
#include "game/tools/ExtraWordsTranlateTools.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/Unicode.h"
#include "game/puzzle/LoadExtraWordsWorker.h"
#include "game/tools/ToolText.h"

namespace Glyphor {

using engine::Unicode;

const char* const ExtraWordsTranlateTools::kCurrencyText =
    "$, €, £, ¥, Fr, $, $, ¥, ₹, ₽, R$, R, $, ₩, ر.س, د.إ, CHF, $, $, kr, kr, kr, zł, Ft, ₺, ₪, ฿, RM, Rp, ₱, ₫";
const char* const ExtraWordsTranlateTools::kPunctuationText = "_-:,.;´`ç+!·#%&/()=?¿ºªÇ{}[]*^><|@¡'";

namespace {

// Scanning bytes is enough: in UTF-8 the bytes of a multi-byte character are all above 0x7F and
// cannot be mistaken for a digit, slash or space.
bool HasDigitSlashOrSpace(std::string_view word) {
    for (char c : word)
        if ((c >= '0' && c <= '9') || c == '/' || c == ' ') return true;
    return false;
}

}  // namespace

void ExtraWordsTranlateTools::FilterFiles() {
    for (const FilterFile& pair : filterFileList) FilterStrings(pair.charFile, pair.TextToTrim);
}

// Words are lower-cased before the check while the allowed characters are taken as written, so the
// character file has to list lower-case forms, one character per token. Repeated words are kept in
// both lists.
void ExtraWordsTranlateTools::FilterStrings(const TextFile& charactersFile, const TextFile& wordsFile) {
    const std::unordered_set<std::string> allowed = GetHashSetFromFile(charactersFile);
    std::vector<std::string> valid;
    std::vector<std::string> discarded;
    for (const std::string& token : GetTextFromFile(wordsFile)) {
        const std::string word = LoadExtraWordsWorker::Removes(Unicode::ToLowerWord(token));
        const std::u32string points = Unicode::Decode(word);
        // Counts code points, not bytes: "añ" takes three bytes but is two characters, so it is
        // skipped. Such short words go to neither output.
        if (points.size() <= 2) continue;
        bool ok = true;
        for (char32_t c : points) ok = ok && allowed.contains(Unicode::Encode(c));
        (ok ? valid : discarded).push_back(word);
    }
    WriteString(std::move(valid), wordsFile.name + "_VALID");
    WriteString(std::move(discarded), wordsFile.name + "_DISCARDED");
}

std::unordered_set<std::string> ExtraWordsTranlateTools::GetHashSetFromFile(const TextFile& file) {
    const std::vector<std::string> tokens = ToolText::Tokens(file.text);
    return {tokens.begin(), tokens.end()};
}

std::vector<std::string> ExtraWordsTranlateTools::GetTextFromFile(const TextFile& file) {
    return ToolText::Tokens(file.text);
}

void ExtraWordsTranlateTools::GetUniqueCharacters() {
    for (const TextAssetFileList& entry : filesCombine) {
        // Cleared per language, so that one language's characters do not appear in the next one's
        // list.
        myHashSet.clear();
        for (const TextFile& file : entry.files) ParseCharacters(file);
        std::vector<std::string> list = GetListFromHashSet(myHashSet);
        ToolText::SortCollated(list, collation);
        WriteString(std::move(list), "uniqueCharacters_" + entry.langName);
    }
}

void ExtraWordsTranlateTools::ParseCharacters(const TextFile& file) {
    for (const std::string& token : GetTextFromFile(file)) {
        const std::string word = LoadExtraWordsWorker::Removes(Unicode::ToLowerWord(token));
        if (word.empty() || word == " ") continue;
        // Re-encoding each code point makes every set element a single character: "ana" adds two
        // entries.
        for (char32_t c : Unicode::Decode(word)) myHashSet.insert(Unicode::Encode(c));
    }
}

// Pools the characters of all languages into one set, unlike GetUniqueCharacters, and leaves the
// sorted result in `uniqueWords`.
void ExtraWordsTranlateTools::CombineFilesTimed() {
    myHashSet.clear();
    for (const TextAssetFileList& entry : filesCombine)
        for (const TextFile& file : entry.files) ParseCharacters(file);
    for (char digit = '0'; digit <= '9'; ++digit) myHashSet.insert(std::string(1, digit));
    // Each of these texts goes in as one element and is not split, so it takes a single place in a
    // chunk however many characters it holds.
    myHashSet.insert(kCurrencyText);
    myHashSet.insert(kPunctuationText);
    uniqueWords = GetListFromHashSet(myHashSet);
    ToolText::SortCollated(uniqueWords, collation);
    // Cuts the sorted list into numbered outputs of at most kChunkSize entries: 400 entries give
    // files 0, 1 and 2 with 178, 178 and 44. The `min` keeps the last range inside the list.
    for (size_t start = 0, n = 0; start < uniqueWords.size(); start += kChunkSize, ++n) {
        const size_t end = std::min(uniqueWords.size(), start + kChunkSize);
        WriteString({uniqueWords.begin() + static_cast<std::ptrdiff_t>(start),
                     uniqueWords.begin() + static_cast<std::ptrdiff_t>(end)},
                    "uniqueCharacters_" + std::to_string(n));
    }
    WriteString(uniqueWords, "uniqueCharacters_total");
}

void ExtraWordsTranlateTools::CombineFilesByFont() {
    noFontFoundCharacters.clear();
    // Sets left from an earlier run would make HashInFontDictionary report their characters as
    // handled, and those would never be tested against the current fonts.
    charactersByFont.clear();
    for (const FontField& font : fontsToUse) charactersByFont[font.fontName];
    for (const TextAssetFileList& entry : filesCombine)
        for (const TextFile& file : entry.files) ParseCharactersByFont(file);
    for (const FontField& font : fontsToUse) {
        std::vector<std::string> list = GetListFromHashSet(charactersByFont[font.fontName]);
        ToolText::SortCollated(list, collation);
        WriteString(std::move(list), "uniqueCharactersFont_" + font.fontName);
    }
    // This list is handed over only when some character found no font, while every font above gets
    // its output even if its set is empty.
    if (!noFontFoundCharacters.empty()) {
        std::vector<std::string> list = GetListFromHashSet(noFontFoundCharacters);
        ToolText::SortCollated(list, collation);
        WriteString(std::move(list), "uniqueCharactersFont_NoFontFound");
    }
}

// Tokens are not lower-cased here, so upper-case characters are tested against the fonts too.
void ExtraWordsTranlateTools::ParseCharactersByFont(const TextFile& file) {
    for (const std::string& token : GetTextFromFile(file)) {
        if (token.empty() || token == " ") continue;
        for (char32_t c : Unicode::Decode(token)) ParseCharacter(Unicode::Encode(c));
    }
}

void ExtraWordsTranlateTools::ParseCharacter(const std::string& character) {
    const std::u32string points = Unicode::Decode(character);
    if (points.size() != 1) return;
    // Characters the default font draws are left out, so the per-font sets hold what the other
    // fonts must add. Without a default font every character goes on to the fonts below.
    if (HashInFontDictionary(character) || (defaultFont && defaultFont(points[0]))) return;
    bool drawn = false;
    // There is no early exit: a character is recorded under every font that can draw it.
    for (const FontField& font : fontsToUse) {
        if (!FontHasCharacter(font.font, points[0])) continue;
        charactersByFont[font.fontName].insert(character);
        drawn = true;
    }
    if (!drawn) noFontFoundCharacters.insert(character);
}

// Finding the character under one font is enough to skip it, because ParseCharacter tries all
// fonts the first time it meets a character.
bool ExtraWordsTranlateTools::HashInFontDictionary(const std::string& text) const {
    for (const auto& [name, set] : charactersByFont)
        if (set.contains(text)) return true;
    return false;
}

bool ExtraWordsTranlateTools::FontHasCharacter(const FontCoverage& font, char32_t character) {
    // Calling an empty std::function throws std::bad_function_call, so a missing font has to be
    // caught before the call.
    if (!font) {
        engine::Log::Error("Font asset is null.");
        return false;
    }
    return font(character);
}

void ExtraWordsTranlateTools::ParseAllFiles() {
    for (const TextAssetFileList& entry : files) {
        // The list and its duplicate filter must be cleared together. A word shared by two files
        // of one language is listed once, but it may appear again for another language.
        uniqueWords.clear();
        seenWords_.clear();
        for (const TextFile& file : entry.files) ParseFile(file);
        WriteString(uniqueWords, "uniqueWords_" + entry.langName);
    }
}

void ExtraWordsTranlateTools::ParseFile(const TextFile& file) {
    for (const std::string& token : GetTextFromFile(file)) {
        if (token.empty() || HasDigitSlashOrSpace(token) || Unicode::CodePointCount(token) < 3) continue;
        // `second` is false for a word already seen, so the list keeps first-seen order. Case is
        // not folded: "Casa" and "casa" both stay.
        if (!seenWords_.insert(token).second) continue;
        uniqueWords.push_back(token);
    }
}

std::vector<std::string> ExtraWordsTranlateTools::GetListFromHashSet(const std::set<std::string>& set) {
    return {set.begin(), set.end()};
}

std::string ExtraWordsTranlateTools::GetFilePath(const std::string& dataFolder, const std::string& fileName) const {
    const std::filesystem::path folder = std::filesystem::path(dataFolder) / folderPathName;
    std::error_code ignored;
    // An error while creating the folder is dropped, and the path is returned either way.
    std::filesystem::create_directories(folder, ignored);
    return (folder / (fileName + ".txt")).string();
}

void ExtraWordsTranlateTools::WriteString(std::vector<std::string> words, std::string fileName) {
    written.push_back({std::move(fileName), std::move(words)});
}

}  // namespace Glyphor
