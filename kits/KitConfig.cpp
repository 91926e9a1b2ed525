/*
 * Gathers kit settings from a JSON file and the command line into one object that answers lookups.
 * Load reads the file and passes it to FromJson, which guarantees that root_ is an object, so the
 * lookups need no type check of their own.
 */
#include "kits/KitConfig.h"

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonBounds.h"

namespace kits {

KitConfig KitConfig::Load(const std::filesystem::path& dataFolder, std::vector<std::string> args) {
    const std::filesystem::path file = dataFolder / FileName;
    engine::FileText text = engine::AtomicFile::Read(file);
    nlohmann::json root = nlohmann::json::object();
    // A missing file is normal and passes silently; one that exists but cannot be read becomes a
    // null value and gets the same warning as bad JSON.
    if (!text.Missing()) {
        root = text.Ok() ? engine::ParseBoundedJson<nlohmann::json>(text.text) : nlohmann::json();
        if (!root.is_object()) {
            engine::Log::Warning("[KitConfig] Ignoring unreadable kit settings in " + file.string() +
                                 "; every kit keeps its defaults");
            root = nlohmann::json::object();
        }
    }
    return FromJson(std::move(root), std::move(args));
}

KitConfig KitConfig::FromJson(nlohmann::json root, std::vector<std::string> args) {
    KitConfig config;
    if (root.is_object()) config.root_ = std::move(root);
    config.args_ = std::move(args);
    return config;
}

// The pointer refers into root_, so it must not outlive this object.
const nlohmann::json* KitConfig::Section(std::string_view kit) const {
    auto it = root_.find(kit);
    return it != root_.end() ? &*it : nullptr;
}

std::optional<bool> KitConfig::Online() const {
    std::optional<bool> online;
    if (auto it = root_.find("reachability"); it != root_.end() && it->is_string()) {
        if (*it == "offline") online = false;
        if (*it == "online") online = true;
    }
    // Switches are read after the file and the last one wins: "--offline --online" gives true.
    for (const std::string& a : args_) {
        if (a == "--offline") online = false;
        if (a == "--online") online = true;
    }
    return online;
}

void KitConfig::Refused(std::string_view kit) {
    engine::Log::Warning("[KitConfig] Ignoring malformed settings of the kit \"" + std::string(kit) + "\"");
}

}  // namespace kits
