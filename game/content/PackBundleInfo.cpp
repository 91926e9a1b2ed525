/*
 * Converts the pack list between its JSON text and the structs, in both directions. FromJson fills
 * gaps with the structs' defaults, while ToJson writes every member out, so text that went through
 * both carries the defaults explicitly.
 */
#include "game/content/PackBundleInfo.h"

#include "engine/data/JsonNode.h"
#include "engine/data/JsonTree.h"
#include "engine/data/NumberText.h"

namespace Glyphor {

std::optional<PackBundleInfo_List> PackBundleInfo_List::FromJson(std::string_view text) {
    const engine::JsonNode root = engine::JsonNode::Parse(text);
    if (!root.IsObject() || !root["PackBundleInfos"].IsArray()) return std::nullopt;
    PackBundleInfo_List list;
    for (const engine::JsonNode& pack : root["PackBundleInfos"].Elements()) {
        PackBundleInfo info;
        info.bundleName = pack["bundleName"].AsString();
        // A colour that is missing or not an object leaves the struct's white. Inside an object
        // each channel falls back alone, so {"r":0.2} reads as 0.2, 1, 1, 1.
        const engine::JsonNode color = pack["color"];
        if (color.IsObject()) {
            const engine::Color white = engine::Color::white();
            info.color = {color["r"].AsFloat(white.r), color["g"].AsFloat(white.g),
                          color["b"].AsFloat(white.b), color["a"].AsFloat(white.a)};
        }
        for (const engine::JsonNode& category : pack["categoryInfos"].Elements()) {
            CategoryBundleInfo chapter;
            // The new struct's own value is passed as the fallback, so the defaults 45 and 5 are
            // kept in one place, the header.
            chapter.LevelCount = category["LevelCount"].AsInt(chapter.LevelCount);
            chapter.CoinReward = category["CoinReward"].AsInt(chapter.CoinReward);
            info.categoryInfos.push_back(chapter);
        }
        list.PackBundleInfos.push_back(std::move(info));
    }
    return list;
}

namespace {

// A colour channel as its shortest float text (0.2, not 0.20000000298023224).
double Channel(float value) {
    // Widening a float to double directly would expose its rounding error in the text. Going
    // through the float's short text gives the double nearest to that text; if parsing fails, the
    // plain widened value is used.
    double shortest = 0.0;
    return engine::NumberText::TryParse(engine::NumberText::Format(value), shortest) ? shortest : value;
}

}  // namespace

std::string PackBundleInfo_List::ToJson() const {
    // Created as an array from the start, so a list without packs still writes the list that
    // FromJson insists on.
    engine::JsonTree packs = engine::JsonTree::array();
    for (const PackBundleInfo& pack : PackBundleInfos) {
        engine::JsonTree item = engine::JsonTree::object();
        item["bundleName"] = pack.bundleName;
        item["color"] = {{"r", Channel(pack.color.r)},
                         {"g", Channel(pack.color.g)},
                         {"b", Channel(pack.color.b)},
                         {"a", Channel(pack.color.a)}};
        engine::JsonTree chapters = engine::JsonTree::array();
        for (const CategoryBundleInfo& chapter : pack.categoryInfos)
            chapters.push_back({{"LevelCount", chapter.LevelCount}, {"CoinReward", chapter.CoinReward}});
        item["categoryInfos"] = std::move(chapters);
        packs.push_back(std::move(item));
    }
    engine::JsonTree root = engine::JsonTree::object();
    root["PackBundleInfos"] = std::move(packs);
    return engine::DumpJson(root);
}

}  // namespace Glyphor
