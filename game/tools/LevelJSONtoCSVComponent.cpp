/*
 * Converts level data between three forms: JSON level files, comma-separated chapter lines, and
 * coded chapters whose words are replaced by their position in a word list, the atlas, written in
 * base 32. Results go to `written` rather than to disk. A coded chapter can be read back only with
 * an atlas in the same order as the one it was coded with, because a code is nothing but a
 * position. SafetyCheckChapters decodes a chapter and compares it word by word with its source.
 */
#include "game/tools/LevelJSONtoCSVComponent.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/data/Unicode.h"
#include "game/content/LevelData.h"
#include "game/tools/ToolText.h"

namespace Glyphor {

using engine::Unicode;
namespace fs = std::filesystem;

namespace {

// Lines at "\r\n", "\r" and "\n", keeping a final empty line: the coded chapter's closing " " line
// stands for it.
std::vector<std::string> SplitLinesKeepingLast(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(std::move(current));
            current.clear();
            // Steps over the "\n" of a "\r\n" pair so that it does not count as a second line
            // break: "a\r\nb\n" gives "a", "b" and "".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            continue;
        }
        current += text[i];
    }
    // Runs unconditionally, so even an empty text yields one empty line.
    lines.push_back(std::move(current));
    return lines;
}

// Keeps empty fields, so "a,,b" gives three and an empty line gives one. The coding and the safety
// check rely on field counts staying the same.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

bool IsPadding(const std::string& word) {
    return word.empty() || word == " ";
}

// True for a level with no fields at all as well, since all_of holds on an empty range.
bool IsBlankLevel(const std::vector<std::string>& level) {
    return std::all_of(level.begin(), level.end(), IsPadding);
}

std::string Join(const std::vector<std::string>& words) {
    std::string line;
    for (size_t i = 0; i < words.size(); ++i) line += (i ? "," : "") + words[i];
    return line;
}

std::string LowerTrimmed(std::string_view word) {
    return Unicode::ToLowerWord(Unicode::TrimWhiteSpace(word));
}

}  // namespace

void LevelJSONtoCSVComponent::ParseFolder(const std::string& dataFolder) {
    ParseAllFolders((fs::path(dataFolder) / DataFolderPath).string());
}

void LevelJSONtoCSVComponent::ParseAllFolders(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_directory()) folders.push_back(entry.path().string());
    if (error) engine::Log::Error("Cannot read the folder " + folder + ": " + error.message());
    // The order in which a directory is iterated is unspecified; sorting makes the outputs come in
    // the same order on every run.
    std::sort(folders.begin(), folders.end());
    for (const std::string& sub : folders) ParseJsonFiles(sub);
}

// Orders by number, so "2.json" comes before "10.json", which plain text order would reverse. A
// number too large for the type is treated like a name that is not a number. Equal numbers such as
// "7" and "007" fall back to the name, which keeps the order strict for std::sort.
bool LevelJSONtoCSVComponent::SortLevelFileByName(const std::string& a, const std::string& b) {
    const auto number = [](const std::string& name) {
        std::string stem = name;
        if (stem.size() >= 5 && stem.ends_with(".json")) stem.resize(stem.size() - 5);
        long long value = 0;
        const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), value);
        // Names that are not numbers go last, in name order.
        return ec == std::errc() && end == stem.data() + stem.size() ? value : std::numeric_limits<long long>::max();
    };
    const long long na = number(a);
    const long long nb = number(b);
    return na != nb ? na < nb : a < b;
}

std::string LevelJSONtoCSVComponent::GetFileName(const std::string& path) {
    if (path.empty()) return "";
    // A path that ends in a separator has an empty file name, so the folder must be passed without
    // one.
    const std::string name = fs::path(path).filename().string();
    engine::Log::Info("Folder Name: " + name);
    return name;
}

void LevelJSONtoCSVComponent::ParseJsonFiles(const std::string& folder) {
    std::vector<JsonLevelFile> levelFiles;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Skips any name that contains "meta" anywhere, not just as an extension.
        if (!entry.is_regular_file() || name.find("meta") != std::string::npos) continue;
        levelFiles.push_back({name, entry.path().string()});
    }
    if (error) engine::Log::Error("Cannot read the folder " + folder + ": " + error.message());
    std::sort(levelFiles.begin(), levelFiles.end(),
              [](const JsonLevelFile& a, const JsonLevelFile& b) { return SortLevelFileByName(a.name, b.name); });
    std::vector<std::string> lines;
    for (const JsonLevelFile& file : levelFiles) {
        const std::optional<std::string> text = ToolText::ReadFile(file.fileInfo);
        if (!text) engine::Log::Error("Cannot read the level file " + file.fileInfo);
        // An unreadable file still adds an empty line, so the levels after it keep their line
        // positions.
        lines.push_back(ParseLevelFile(text.value_or("")));
    }
    WriteString(std::move(lines), GetFileName(folder), ".csv");
}

