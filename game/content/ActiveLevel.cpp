/*
 * Draws a random word from those of the level that the save record does not list as found,
 * comparing both sides in lower case so that letter case cannot hide a match.
 */
#include "game/content/ActiveLevel.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Unicode.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"

namespace Glyphor {

std::string ActiveLevel::GetBoardMissingWord() const {
    std::vector<std::string> missing;
    if (levelData != nullptr) {
        std::vector<std::string> found;
        // Without a save record nothing counts as found, so each level word is a candidate.
        if (levelSaveData != nullptr) {
            for (const std::string& word : levelSaveData->foundWords)
                found.push_back(engine::Unicode::ToLowerWord(word));
        }
        for (const WordData& word : levelData->Words()) {
            if (std::find(found.begin(), found.end(), engine::Unicode::ToLowerWord(word.Word)) == found.end())
                missing.push_back(word.LowerWord());
        }
    }
    // This must return before the draw, since an empty list has no valid index.
    if (missing.empty()) {
        engine::Log::Warning("NO UNFOUND WORDS");
        return "";
    }
    return missing[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(missing.size())))];
}

}  // namespace Glyphor
