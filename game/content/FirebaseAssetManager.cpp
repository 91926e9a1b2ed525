/*
 * Answers URL lookups from a table held per engine context and mirrored in a JSON file. An unset
 * savedURI means "not loaded yet": lookups, additions and saves check it and call Load first.
 * AddToCache writes the whole table back through Save.
 */
#include "game/content/FirebaseAssetManager.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"

std::string FirebaseAssetManager::CacheFilePath(const std::string& dataFolder) {
    return (std::filesystem::path(dataFolder) / "bundlecache.dat").string();
}

void FirebaseAssetManager::Load() {
    persistantPath = engine::Application::persistentDataPath();
    const std::string path = CacheFilePath(persistantPath);
    const engine::FileText file = engine::AtomicFile::Read(path);
    // Set to an empty table before any return, so a missing or bad file still counts as loaded and
    // later lookups do not read the disk again.
    savedURI = SavedURIContainer{};
    if (file.Missing()) return;
    std::optional<SavedURIContainer> read = file.Ok() ? SavedURIContainer::FromJson(file.text) : std::nullopt;
    if (read) {
        savedURI = std::move(read);
        return;
    }
    engine::Log::Error("Tovo.LOADING.The download-URL cache \"" + path + "\" cannot be read; starting empty");
    // Only a file that was read but did not parse is set aside; after a failed read it stays where
    // it is.
    if (file.Ok()) engine::AtomicFile::KeepAside(path);
}

std::string FirebaseAssetManager::GetFromCache(const std::string& uri) {
    if (!savedURI) Load();
    return savedURI.value()->GetValue(uri);
}

void FirebaseAssetManager::GetURLFromURI(const std::string& uri,
                                         const std::function<void(const std::string&)>& callback) {
    std::string url = GetFromCache(uri);
    if (url.empty()) engine::Log::Error("failed to get URL for download " + uri);
    if (callback) callback(url);
}

void FirebaseAssetManager::AddToCache(const std::string& uri, const std::string& url) {
    if (!savedURI) Load();
    savedURI.value()->AddValue(uri, url);
    Save();
}

void FirebaseAssetManager::Save() {
    // Load also fills persistantPath, from which the path below is built.
    if (!savedURI) Load();
    if (!engine::AtomicFile::Write(CacheFilePath(persistantPath), savedURI.value()->ToJson()))
        engine::Log::Error("Tovo.LOADING. Download-URL cache not written; the previous one is kept");
}

void FirebaseAssetManager::Reset() {
    if (!engine::HasContext()) return;  // a new context starts afresh anyway
    // Unsets the optional itself rather than emptying the table, so the next lookup loads from
    // disk again.
    savedURI.value().reset();
    persistantPath.value().clear();
}
