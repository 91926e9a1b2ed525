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
    /// Reads the file once; one that does not hold a JSON object is copied aside before anything can
    /// overwrite it, and what a good one holds is kept for saveables that fail later.
    void CheckFile();
    void SaveAndStore();

    std::optional<std::vector<Entry>> saveables;
    std::optional<engine::JsonNode> loadedSave;
    std::map<std::string, engine::JsonTree, std::less<>> lastKnown;
    bool fileChecked = false;
    bool keptAside = false;
};

}  // namespace zentu
