#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// One stored value; the alternative is the value's type and is kept in the file.
using SaveValue =
    std::variant<std::int32_t, std::int64_t, float, bool, std::string, std::vector<std::int32_t>>;

/// True for the C++ types a save file can hold.
template <typename T>
inline constexpr bool IsSaveType =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::int32_t>>;

/// Outcome of a disk operation of `SaveFile`.
enum class SaveStatus {
    Ok,
    Missing,     ///< no such file on disk
    IoError,     ///< the disk refused (busy, full, broken)
    Permission,  ///< not allowed to read or write there
    Corrupt,     ///< the file is there but is not a readable save file
};

/// How `SaveFile::Open` came by the copy it holds.
enum class SaveOpenResult {
    Loaded,      ///< the file was read
    FromBackup,  ///< the file was missing, or unreadable and kept aside; its last good copy was read
    Missing,     ///< no file and no backup: nothing loaded
    Unreadable,  ///< the file was unreadable and so was any backup: nothing loaded
};

/// Typed key/value save files: each named file lives in a memory cache and is read from or
/// written to a folder on disk as a whole. The text is UTF-8 JSON, one entry per key (keys
/// sorted), each with its type; 64-bit integers are written as decimal text and floats as their
/// shortest exact decimal text, so every value reads back bit for bit. Disk writes are atomic and
/// keep the previous copy as "<name>.bak". Not thread-safe: use it from one thread.
class SaveFile {
public:
    /// Files are named relative to `folder`, which is created on the first write.
    explicit SaveFile(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    /// Full disk path of a named file.
    std::filesystem::path PathOf(std::string_view file) const;

    /// True when the named file exists on disk.
    bool Exists(std::string_view file) const;
    /// Reads the disk file into the cache, replacing its cached copy. On any failure the cache
    /// keeps what it had.
    [[nodiscard]] SaveStatus Load(std::string_view file);
    /// Reads the disk file, falling back on its backup when it is missing or cannot be read; an unreadable file
    /// is first copied aside ("<name>.unreadable-<n>") so that no later write loses it, and when
    /// that fails the file is never written in this run. Errors are logged.
    SaveOpenResult Open(std::string_view file);
    /// Writes the cached copy to disk atomically; the copy it replaces becomes the backup when it
    /// still reads back whole.
    [[nodiscard]] SaveStatus Store(std::string_view file);
    /// Writes a file holding just this one entry straight to disk (the cache is untouched).
    [[nodiscard]] SaveStatus StoreValue(std::string_view file, std::string_view key, const SaveValue& value);
    /// Forgets the cached copy and removes the disk file and its backup.
    [[nodiscard]] SaveStatus Delete(std::string_view file);

    /// The cached copy as text (an empty file's text when none is cached).
    std::string RawText(std::string_view file) const;
    /// Replaces the cached copy with the parsed text, in memory only; false (cache unchanged, a
    /// warning logged) when the text is not a save file.
    [[nodiscard]] bool LoadRawText(std::string_view file, std::string_view text);
    /// True when a copy of the file is cached.
    bool IsCached(std::string_view file) const;

    bool HasKey(std::string_view file, std::string_view key) const;
    /// Removes the key when present.
    void DeleteKey(std::string_view file, std::string_view key);
    /// Stores a value in the cached copy (creating an empty copy when none is cached).
    void SetValue(std::string_view file, std::string_view key, SaveValue value);
    /// The stored value, whatever its type.
    std::optional<SaveValue> GetValue(std::string_view file, std::string_view key) const;

    template <typename T>
    void Set(std::string_view file, std::string_view key, T value) {
        static_assert(IsSaveType<T>, "not a save-file type");
        SetValue(file, key, SaveValue(std::in_place_type<T>, std::move(value)));
    }

    /// The stored value, or `fallback` when the key is missing. A value stored with another type
    /// also yields `fallback`, with a warning: it is never converted.
    template <typename T>
    T Get(std::string_view file, std::string_view key, T fallback) const {
        static_assert(IsSaveType<T>, "not a save-file type");
        const SaveValue* value = Find(file, key);
        if (value == nullptr) return fallback;
        if (const T* typed = std::get_if<T>(value)) return *typed;
        WarnMismatch(file, key, *value, SaveValue(std::in_place_type<T>).index());
        return fallback;
    }

    /// Text of a set of entries, exactly as a file holds it.
    static std::string Serialize(const std::map<std::string, SaveValue, std::less<>>& entries);
    /// Parses a file's text; nullopt when it is not a well-formed save file.
    static std::optional<std::map<std::string, SaveValue, std::less<>>> Parse(std::string_view text);
    /// Name of a value's type as the file writes it ("int", "long", "float", "bool", "string", "int[]").
    static std::string_view TypeName(std::size_t index);

private:
    using Entries = std::map<std::string, SaveValue, std::less<>>;

    const SaveValue* Find(std::string_view file, std::string_view key) const;
    Entries& Cached(std::string_view file);
    void WarnMismatch(std::string_view file, std::string_view key, const SaveValue& stored,
                      std::size_t wanted) const;
    [[nodiscard]] SaveStatus WriteText(std::string_view file, const std::string& text);
    SaveStatus ReadEntries(const std::filesystem::path& path, Entries& out) const;
    [[nodiscard]] bool SetAside(std::string_view file);

    std::filesystem::path folder_;
    std::map<std::string, Entries, std::less<>> cache_;
    std::set<std::string, std::less<>> writeBlocked_;
};

}  // namespace engine
