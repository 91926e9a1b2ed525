/*
 * Holds one level's JSON text and reads its fields on demand. The getters and word lookups go
 * through EnsureParsed, while ReadText, the entry for new text, parses at once and reports the
 * outcome. LoadText obtains the text by GameLevelNumber, so that number must be set first. The
 * callback forms call back before they return.
 */
#include "game/content/LevelData.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/JsonNode.h"
#include "engine/data/Unicode.h"
#include "game/content/BundleJsonParser.h"

namespace Glyphor {

LevelData::LevelData(std::string text) : levelFileContents(std::move(text)) {}

// A text that does not parse leaves isLoaded false, so each later getter tries it, and logs the
// error, again.
void LevelData::EnsureParsed() {
    if (!isLoaded) ParseLevelFile();
}

const std::string& LevelData::Id() {
    EnsureParsed();
    return id;
}

LevelData::Type LevelData::LevelType() {
    EnsureParsed();
    return levelType;
}

const std::string& LevelData::Letters() {
    EnsureParsed();
    return letters;
}

const std::string& LevelData::LevelLetters() {
    EnsureParsed();
    return levelLetters;
}

const std::vector<WordData>& LevelData::Words() {
    EnsureParsed();
    return words;
}

int32_t LevelData::BoardRows() {
    EnsureParsed();
    return boardRows;
}

int32_t LevelData::BoardCols() {
    EnsureParsed();
    return boardCols;
}

void LevelData::ParseLevelFile() {
    if (levelFileContents.empty()) return;
    const engine::JsonNode root = engine::JsonNode::Parse(levelFileContents);
    if (!root.IsObject()) {
        engine::Log::Error("Tovo.LEVEL.The text of level " + std::to_string(GameLevelNumber) +
                           " is not a level object");
        return;
    }
    id = root["id"].AsString();
    levelType = static_cast<Type>(root["type"].AsInt());
    levelLetters = root["letters"].AsString();
    letters = engine::Unicode::ToUpperWord(levelLetters);
    // Without this a second parse would append to the old words. It also ends the life of every
    // pointer that GetLevelWordData has returned.
    words.clear();
    // Each word is read according to the level type, so levelType must be set before this loop.
    for (const engine::JsonNode& word : root["words"].Elements()) words.emplace_back(word, levelType);
    if (levelType == Type::Grid) {
        boardRows = root["rowCount"].AsInt();
        boardCols = root["colCount"].AsInt();
    } else {
        boardRows = 0;
        boardCols = 0;
    }
    isLoaded = true;
}

// isLoaded is left as it is, so the getters do not try to parse the emptied text.
void LevelData::ClearLevelFileContent() {
    levelFileContents.clear();
}

bool LevelData::LoadText() {
    return ReadText(BundleJsonParser::ChapterLevelText(GameLevelNumber));
}

void LevelData::LoadTextAsset(const std::function<void(bool)>& callback) {
    const bool readable = LoadText();
    if (callback) callback(readable);
}

bool LevelData::ReadText(const std::string& text) {
    if (text.empty()) return false;
    levelFileContents = text;
    // Reset first, so that the result speaks for this text and not for one parsed earlier.
    isLoaded = false;
    ParseLevelFile();
    return isLoaded;
}

void LevelData::TextAssetLoaded(const std::string& text, const std::function<void(bool)>& callback) {
    const bool readable = ReadText(text);
    if (callback) callback(readable);
}

void LevelData::TextAssetLoaded(const std::optional<engine::TextAsset>& asset,
                                const std::function<void(bool)>& callback) {
    // A missing or empty asset leaves the record untouched and only reports false.
    if (asset && !asset->text.empty()) {
        TextAssetLoaded(asset->text, callback);
    } else if (callback) {
        callback(false);
    }
}

WordData* LevelData::GetLevelWordData(const std::string& word) {
    EnsureParsed();
    // Against the level's own lower-case words: lower-casing the upper-cased form would make
    // Turkish ı and i one letter.
    const std::string wanted = engine::Unicode::ToLowerWord(word);
    for (WordData& data : words) {
        if (data.LowerWord() == wanted) return &data;
    }
    return nullptr;
}

WordData* LevelData::GetLevelWordData(bool vertical, int32_t row, int32_t col) {
    EnsureParsed();
    if (levelType != Type::Grid) return nullptr;
    for (WordData& data : words) {
        if (data.IsVerticalOnBoard == vertical && data.Covers(row, col)) return &data;
    }
    return nullptr;
}

WordData* LevelData::GetLevelWordData(int32_t row, int32_t col, int32_t& letterIndex) {
    letterIndex = 0;
    EnsureParsed();
    if (levelType != Type::Grid) return nullptr;
    for (WordData& data : words) {
        if (!data.Covers(row, col)) continue;
        // The distance from the word's first cell along its direction: column 5 in a horizontal
        // word from column 3 gives 2. Where two words cross, the one listed first is returned.
        letterIndex = data.IsVerticalOnBoard ? row - data.BoardRowStartIndex : col - data.BoardColStartIndex;
        return &data;
    }
    return nullptr;
}

}  // namespace Glyphor
