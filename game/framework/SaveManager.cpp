#include "game/framework/SaveManager.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Md5.h"
#include "game/framework/zentu/Utilities.h"
#include "game/saves/PlayerPrefsTovo.h"

namespace zentu {

namespace {

constexpr std::string_view kFailed = "failed to save file.";

}  // namespace

std::string SaveManager::SaveFilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "save.json").string();
}

void SaveManager::Register(ISaveable* saveable) {
    if (saveable == nullptr) return;
    // Save writes nothing while this is unset, rather than replacing the file with an empty
    // object.
    if (!saveables) saveables.emplace();
    Entry entry;
    entry.saveable = saveable;
    entry.lastId = saveable->SaveId();
    // Engine objects are also tracked by reference, so Save can tell when one is destroyed. Other
    // saveables are held by plain pointer and must stay alive while registered.
    if (auto* object = dynamic_cast<engine::Object*>(saveable)) {
        entry.isObject = true;
        entry.object = object;
    }
    saveables->push_back(entry);
}

void SaveManager::CheckFile() {
    const engine::FileText file = engine::AtomicFile::Read(SaveFilePath());
    if (file.Missing()) {
        fileChecked = true;
        return;
    }
    engine::JsonNode root = file.Ok() ? engine::JsonNode::Parse(file.text) : engine::JsonNode();
    if (root.IsObject()) {
        fileChecked = true;
        for (const auto& [key, node] : root.Members()) lastKnown.try_emplace(key, node.ToTree());
        loadedSave = root;
        fileDigest = engine::Md5Hex(file.text);
        return;
    }
    if (!keptAside) {
        engine::Log::Warning(file.Ok() ? "Tovo.SAVING.save.json holds no JSON object; keeping a copy aside"
                                       : "Tovo.SAVING.save.json cannot be read; keeping a copy aside");
        keptAside = engine::AtomicFile::KeepAside(SaveFilePath()).has_value();
        // Without a copy the file must not be overwritten, so the check stays open.
        fileChecked = keptAside;
    }
}

SaveFileStanding SaveManager::Standing() {
    if (!loadedSave) CheckFile();
    if (!loadedSave) return SaveFileStanding::Unknown;
    if (absorbed) return SaveFileStanding::Absorbed;
    if (!PlayerPrefsTovo::HasKey(FileDigestKey)) return SaveFileStanding::Unknown;
    return PlayerPrefsTovo::GetString(FileDigestKey, "") == fileDigest ? SaveFileStanding::Absorbed
                                                                       : SaveFileStanding::Newer;
}

void SaveManager::MarkAbsorbed() {
    if (!loadedSave) CheckFile();
    if (!loadedSave) return;
    absorbed = true;
    // A write since the read carried the same nodes over, so the store now holds that file too.
    PlayerPrefsTovo::SetString(FileDigestKey, writtenDigest.empty() ? fileDigest : writtenDigest);
}

engine::JsonNode SaveManager::LoadSave(std::string_view saveId) {
    // Until a JSON object has been read, each call looks at the file again.
    if (!loadedSave) CheckFile();
    if (!loadedSave) return {};
    if (!loadedSave->Has(saveId)) return {};
    return (*loadedSave)[saveId];
}

void SaveManager::Save() {
    if (!fileChecked) CheckFile();
    if (!saveables) {
        engine::Log::Warning(kFailed);
        return;
    }
    if (!fileChecked) {
        engine::Log::Warning(kFailed);
        engine::Log::Warning(
            "Tovo.SAVING.the unreadable save.json could not be kept aside; not overwriting it");
        return;
    }
    engine::JsonTree root = engine::JsonTree::object();
    // A saveable that fails, or is gone, keeps what the file last held for it, in its place.
    auto carryOver = [&](const std::string& id) {
        if (id.empty() || root.contains(id)) return;
        if (auto it = lastKnown.find(id); it != lastKnown.end()) root[id] = it->second;
    };
    for (Entry& entry : *saveables) {
        if (entry.isObject && entry.object.Get() == nullptr) {
            carryOver(entry.lastId);
            continue;
        }
        std::string id;
        try {
            id = entry.saveable->SaveId();
            entry.lastId = id;
            if (root.contains(id)) {
                engine::Log::Warning(kFailed);
                engine::Log::Warning("Tovo.SAVING.two saveables share the id \"" + id +
                                     "\"; the first one is kept");
                continue;
            }
            engine::JsonTree state = entry.saveable->Save();
            // Written on its own first, so that one bad state does not spoil the text of the others.
            (void)Utilities::ConvertToJsonString(state, false);
            root[id] = std::move(state);
        } catch (const std::exception& e) {
            engine::Log::Warning(kFailed);
            engine::Log::Warning("Tovo.SAVING.saveable \"" + id + "\" failed: " + e.what());
            carryOver(id);
        }
    }
    // Until the store has taken in the file as read, a write that carries its nodes over must not
    // claim that the store holds them.
    const bool storeHoldsFile = !loadedSave || Standing() == SaveFileStanding::Absorbed;
    // Nodes of saveables not registered yet, or of ones this version does not know, stay as read;
    // one our writer cannot write (a null in it) is written back in standard form.
    std::vector<std::pair<std::string, const engine::JsonTree*>> verbatim;
    for (const auto& [key, tree] : lastKnown) {
        if (root.contains(key)) continue;
        try {
            (void)Utilities::ConvertToJsonString(tree, false);
            root[key] = tree;
        } catch (const std::exception&) {
            verbatim.emplace_back(key, &tree);
        }
    }
    std::string text;
    try {
        text = Utilities::ConvertToJsonString(root, false);
    } catch (const std::exception&) {
        engine::Log::Warning(kFailed);
        return;
    }
    for (const auto& [key, tree] : verbatim) {
        std::string entry = text.size() > 2 ? "," : "";
        entry += engine::DumpJson(engine::JsonTree(key)) + ":" + engine::DumpJson(*tree);
        text.insert(text.size() - 1, entry);
    }
    std::error_code ignored;
    std::filesystem::create_directories(engine::Application::persistentDataPath(), ignored);
    if (!engine::AtomicFile::Write(SaveFilePath(), text)) {
        engine::Log::Warning(kFailed);
        return;
    }
    for (const auto& [key, tree] : root.items()) lastKnown[key] = tree;
    writtenDigest = engine::Md5Hex(text);
    // The store's next write then says it holds the state of this file (or a newer one).
    if (storeHoldsFile) {
        absorbed = true;
        PlayerPrefsTovo::SetString(FileDigestKey, writtenDigest);
    }
}

void SaveManager::SaveAndStore() {
    // The preferences are stored afterwards even if this save fails, since Save reports failure
    // only in the log.
    Save();
    if (PlayerPrefsTovo::IsInitialized()) PlayerPrefsTovo::Save();
}

void SaveManager::Start() {
    engine::Log::Info("Save file path: " + SaveFilePath());
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) SaveAndStore();
}

void SaveManager::OnApplicationQuit() {
    Save();
}

void SaveManager::OnDestroy() {
    SaveAndStore();
}

}  // namespace zentu
