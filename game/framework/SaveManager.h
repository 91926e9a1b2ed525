#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonNode.h"
#include "game/framework/ISaveable.h"
#include "game/framework/SingletonComponent.h"

namespace zentu {

/// How the JSON save file, as read at start, stands against the key/value store, which records the
/// digest of each file it has taken in: the two are written at different moments, so a kill between
/// the writes leaves one newer than the other.
enum class SaveFileStanding {
    Unknown,   ///< no file read, or a store that records no digest (saves of older versions)
    Absorbed,  ///< the store was written after this file: its values are the newer ones
    Newer,     ///< the file was written after the store's last write
};

/// Keeps the state of the registered saveables in one JSON file, written (atomically) when the app
/// pauses and when the manager is destroyed, and read once per manager when a saveable first asks.
class SaveManager : public SingletonComponent<SaveManager> {
public:
    /// The engine's persistent data folder followed by "/save.json".
    static std::string SaveFilePath();

    /// Adds a saveable; its state is asked for at every write. A saveable that is an engine object and
    /// is destroyed before a write keeps the state it had at the last write.
    void Register(ISaveable* saveable);
    /// The node stored under the saveable's id in the file as first read, or the absent node.
    engine::JsonNode LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }
    engine::JsonNode LoadSave(std::string_view saveId);

    /// Key of the key/value store holding the digest of the last file the store has taken in.
    static constexpr std::string_view FileDigestKey = "saveJsonDigest";
    /// The file as first read against the key/value store.
    SaveFileStanding Standing();
    /// Records in the key/value store (in memory) that it has taken in the file as first read.
    void MarkAbsorbed();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    /// Writes while every saveable still lives: teardown may destroy some before the manager.
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct Entry {
        ISaveable* saveable = nullptr;
        bool isObject = false;
        engine::Ref<engine::Object> object;
        /// The id it answered last, for carrying its state over once it is gone.
        std::string lastId;
    };

    void Save();
    /// Reads the file once; one that cannot be read or does not hold a JSON object is copied aside
    /// before anything can overwrite it (and never overwritten when the copy fails), and what a good
    /// one holds is carried over into every write.
    void CheckFile();
    void SaveAndStore();

    std::optional<std::vector<Entry>> saveables;
    std::optional<engine::JsonNode> loadedSave;
    std::map<std::string, engine::JsonTree, std::less<>> lastKnown;
    std::string fileDigest;
    /// Digest of the last text this manager wrote; empty before its first write.
    std::string writtenDigest;
    /// The key/value store holds the state of the file as read (or there was none to read).
    bool absorbed = false;
    bool fileChecked = false;
    bool keptAside = false;
};

}  // namespace zentu
