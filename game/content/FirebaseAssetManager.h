#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ContextField.h"
#include "game/content/SavedURIContainer.h"

/// What `FirebaseAssetManager` keeps per engine context (its static names read the current one).
struct FirebaseAssetManagerState {
    std::optional<SavedURIContainer> savedURI;
    std::string persistantPath;
};

/// The persisted table from a bundle's source URI to its download URL, kept in the data folder as
/// "bundlecache.dat" (a JSON object). Read when a scene holding this component starts. Main thread only.
class FirebaseAssetManager : public engine::Behaviour {
public:
    /// The table; nothing until loaded.
    static constexpr engine::ContextField<&FirebaseAssetManagerState::savedURI> savedURI{};
    /// The data folder the table was loaded from; "" until loaded.
    static constexpr engine::ContextField<&FirebaseAssetManagerState::persistantPath> persistantPath{};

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