std::string LevelJSONtoCSVComponent::ParseLevelFile(const std::string& text) const {
    if (text.empty()) return "";
    LevelData level(text);
    std::vector<std::string> words;
    for (const WordData& word : level.Words()) words.push_back(LowerTrimmed(word.Word));
    ToolText::SortCollated(words, collation);
    // Must come after the collated sort and must be stable, so that words of equal length stay in
    // collated order: sol, casa, mar becomes mar, sol, casa.
    std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return Unicode::CodePointCount(a) < Unicode::CodePointCount(b);
    });
    return Join(words);
}

void LevelJSONtoCSVComponent::FixAllChapterFiles() {
    for (const TextFile& file : ChapterFiles) WriteString(FixChapterFile(file), file.name, ".txt");
}

// Both loops start at 1, which leaves out the first row and the first field of every row. The row
// "1,Casa, Sol ,," becomes "casa,sol". A row without words still gives an empty line, so later
// rows keep their place.
std::vector<std::string> LevelJSONtoCSVComponent::FixChapterFile(const TextFile& file) const {
    std::vector<std::string> lines;
    const std::vector<std::string_view> rows = ToolText::Lines(file.text);
    for (size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string> fields = SplitFields(std::string(rows[row]));
        std::vector<std::string> words;
        for (size_t i = 1; i < fields.size(); ++i) {
            std::string word = LowerTrimmed(fields[i]);
            if (!word.empty()) words.push_back(std::move(word));
        }
        lines.push_back(Join(words));
    }
    return lines;
}

// Counts distinct tokens and returns them either in collated order or by falling use: sol, mar,
// sol, casa gives sol, mar, casa. The second order puts frequent words at low positions, where
// their base-32 codes are shortest.
std::vector<std::string> LevelJSONtoCSVComponent::GetUniqueWordsForFile(const TextFile& file, bool alphabetical) const {
    std::vector<UniqueWord> unique;
    std::unordered_map<std::string, size_t> positions;
    for (std::string& token : ToolText::Tokens(file.text)) {
        if (token.empty()) continue;
        // The map copies the token as its key, so the token can still be moved into the list
        // below. The stored position is the list's size before that word is added.
        const auto [it, added] = positions.try_emplace(token, unique.size());
        if (added)
            unique.push_back({std::move(token), 1});
        else
            ++unique[it->second].timesUsed;
    }
    std::vector<std::string> words;
    if (alphabetical) {
        for (UniqueWord& entry : unique) words.push_back(std::move(entry.word));
        ToolText::SortCollated(words, collation);
        return words;
    }
    // Equal counts keep their first-seen order, so an atlas is the same on every run.
    std::stable_sort(unique.begin(), unique.end(),
                     [](const UniqueWord& a, const UniqueWord& b) { return a.timesUsed > b.timesUsed; });
    for (UniqueWord& entry : unique) words.push_back(std::move(entry.word));
    return words;
}

namespace {

void AppendMissing(std::vector<std::string>& list, std::unordered_map<std::string, bool>& present,
                   const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        std::string lower = Unicode::ToLowerWord(word);
        // `present` carries over between calls for one output, so a word keeps the place its
        // earliest source gave it. Lower-casing merges "Sol" and "sol", which
        // GetUniqueWordsForFile counts apart.
        if (present.try_emplace(lower, true).second) list.push_back(std::move(lower));
    }
}

}  // namespace

void LevelJSONtoCSVComponent::CreateExtraWordsFiles() {
    // The lists are paired by index, and entries beyond the shorter list are ignored.
    for (size_t i = 0; i < ChapterFiles.size() && i < ExtraWords.size(); ++i) {
        std::vector<std::string> list;
        std::unordered_map<std::string, bool> present;
        // Chapter words go first, by frequency, and the extra words follow alphabetically;
        // swapping the calls would change every word's position.
        AppendMissing(list, present, GetUniqueWordsForFile(ChapterFiles[i], false));
        AppendMissing(list, present, GetUniqueWordsForFile(ExtraWords[i], true));
        WriteString(std::move(list), ExtraWords[i].name, ".txt");
    }
}

void LevelJSONtoCSVComponent::CreateAllChapters() {
    for (size_t i = 0; i < ChapterFiles.size() && i < ExtraWords.size(); ++i) {
        std::vector<std::string> list;
        std::unordered_map<std::string, bool> present;
        AppendMissing(list, present, GetUniqueWordsForFile(ChapterFiles[i], false));
        // Daily challenges are optional: a chapter without a matching file gets its list from the
        // other two sources.
        if (i < DailyChallengeFiles.size()) AppendMissing(list, present, GetUniqueWordsForFile(DailyChallengeFiles[i], false));
        AppendMissing(list, present, GetUniqueWordsForFile(ExtraWords[i], true));
        // This changes the member itself, so later GetFilePath calls on this object also use the
        // new folder.
        SaveFolderPath = "ANEWEXTRAWORDS_B";
        // Added after all words, so the closing " " entry shifts no word's position.
        list.push_back(" ");
        WriteString(std::move(list), ExtraWords[i].name, ".txt");
    }
}

