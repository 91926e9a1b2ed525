// The JSON save file and the legacy save file: the bounded reader, the game's node, every level's
// progress record, and the text written back from what was read.
#include "engine/data/JsonNode.h"
#include "fuzz/FuzzSupport.h"
#include "game/content/LevelSaveData.h"
#include "game/framework/zentu/Utilities.h"
#include "game/puzzle/GameSaveObject.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::JsonNode root = engine::JsonNode::Parse(fuzz_support::Text(data, size));
    if (!root.IsObject()) return 0;
    // save.json holds the game's node under its id; the legacy file is the node itself.
    for (const engine::JsonNode& node : {root["save"], root}) {
        const Glyphor::GameSaveContents contents = Glyphor::GameSaveObject::Parse(node);
        std::vector<std::pair<std::string, engine::JsonTree>> levels;
        for (const auto& [id, progress] : contents.levels) {
            Glyphor::LevelSaveData record(progress);
            (void)record.HasChanged();
            levels.emplace_back(id, record.Save());
        }
        const engine::JsonTree written = Glyphor::GameSaveObject::Build(levels, contents.coins, 0,
                                                                        contents.lastCompletedLevelNumber);
        const std::string text = zentu::Utilities::ConvertToJsonString(written, false);
        fuzz_support::Check(!text.empty(), "the game's node writes some text");
    }
    // The save manager keeps every node it read; each must copy and write without trouble.
    engine::JsonTree copy = engine::JsonTree::object();
    for (const auto& [key, node] : root.Members()) copy[key] = node.ToTree();
    (void)engine::DumpJson(copy);
    return 0;
}
