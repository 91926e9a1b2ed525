/*
 * Converts between the puzzle's progress and its node in the JSON save file. Build writes a
 * version, one entry per unfinished level and the player's counters; Parse reads such a node back
 * into plain values. The two share nothing but the key names, so a key renamed in one has to be
 * renamed in the other.
 */
#include "game/puzzle/GameSaveObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

engine::JsonTree GameSaveObject::Build(const std::vector<std::pair<std::string, engine::JsonTree>>& levels,
                                       int coins, int gamePoints, int lastCompletedLevelNumber) {
    engine::JsonTree node = engine::JsonTree::object();
    node["version"] = SaveVersion;
    engine::JsonTree entries = engine::JsonTree::array();
    // The array exists before the loop, so a player without unfinished levels still gets a
    // "levels" list, just an empty one.
    for (const auto& [id, data] : levels) {
        engine::JsonTree entry = engine::JsonTree::object();
        entry["id"] = id;
        entry["data"] = data;
        entries.push_back(std::move(entry));
    }
    node["levels"] = std::move(entries);
    node["coins"] = coins;
    node["game_points"] = gamePoints;
    node["last_completed_level_number"] = lastCompletedLevelNumber;
    return node;
}

GameSaveContents GameSaveObject::Parse(const engine::JsonNode& node) {
    GameSaveContents contents;
    contents.version = node["version"].AsInt();
    // Clamped to what they can mean, like the profile's own values.
    contents.coins = std::max(node["coins"].AsInt(), 0);
    // A stored -3 becomes 0, and a number above the bound becomes the bound.
    contents.lastCompletedLevelNumber =
        std::clamp(node["last_completed_level_number"].AsInt(), 0, PlayerProfile::MaxLevelBound);
    for (const engine::JsonNode& entry : node["levels"].Elements()) {
        const std::string id = entry["id"].AsString();
        // A bad entry costs only itself: the levels after it are still read and keep their order.
        if (id.empty() || !entry["data"].IsObject()) {
            engine::Log::Warning("Tovo.SAVING.A saved level without an id or progress is skipped");
            continue;
        }
        contents.levels.emplace_back(id, entry["data"]);
    }
    return contents;
}

}  // namespace Glyphor
