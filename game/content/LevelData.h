#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/content/WordData.h"

namespace engine {
struct TextAsset;
}

namespace Glyphor {

/// One level as the game sees it: its place in the world, its level JSON text and the fields read
/// from that text on first use. The numbering is set by whoever builds the world; nothing here
/// computes it.
class LevelData {
public:
    using Type = LevelDataType;

    /// Chapter levels start with ""; daily levels with their JSON text.
    explicit LevelData(std::string text = "");

    /// 0-based chapter (world), landmark within the chapter, and level within the landmark.
    int32_t PackIndex = 0;
    int32_t CategoryIndex = 0;
    int32_t LevelIndex = 0;
    /// 1-based level number over the whole game: the line of the chapter word list.
    int32_t GameLevelNumber = 0;
    /// 1-based level numbers within the chapter and within the landmark.
    int32_t PackLevelNumber = 0;
    int32_t CategoryLevelNumber = 0;

    /// The text as it stands, without parsing.
    const std::string& LevelFileContents() const { return levelFileContents; }
    /// True once a text has parsed.
    bool IsLoaded() const { return isLoaded; }

    // Each of these parses the text first when it has not parsed yet; an unparsed record reads
    // "", 0 and no words.
    const std::string& Id();
    Type LevelType();
    /// Upper-cased.
    const std::string& Letters();
    /// The letters as the level text holds them (lower case): what the wheel's letters stand for.
    const std::string& LevelLetters();
    const std::vector<WordData>& Words();
    int32_t BoardRows();
    int32_t BoardCols();

    /// Reads the text's fields; does nothing for "" and, logged, for a text that is not a JSON
    /// object (the record then stays unparsed).
    void ParseLevelFile();
    /// Forgets the text (after a language change); the fields already read stay readable.
    void ClearLevelFileContent();

    /// Generates the text of GameLevelNumber through the world's chapter entry (synchronously),
    /// then as ReadText; whether the level is now readable.
    bool LoadText();
    /// LoadText, its answer handed to the callback.
    void LoadTextAsset(const std::function<void(bool)>& callback);
    /// Stores and parses a non-empty text; whether the level is now readable: false for "" and for
    /// a text that does not parse.
    bool ReadText(const std::string& text);
    /// ReadText, its answer handed to the callback (if any).
    void TextAssetLoaded(const std::string& text, const std::function<void(bool)>& callback);
    void TextAssetLoaded(const std::optional<engine::TextAsset>& asset,
                         const std::function<void(bool)>& callback);

    /// The first word whose own lower-case form equals the argument lower-cased; null if none.
    WordData* GetLevelWordData(const std::string& word);
    /// The first word of that orientation whose cells include (row, col); null if none or on a list level.
    WordData* GetLevelWordData(bool vertical, int32_t row, int32_t col);
    /// The first word of either orientation whose cells include (row, col), with the cell's position
    /// in that word (0 when none); null if none or on a list level.
    WordData* GetLevelWordData(int32_t row, int32_t col, int32_t& letterIndex);

private:
    void EnsureParsed();

    std::string levelFileContents;
    bool isLoaded = false;
    std::string id;
    Type levelType = Type::Grid;
    std::string letters;
    std::string levelLetters;
    std::vector<WordData> words;
    int32_t boardRows = 0;
    int32_t boardCols = 0;
};

}  // namespace Glyphor
