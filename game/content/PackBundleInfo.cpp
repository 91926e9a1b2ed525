/*
 * Reads the pack JSON text into plain structs in one pass, keeping worlds and their landmarks in
 * file order, and refuses the text only when its outer shape is wrong.
 */
#include "game/content/PackBundleInfo.h"

#include "engine/data/JsonNode.h"

namespace Glyphor {

std::optional<PackBundleInfo_List> PackBundleInfo_List::FromJson(std::string_view text) {
    const engine::JsonNode root = engine::JsonNode::Parse(text);
    if (!root.IsObject() || !root["PackBundleInfos"].IsArray()) return std::nullopt;
    PackBundleInfo_List list;
    for (const engine::JsonNode& pack : root["PackBundleInfos"].Elements()) {
        PackBundleInfo info;
        info.bundleName = pack["bundleName"].AsString();
        const engine::JsonNode color = pack["color"];
        // Without a colour object the struct's own white stays. Inside one, each channel falls
        // back separately, so {"r":0} gives no red with full green, blue and alpha.
        if (color.IsObject()) {
            const engine::Color white = engine::Color::white();
            info.color = {color["r"].AsFloat(white.r), color["g"].AsFloat(white.g),
                          color["b"].AsFloat(white.b), color["a"].AsFloat(white.a)};
        }
        for (const engine::JsonNode& category : pack["categoryInfos"].Elements()) {
            CategoryBundleInfo chapter;
            // The fallback is the fresh struct's own value, so an entry without LevelCount keeps
            // 45.
            chapter.LevelCount = category["LevelCount"].AsInt(chapter.LevelCount);
            chapter.CoinReward = category["CoinReward"].AsInt(chapter.CoinReward);
            info.categoryInfos.push_back(chapter);
        }
        list.PackBundleInfos.push_back(std::move(info));
    }
    return list;
}

}  // namespace Glyphor