void LevelJSONtoCSVComponent::GetUniqueWordsAtlas() {
    for (const TextFile& file : ChapterFiles) WriteString(GetUniqueWordsForFile(file, false), file.name + "_ORDERED", ".txt");
}

bool LevelJSONtoCSVComponent::ConvertAllChaptersToAtlas() {
    bool ok = true;
    for (const TextFile& file : ChapterFiles) {
        std::vector<std::string> atlas = GetUniqueWordsForFile(file, false);
        // Has to run before the atlas is moved away below. If the conversion fails, the atlas is
        // still handed over, the coded chapter is not, and the remaining chapters are still tried.
        ok = ConvertChaptersToAtlas(file.name, atlas, file).has_value() && ok;
        WriteString(std::move(atlas), file.name + "_UNIQUE", ".txt");
    }
    return ok;
}

std::optional<std::vector<std::string>> LevelJSONtoCSVComponent::ConvertChaptersToAtlas(
    const std::string& name, const std::vector<std::string>& atlas, const TextFile& file) {
    std::unordered_map<std::string, int64_t> index;
    // When two entries differ only in case, try_emplace keeps the first position: "Sol", "mar",
    // "sol" maps sol to 0. GetIndexFromList also settles on the first match.
    for (size_t i = 0; i < atlas.size(); ++i) index.try_emplace(Unicode::ToLowerWord(atlas[i]), static_cast<int64_t>(i));
    std::vector<std::string> lines;
    for (Level& level : GetLevelsFromFile(file)) {
        for (std::string& word : level) {
            // Padding stays as it is, so the coded level has as many fields as its source.
            if (IsPadding(word)) continue;
            const auto found = index.find(Unicode::ToLowerWord(word));
            if (found == index.end()) {
                engine::Log::Warning("Tovo.WORD NOT IN ATLAS: " + word);
                engine::Log::Error("Tovo. WORD NOT FOUND IN ATLAS");
                // Returns before SaveLevelsCSV, so no partly coded chapter is ever handed over.
                return std::nullopt;
            }
            std::string code = DecimalToBase32(found->second);
            if (code.empty()) {
                engine::Log::Error("Tovo. HEX EMPTY: " + word);
                return std::nullopt;
            }
            word = std::move(code);
        }
        lines.push_back(Join(level));
    }
    SaveLevelsCSV(lines, name);
    return lines;
}

// Takes the lowest digit first and inserts each new one at the front: 70 is 2 * 32 + 6, so the
// result is the alphabet's entries 2 and 6 in that order. Zero needs its own case because the loop
// would produce no digit for it.
std::string LevelJSONtoCSVComponent::DecimalToBase32(int64_t n) {
    if (n < 0) return "";
    if (n == 0) return "0";
    std::string digits;
    for (; n > 0; n /= 32) digits.insert(digits.begin(), kAtlasAlphabet[static_cast<size_t>(n % 32)]);
    return digits;
}

int64_t LevelJSONtoCSVComponent::Base32ToDecimal(std::string_view text) {
    if (text == "0") return 0;
    // Twelve digits of five bits each make 60 bits, which fits int64_t, so the multiplication
    // below cannot overflow.
    if (text.empty() || text.size() > 12) return -1;
    int64_t value = 0;
    for (char c : text) {
        // Lower-case codes are accepted by raising ASCII letters before the lookup. A character
        // outside the alphabet gives -1, which GetWordFromAtlas turns into an error.
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const size_t digit = kAtlasAlphabet.find(upper);
        if (digit == std::string_view::npos) return -1;
        value = value * 32 + static_cast<int64_t>(digit);
    }
    return value;
}

// Scans and lower-cases the list on every call; ConvertChaptersToAtlas builds a map instead
// because it looks up every word of a chapter.
int64_t LevelJSONtoCSVComponent::GetIndexFromList(const std::string& word, const std::vector<std::string>& atlas) {
    const std::string lower = Unicode::ToLowerWord(word);
    for (size_t i = 0; i < atlas.size(); ++i)
        if (Unicode::ToLowerWord(atlas[i]) == lower) return static_cast<int64_t>(i);
    engine::Log::Warning("Tovo.WORD NOT IN ATLAS: " + word);
    return -1;
}

