#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/JsonTree.h"

namespace engine {
class JsonNode;
}

namespace Glyphor {

class LevelData;

/// The progress of one unfinished level, stored under the level's id: the words found, the letters
/// revealed by hints, what every board cell shows, the extra words and the eco items collected.
class LevelSaveData {
public:
    /// One flag per letter of a board word: revealed by a hint.
    using HintEntry = std::pair<std::string, std::vector<bool>>;

    /// A fresh record for the level.
    explicit LevelSaveData(LevelData& level);
    /// A record read back from its progress object.
    explicit LevelSaveData(const engine::JsonNode& node);

    /// Board words and extra words, in the order found.
    std::vector<std::string> foundWords;
    /// Per board word (upper-cased), in the level's word order; a word appears once.
    std::vector<HintEntry> hintIndicesUsed;
    /// Per board cell: 0 no cell, ' ' not yet shown, else the letter shown.
    std::vector<std::vector<char16_t>> characterGrid;
    std::vector<std::string> foundExtraWords;
    int32_t collectedVuzoEcoItems = 0;

    /// The hint flags then, for a grid level, the empty grid with a space on every word's cells.
    void Initialize(LevelData& level);
    /// The progress object: "found_words", "hint_indices", "character_grid", "extra_words",
    /// "collectedVuzoEcoItems", in that order.
    engine::JsonTree Save() const;
    /// Fills the record from a progress object; absent keys read as empty or 0 ("extra_words"
    /// absent leaves the extra words as they are).
    void LoadSave(const engine::JsonNode& node);
    /// True once a word was found or a hint flag is set.
    bool HasChanged() const;
    void LoadSavedCollectedVuzoEcoItems(int32_t count) { collectedVuzoEcoItems = count; }

    /// The hint flags of a word; null when the word has none.
    std::vector<bool>* GetHintIndices(const std::string& word);

private:
    /// Adds an entry unless the word has one already: the first is kept and the repeat logged.
    void AddHintEntry(std::string word, std::vector<bool> flags);
    void InitializeHintIndices(LevelData& level);
    void InitializeCharacterGrid(LevelData& level);
};

}  // namespace Glyphor
