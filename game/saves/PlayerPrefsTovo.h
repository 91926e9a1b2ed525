#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's one persistent key/value store. Every player value lives in the save file
/// "SaveFile.es3", read whole into memory by `Init` and written back whole by the saves; reads
/// and writes of values touch only the in-memory copy. The same text is the player's cloud copy.
/// Main thread only.
class PlayerPrefsTovo {
public:
    /// Name of the save file in the data folder.
    static constexpr std::string_view filePath = "SaveFile.es3";
    /// In-memory name of a downloaded cloud copy while it is being merged.
    static constexpr std::string_view tempCloudFile = "tempCloud.es3";

    /// Opens (or creates) the save file in the application's persistent data folder and hooks the
    /// saves to the profile's events. Runs once per process: later calls do nothing.
    static void Init();
    /// The same with the save file in `dataFolder`.
    static void Init(const std::filesystem::path& dataFolder);
    /// True once `Init` has run.
    static bool IsInitialized();

    // Typed access to the in-memory copy. A getter answers the default when the key is missing,
    // and also (with a warning) when the key holds another type; setters never touch the disk.

    /// The stored int, else 0.
    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static void SetLong(std::string_view key, std::int64_t value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    /// The stored text, else `defaultValue`; a text stored empty reads back empty.
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    /// The stored array, else `size` zeros (`defaultValue` is not used).
    static std::vector<int> GetIntArray(std::string_view key, const std::vector<int>& defaultValue, int size);
    static void SetIntArray(std::string_view key, const std::vector<int>& value);
    static bool HasKey(std::string_view key);
    /// Removes the key when present; nothing otherwise.
    static void DeleteKey(std::string_view key);

    /// Stamps "csaveDate", then `SaveLocal()`, then `SaveCloud()`.
    static void Save();
    /// Parameterless handler of the profile's events: `Save()`.
    static void PerformSave();
    /// Writes the in-memory copy to the disk file, unless the max level is below the launch level.
    static void SaveLocal();
    /// Hands the whole file text to the cloud upload, unless the max level is below the last
    /// cloud copy's.
    static void SaveCloud();
    /// The whole in-memory file as text (the cloud copy).
    static std::string GetStringSaveJSON();
    /// Merges a downloaded cloud copy (nullopt: the record held no text): true when the cloud
    /// copy has replaced the local store.
    static bool SetFromStringJSON(std::optional<std::string_view> text);

    /// Max level of the last cloud copy read; -1 before any (no upload guard).
    static int CloudSaveLevel();
    static void SetCloudSaveLevel(int level);

    /// Where `SaveCloud` sends the file text (the cloud-save controller); unset: nothing is sent.
    static void SetCloudUploader(std::function<void(const std::string&)> upload);
    /// Replaces the engine clock as the source of the local date-time in ticks (100 ns since
    /// 0001-01-01) stamped by `Save`; an empty function restores it.
    static void SetClock(std::function<std::int64_t()> localTicks);

    /// Back to the start-of-process state: nothing loaded, no folder, default links.
    static void Reset();
};