std::vector<LevelJSONtoCSVComponent::Level> LevelJSONtoCSVComponent::GetLevelsFromFile(const TextFile& file) {
    std::vector<Level> levels;
    // The whole text is lower-cased before it is split, so the levels compare directly with words
    // from a lower-case atlas.
    for (const std::string& line : SplitLinesKeepingLast(Unicode::ToLowerWord(file.text))) levels.push_back(SplitFields(line));
    return levels;
}

std::vector<LevelJSONtoCSVComponent::Level> LevelJSONtoCSVComponent::GetLevelsFromHexFile(
    const TextFile& file, const std::vector<std::string>& atlas) {
    std::vector<Level> levels;
    for (const std::string& line : SplitLinesKeepingLast(file.text)) {
        Level level = SplitFields(line);
        for (std::string& field : level) {
            if (IsPadding(field)) continue;
            // A bad code becomes -1 and then an empty word with a logged error. The field itself
            // stays, so the field count still matches and the fault shows up as a differing word.
            field = GetWordFromAtlas(Base32ToDecimal(field), atlas);
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

std::string LevelJSONtoCSVComponent::GetWordFromAtlas(int64_t index, const std::vector<std::string>& atlas) {
    if (index < 0) {
        engine::Log::Error("Tovo. INDEX CANT BE NEGATIVE");
        return "";
    }
    if (index >= static_cast<int64_t>(atlas.size())) {
        engine::Log::Error("Tovo. INDEX CANT BE BIGGER THAN ATLAS SIZE");
        return "";
    }
    return atlas[static_cast<size_t>(index)];
}

std::vector<std::string> LevelJSONtoCSVComponent::GetTextFromFile(const TextFile& file) {
    return ToolText::Tokens(file.text);
}

bool LevelJSONtoCSVComponent::SafetyChecks() {
    // One chapter is checked, the first of each list, and a missing counterpart counts as failure.
    if (ChapterFiles.empty() || HexChapters.empty() || HexExtraWords.empty()) return false;
    return SafetyCheckChapters(ChapterFiles[0], HexChapters[0], HexExtraWords[0]);
}

bool LevelJSONtoCSVComponent::SafetyCheckChapters(const TextFile& chapter, const TextFile& codedChapter,
                                                  const TextFile& atlasFile) {
    // The atlas must keep its file order, since the codes are positions in it.
    const std::vector<std::string> atlas = GetTextFromFile(atlasFile);
    std::vector<Level> original = GetLevelsFromFile(chapter);
    std::vector<Level> decoded = GetLevelsFromHexFile(codedChapter, atlas);
    // Closing blank lines (a final line feed, the coded file's " " line) carry no level.
    while (!original.empty() && IsBlankLevel(original.back())) original.pop_back();
    while (!decoded.empty() && IsBlankLevel(decoded.back())) decoded.pop_back();
    if (original.size() != decoded.size()) {
        engine::Log::Error("Tovo. CHAPTER COUNT DONT MATCH: " + chapter.name);
        return false;
    }
    for (size_t i = 0; i < original.size(); ++i) {
        // Fields are counted with their padding, so an extra trailing comma on one side is
        // reported as a mismatch.
        if (original[i].size() != decoded[i].size()) {
            engine::Log::Error("Tovo. LEVEL COUNT DONT MATCH: " + chapter.name + " Level: " + std::to_string(i));
            return false;
        }
        for (size_t w = 0; w < original[i].size(); ++w) {
            // An exact comparison: the source was lower-cased while decoded words keep the atlas's
            // spelling, so an upper-case letter in the atlas fails here.
            if (original[i][w] == decoded[i][w]) continue;
            engine::Log::Error("Tovo. WORD DONT MATCH: " + chapter.name + " Level: " + std::to_string(i) +
                               " Word: " + original[i][w]);
            return false;
        }
    }
    engine::Log::Info("Tovo. SUCCESS: " + chapter.name);
    return true;
}

void LevelJSONtoCSVComponent::SaveLevelsCSV(std::vector<std::string> lines, const std::string& name) {
    // `lines` is the function's own copy, so the closing line does not appear in the list
    // ConvertChaptersToAtlas returns.
    lines.push_back(" ");
    WriteString(std::move(lines), name, ".txt");
}

std::string LevelJSONtoCSVComponent::GetFilePath(const std::string& dataFolder, const std::string& fileName,
                                                 const std::string& extension) const {
    const fs::path folder = fs::path(dataFolder) / SaveFolderPath;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The extension is appended as given and has to bring its own dot, as in ".txt".
    return (folder / (fileName + extension)).string();
}

void LevelJSONtoCSVComponent::WriteString(std::vector<std::string> lines, std::string fileName, std::string extension) {
    written.push_back({std::move(fileName), std::move(extension), std::move(lines)});
}

}  // namespace Glyphor
