/*
 * Gathers the state of registered saveables into one JSON object, keyed by id, and writes it to
 * save.json. CheckFile reads the existing file into loadedSave, which answers LoadSave, and into
 * lastKnown, from which Save fills in for saveables that fail or are gone. Save writes nothing
 * until fileChecked is set, so the old file is looked at before it is replaced.
 */
#include "game/framework/SaveManager.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "game/framework/Utilities.h"
#include "game/saves/PlayerPrefsTovo.h"

namespace zentu {

namespace {

constexpr std::string_view kFailed = "failed to save file.";

}  // namespace

std::string SaveManager::SaveFilePath() {
    return engine::Application::persistentDataPath() + "/save.json";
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
    if (file.Missing() || file.Unreadable()) {
        fileChecked = true;
        return;
    }
    engine::JsonNode root = engine::JsonNode::Parse(file.text);
    if (root.IsObject()) {
        fileChecked = true;
        // Does not replace entries already present, so state recorded by a successful Save wins
        // over what is read here.
        for (const auto& [key, node] : root.Members()) lastKnown.try_emplace(key, node.ToTree());
        loadedSave = root;
        return;
    }
    if (!keptAside) {
        engine::Log::Warning("Tovo.SAVING.save.json holds no JSON object; keeping a copy aside");
        keptAside = engine::AtomicFile::KeepAside(SaveFilePath()).has_value();
        // Without a copy the file must not be overwritten, so the check stays open.
        fileChecked = keptAside;
    }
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
        // Checked before any call through the saveable pointer, which dangles once the object is
        // gone; the id therefore comes from lastId.
        if (entry.isObject && entry.object.Get() == nullptr) {
            carryOver(entry.lastId);
            continue;
        }
        // Declared outside the try so the handler can use it. If SaveId itself throws, it is still
        // empty and nothing is carried over.
        std::string id;
        try {
            id = entry.saveable->SaveId();
            entry.lastId = id;
            // Also true when the id was carried over for an earlier entry, which then keeps its
            // place.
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
    std::string text;
    try {
        text = Utilities::ConvertToJsonString(root, false);
    } catch (const std::exception&) {
        engine::Log::Warning(kFailed);
        return;
    }
    // The error is ignored because a missing directory shows up as a failed write just below.
    std::error_code ignored;
    std::filesystem::create_directories(engine::Application::persistentDataPath(), ignored);
    if (!engine::AtomicFile::Write(SaveFilePath(), text)) {
        engine::Log::Warning(kFailed);
        return;
    }
    // Updated only after the write succeeded, so a state that did not reach the file is not
    // carried over later.
    for (const auto& [key, tree] : root.items()) lastKnown[key] = tree;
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
