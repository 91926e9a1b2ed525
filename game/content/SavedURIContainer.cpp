/*
 * Holds pairs of source URI and download URL, finds them by scanning from the front, and converts
 * the list to and from JSON. AddValue does not look for duplicates, so position in the list
 * decides which entry answers. Both JSON directions keep the order, and with it that answer.
 */
#include "game/content/SavedURIContainer.h"

#include "engine/data/JsonNode.h"
#include "engine/data/JsonTree.h"

bool SavedURIContainer::HasKey(std::string_view original) const {
    for (const SavedURI& entry : SavedUriList) {
        if (entry.Original == original) return true;
    }
    return false;
}

// An entry stored with an empty URL gives the same result as no entry; HasKey tells the two apart.
std::string SavedURIContainer::GetValue(std::string_view original) const {
    for (const SavedURI& entry : SavedUriList) {
        if (entry.Original == original) return entry.DownloadUrl;
    }
    return "";
}

void SavedURIContainer::AddValue(std::string original, std::string downloadUrl) {
    SavedUriList.push_back({std::move(original), std::move(downloadUrl)});
}

std::string SavedURIContainer::ToJson() const {
    engine::JsonTree list = engine::JsonTree::array();
    for (const SavedURI& entry : SavedUriList) {
        engine::JsonTree item = engine::JsonTree::object();
        item["Original"] = entry.Original;
        item["DownloadUrl"] = entry.DownloadUrl;
        list.push_back(std::move(item));
    }
    engine::JsonTree root = engine::JsonTree::object();
    root["SavedUriList"] = std::move(list);
    return engine::DumpJson(root);
}

std::optional<SavedURIContainer> SavedURIContainer::FromJson(std::string_view text) {
    const engine::JsonNode root = engine::JsonNode::Parse(text);
    if (!root.IsObject() || !root["SavedUriList"].IsArray()) return std::nullopt;
    SavedURIContainer container;
    for (const engine::JsonNode& item : root["SavedUriList"].Elements()) {
        // One bad element costs only itself, not the table.
        if (!item.IsObject()) continue;
        container.AddValue(item["Original"].AsString(), item["DownloadUrl"].AsString());
    }
    return container;
}
