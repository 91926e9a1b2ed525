#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/JsonNode.h"
#include "engine/data/JsonTree.h"

namespace Glyphor {

/// The game's node of the JSON save file as read back.
struct GameSaveContents {
    int version = 0;
    int coins = 0;
    int lastCompletedLevelNumber = 0;
    /// (level id, progress object) per entry of "levels", in order.
    std::vector<std::pair<std::string, engine::JsonNode>> levels;
};

/// The game's node of the JSON save file: the progress of every unfinished level and copies of the
/// coins, the global points and the highest completed level.
class GameSaveObject {
public:
    static constexpr int SaveVersion = 2;

    /// {"version", "levels": [{"id", "data"}], "coins", "game_points", "last_completed_level_number"}.
    static engine::JsonTree Build(const std::vector<std::pair<std::string, engine::JsonTree>>& levels,
                                  int coins, int gamePoints, int lastCompletedLevelNumber);
    /// Reads a node; absent values read as 0 and entries without an id are skipped.
    static GameSaveContents Parse(const engine::JsonNode& node);
};

}  // namespace Glyphor
