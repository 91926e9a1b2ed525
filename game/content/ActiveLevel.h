#pragma once

#include <string>

namespace Glyphor {

class CategoryInfo;
class LevelData;
class LevelSaveData;
class PackInfo;

/// The level being played with its chapter, landmark and progress record. Holds no ownership:
/// the records belong to the world and to the game's progress list, which outlive the level.
class ActiveLevel {
public:
    PackInfo* packInfo = nullptr;
    CategoryInfo* categoryInfo = nullptr;
    LevelData* levelData = nullptr;
    LevelSaveData* levelSaveData = nullptr;

    /// A random board word not yet found, lower-cased; "" (with a warning) when every word is found
    /// or there is no level.
    std::string GetBoardMissingWord() const;
};

}  // namespace Glyphor
