#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/content/SavedURIContainer.h"

/// The persisted table from a bundle's source URI to its download URL, kept in the data folder as
/// "bundlecache.dat" (a JSON object). Read when a scene holding this component starts. Main thread only.
class FirebaseAssetManager : public engine::Behaviour {
public:
    /// The table; nothing until loaded.
    static std::optional<SavedURIContainer> savedURI;
    /// The data folder the table was loaded from; "" until loaded.
    static std::string persistantPath;

    /// Reads the table from the current data folder; missing gives an empty table, and an
    /// unreadable one is logged, kept aside and replaced by an empty table.
    static void Load();
    /// The first URL stored for the URI, else "" (loads first when needed).
    static std::string GetFromCache(const std::string& uri);
    /// The cached URL, or "" with an error line; the callback gets it at once.
    static void GetURLFromURI(const std::string& uri,
                              const std::function<void(const std::string&)>& callback);
    /// Appends an entry and saves.
    static void AddToCache(const std::string& uri, const std::string& url);
    /// Writes the table; a failed write is logged and leaves the old file.
    static void Save();
    /// Back to the start-of-process state (nothing loaded).
    static void Reset();

    /// The cache file of a data folder.
    static std::string CacheFilePath(const std::string& dataFolder);

protected:
    void Start() override { Load(); }
};
