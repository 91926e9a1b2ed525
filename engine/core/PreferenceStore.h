#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The engine's small key/value preference store: ints, floats and strings in one JSON file.
/// Read on first use; written whole by Save (temporary file, flushed, renamed over the old one).
/// A file that fails to parse is moved aside (".corrupt" suffix) and the store starts empty.
class PreferenceStore {
public:
    explicit PreferenceStore(std::string filePath) : path_(std::move(filePath)) {}

    bool HasKey(std::string_view key);
    /// The stored value, or the default when the key is missing or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the file when anything changed; false (with an error line) when the write failed.
    [[nodiscard]] bool Save();
    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::string path_;
    /// Set when an unreadable file could not be kept aside: it must not be overwritten.
    bool writeBlocked_ = false;
    bool loaded_ = false;
    bool dirty_ = false;
    std::map<std::string, Value, std::less<>> values_;
};

/// The current context's preference store, "preferences.json" in the persistent data folder.
/// Saved when the context shuts down, or by Save.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    [[nodiscard]] static bool Save();
};

}  // namespace engine
