/*
 * Keeps the progress of one level and converts it to and from JSON. A record starts either from a
 * LevelData, with its hint flags false and its word cells blank, or from a saved node through
 * LoadSave. Both routes add hint flags through AddHintEntry, which keeps the words unique, so
 * GetHintIndices can stop at its first match. Save and LoadSave rely on the same keys and nesting,
 * so a change to one needs the matching change in the other.
 */
#include "game/content/LevelSaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/JsonNode.h"
#include "engine/data/Unicode.h"
#include "game/content/LevelData.h"

namespace Glyphor {

LevelSaveData::LevelSaveData(LevelData& level) {
    Initialize(level);
}

LevelSaveData::LevelSaveData(const engine::JsonNode& node) {
    LoadSave(node);
}

void LevelSaveData::Initialize(LevelData& level) {
    InitializeHintIndices(level);
    // On a list level characterGrid is left as it is, which means empty in a new record.
    if (level.LevelType() == LevelData::Type::Grid) InitializeCharacterGrid(level);
}

void LevelSaveData::AddHintEntry(std::string word, std::vector<bool> flags) {
    if (GetHintIndices(word) != nullptr) {
        engine::Log::Warning("Tovo.LEVEL.Hint flags for \"" + word + "\" given twice; the first are kept");
        return;
    }
    hintIndicesUsed.emplace_back(std::move(word), std::move(flags));
}

std::vector<bool>* LevelSaveData::GetHintIndices(const std::string& word) {
    for (HintEntry& entry : hintIndicesUsed) {
        // The match is exact, so "Cat" and "CAT" would be two separate entries.
        if (entry.first == word) return &entry.second;
    }
    return nullptr;
}

void LevelSaveData::InitializeHintIndices(LevelData& level) {
    for (const WordData& word : level.Words()) {
        // Flags are counted in UTF-16 code units, not bytes: "É" takes two bytes in UTF-8 but gets
        // one flag.
        AddHintEntry(word.Word, std::vector<bool>(engine::Unicode::ToUtf16(word.Word).size(), false));
    }
}

void LevelSaveData::InitializeCharacterGrid(LevelData& level) {
    // Negative sizes become 0 before the cast; -1 converted straight to size_t would ask for an
    // enormous grid.
    const auto rows = static_cast<size_t>(std::max(level.BoardRows(), 0));
    const auto cols = static_cast<size_t>(std::max(level.BoardCols(), 0));
    characterGrid.assign(rows, std::vector<char16_t>(cols, u'\0'));
    for (const WordData& word : level.Words()) {
        // End indices are inclusive: a word on row 1 from column 2 to column 4 marks three cells.
        // A cell shared by crossing words is simply set to a space twice.
        for (int32_t row = word.BoardRowStartIndex; row <= word.BoardRowEndIndex; ++row) {
            for (int32_t col = word.BoardColStartIndex; col <= word.BoardColEndIndex; ++col) {
                // A word reaching past the board's stated size would be a broken level text.
                if (row < 0 || col < 0 || static_cast<size_t>(row) >= rows ||
                    static_cast<size_t>(col) >= cols)
                    continue;
                characterGrid[static_cast<size_t>(row)][static_cast<size_t>(col)] = u' ';
            }
        }
    }
}

engine::JsonTree LevelSaveData::Save() const {
    engine::JsonTree hints = engine::JsonTree::array();
    for (const HintEntry& entry : hintIndicesUsed) {
        engine::JsonTree item = engine::JsonTree::object();
        item["key"] = entry.first;
        engine::JsonTree flags = engine::JsonTree::array();
        for (bool flag : entry.second) flags.push_back(flag);
        item["value"] = std::move(flags);
        hints.push_back(std::move(item));
    }
    engine::JsonTree grid = engine::JsonTree::array();
    for (const auto& row : characterGrid) {
        engine::JsonTree codes = engine::JsonTree::array();
        // Cells are written as numbers, so 0 for no cell stays distinct from 32 for a cell not yet
        // shown and 65 for a shown "A".
        for (char16_t c : row) codes.push_back(static_cast<int32_t>(c));
        grid.push_back(std::move(codes));
    }
    engine::JsonTree save = engine::JsonTree::object();
    save["found_words"] = foundWords;
    save["hint_indices"] = std::move(hints);
    save["character_grid"] = std::move(grid);
    save["extra_words"] = foundExtraWords;
    save["collectedVuzoEcoItems"] = collectedVuzoEcoItems;
    return save;
}

void LevelSaveData::LoadSave(const engine::JsonNode& node) {
    foundWords.clear();
    for (const engine::JsonNode& word : node["found_words"].Elements()) foundWords.push_back(word.AsString());

    // Unlike the other lists, this one is cleared only when the node holds an array for it, so
    // otherwise the words already in the record survive a load.
    if (node["extra_words"].IsArray()) {
        foundExtraWords.clear();
        for (const engine::JsonNode& word : node["extra_words"].Elements())
            foundExtraWords.push_back(word.AsString());
    }

    hintIndicesUsed.clear();
    for (const engine::JsonNode& item : node["hint_indices"].Elements()) {
        std::vector<bool> flags;
        for (const engine::JsonNode& flag : item["value"].Elements()) flags.push_back(flag.AsBool());
        AddHintEntry(item["key"].AsString(), std::move(flags));
    }

    characterGrid.clear();
    for (const engine::JsonNode& row : node["character_grid"].Elements()) {
        std::vector<char16_t> cells;
        for (const engine::JsonNode& code : row.Elements())
            cells.push_back(static_cast<char16_t>(code.AsInt()));
        characterGrid.push_back(std::move(cells));
    }

    collectedVuzoEcoItems = node["collectedVuzoEcoItems"].AsInt();
}

// Grid cells and collected eco items are not looked at, so a record that differs only in those
// still reads as unchanged.
bool LevelSaveData::HasChanged() const {
    if (!foundWords.empty() || !foundExtraWords.empty()) return true;
    return std::any_of(hintIndicesUsed.begin(), hintIndicesUsed.end(), [](const HintEntry& entry) {
        return std::find(entry.second.begin(), entry.second.end(), true) != entry.second.end();
    });
}

}  // namespace Glyphor
