#include "engine/data/SaveFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonBounds.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Indexed by SaveValue::index(), so the order must match the variant's alternatives. EntryValue
// compares against the same words, and they stand in files on disk: renaming one makes existing
// saves fail to parse.
constexpr std::string_view kTypeNames[] = {"int", "long", "float", "bool", "string", "int[]"};

// The indent of -1 keeps each value on a single line, which gives Serialize its one line per
// entry.
std::string JsonText(const Json& value) {
    // Invalid UTF-8 in a stored string must not make the whole save unwritable.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <typename Number>
std::string NumberText(Number value) {
    // An int64 needs at most 20 characters with its sign and a shortest-form float fewer than 64,
    // so to_chars cannot run out of room here.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Accepts the text only when the number uses all of it: "12x" parses as 12 but stops at the x and
// gives nullopt. Values too large for the type, leading spaces and a leading plus are refused too.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    if (text.empty()) return std::nullopt;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ToInt32(const Json& value) {
    if (value.is_number_integer()) {
        // The JSON parser holds non-negative integers as unsigned and negative ones as signed.
        // Reading each in its own form keeps a huge unsigned value from turning negative before
        // the range test; 2147483648 is refused, not wrapped. A number such as 5.0 is a float to
        // the parser and is refused as well.
        if (value.is_number_unsigned()) {
            auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
            return static_cast<std::int32_t>(u);
        }
        auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

Json EntryJson(const SaveValue& value) {
    Json entry = Json::object();
    entry["type"] = std::string(kTypeNames[value.index()]);
    std::visit(
        [&entry](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // These two go out as text: a JSON number read as a double loses integers above 2^53,
            // and JSON has no number for infinity or NaN. EntryValue expects strings for both
            // types, so the two functions must change together.
            if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, float>) {
                entry["value"] = NumberText(v);
            } else {
                entry["value"] = v;
            }
        },
        value);
    return entry;
}

// Decodes strictly: an unknown type name, a value of the wrong JSON kind or one bad array item
// gives nullopt, and Parse then refuses the whole text.
std::optional<SaveValue> EntryValue(const Json& entry) {
    // Exactly two members are allowed, so adding a field to EntryJson without changing this test
    // makes new files unreadable. The contains checks must also come first, because operator[] on
    // a const Json is undefined for an absent key.
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry.contains("value")) {
        return std::nullopt;
    }
    const Json& type = entry["type"];
    const Json& value = entry["value"];
    if (!type.is_string()) return std::nullopt;
    const auto& name = type.get_ref<const std::string&>();
    if (name == "int") {
        // in_place_type names the alternative outright, so the stored type does not depend on the
        // variant's conversion rules.
        if (auto i = ToInt32(value)) return SaveValue(std::in_place_type<std::int32_t>, *i);
    } else if (name == "long") {
        if (value.is_string()) {
            if (auto l = ParseNumber<std::int64_t>(value.get_ref<const std::string&>())) {
                return SaveValue(std::in_place_type<std::int64_t>, *l);
            }
        }
    } else if (name == "float") {
        if (value.is_string()) {
            if (auto f = ParseNumber<float>(value.get_ref<const std::string&>())) {
                return SaveValue(std::in_place_type<float>, *f);
            }
        }
    } else if (name == "bool") {
        if (value.is_boolean()) return SaveValue(std::in_place_type<bool>, value.get<bool>());
    } else if (name == "string") {
        if (value.is_string()) return SaveValue(std::in_place_type<std::string>, value.get<std::string>());
    } else if (name == "int[]") {
        if (value.is_array()) {
            std::vector<std::int32_t> items;
            items.reserve(value.size());
            for (const Json& item : value) {
                auto i = ToInt32(item);
                if (!i) return std::nullopt;
                items.push_back(*i);
            }
            return SaveValue(std::in_place_type<std::vector<std::int32_t>>, std::move(items));
        }
    }
    return std::nullopt;
}

// ENOTDIR counts as missing because a path that runs through a non-directory cannot lead to an
// existing file.
SaveStatus FromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return SaveStatus::Missing;
        case EACCES:
        case EPERM:
        case EROFS:
            return SaveStatus::Permission;
        default:
            return SaveStatus::IoError;
    }
}

// AtomicFile reports only success; the folder's write permission tells a refusal from a disk fault.
SaveStatus WriteFailure(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent path, which stands for the current directory.
    if (folder.empty()) folder = ".";
    // errno is read only after access has failed, so it belongs to that call. A folder that does
    // not exist gives ENOENT here and ends as IoError.
    if (::access(folder.c_str(), W_OK) != 0 && FromErrno(errno) == SaveStatus::Permission) {
        return SaveStatus::Permission;
    }
    return SaveStatus::IoError;
}

std::string_view StatusText(SaveStatus status) {
    switch (status) {
        case SaveStatus::Ok:
            return "ok";
        case SaveStatus::Missing:
            return "missing";
        case SaveStatus::IoError:
            return "read error";
        case SaveStatus::Permission:
            return "permission denied";
        case SaveStatus::Corrupt:
            return "not a valid save file";
    }
    return "unknown";
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SaveFile::PathOf(std::string_view file) const {
    return folder_ / std::string(file);
}

bool SaveFile::Exists(std::string_view file) const {
    std::error_code ec;
    // With the error_code overload a failed query gives false instead of throwing. A directory of
    // that name also gives false.
    return std::filesystem::is_regular_file(PathOf(file), ec);
}

std::string_view SaveFile::TypeName(std::size_t index) {
    // The bound also covers variant_npos, the index of a valueless variant.
    return index < std::size(kTypeNames) ? kTypeNames[index] : std::string_view("?");
}

std::string SaveFile::Serialize(const Entries& entries) {
    // Without this case the code below would write a blank line between the braces.
    if (entries.empty()) return "{}\n";
    std::string text = "{\n";
    bool first = true;
    // The map iterates in key order, so equal entries give identical text. Key a holding int 1
    // becomes the line "a": {"type":"int","value":1}, indented by two spaces.
    for (const auto& [key, value] : entries) {
        if (!first) text += ",\n";
        first = false;
        text += "  ";
        text += JsonText(Json(key));
        text += ": ";
        text += JsonText(EntryJson(value));
    }
    text += "\n}\n";
    return text;
}

std::optional<SaveFile::Entries> SaveFile::Parse(std::string_view text) {
    if (const auto violation = JsonBoundsViolation(text)) {
        Log::Warning("[SaveFile] Refusing save text: " + *violation);
        return std::nullopt;
    }
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    Entries entries;
    for (const auto& [key, entry] : root.items()) {
        auto value = EntryValue(entry);
        if (!value) return std::nullopt;
        entries.emplace(key, std::move(*value));
    }
    return entries;
}

// Writes to out only on Ok. Callers can therefore pass a fresh map and look at it only after
// checking the status.
SaveStatus SaveFile::ReadEntries(const std::filesystem::path& path, Entries& out) const {
    FileText file = AtomicFile::Read(path);
    // Absence is asked about first, since Open treats a missing file as an ordinary case and other
    // read failures as damage.
    if (file.Missing()) return SaveStatus::Missing;
    if (!file.Ok()) return SaveStatus::IoError;
    auto entries = Parse(file.text);
    if (!entries) return SaveStatus::Corrupt;
    out = std::move(*entries);
    return SaveStatus::Ok;
}

// Unlike Open, this neither tries the backup nor keeps an unreadable file aside, and it never
// blocks later writes.
SaveStatus SaveFile::Load(std::string_view file) {
    Entries entries;
    SaveStatus status = ReadEntries(PathOf(file), entries);
    if (status == SaveStatus::Ok) cache_[std::string(file)] = std::move(entries);
    return status;
}

bool SaveFile::SetAside(std::string_view file) {
    auto aside = AtomicFile::KeepAside(PathOf(file), "unreadable");
    if (!aside) return false;
    Log::Error("[SaveFile] Kept the unreadable file as " + aside->string());
    return true;
}

SaveOpenResult SaveFile::Open(std::string_view file) {
    const std::filesystem::path path = PathOf(file);
    Entries entries;
    SaveStatus status = ReadEntries(path, entries);
    if (status == SaveStatus::Ok) {
        cache_[std::string(file)] = std::move(entries);
        return SaveOpenResult::Loaded;
    }
    std::filesystem::path backup = path;
    backup += ".bak";
    if (status == SaveStatus::Missing) {
        // A file lost on its own (deleted, or a failed rename) must not let a fresh file replace its backup.
        Entries restored;
        if (ReadEntries(backup, restored) != SaveStatus::Ok) return SaveOpenResult::Missing;
        Log::Warning("[SaveFile] " + path.string() + " is missing; continuing from its backup");
        cache_[std::string(file)] = std::move(restored);
        return SaveOpenResult::FromBackup;
    }

    Log::Error("[SaveFile] Cannot read " + path.string() + " (" + std::string(StatusText(status)) + ")");
    if (!SetAside(file)) {
        // Keep the file safe from our own writes: whatever it holds may still be recoverable.
        Log::Error("[SaveFile] Could not move " + path.string() + " aside; it will not be written this run");
        writeBlocked_.emplace(file);
    }
    Entries restored;
    if (ReadEntries(backup, restored) == SaveStatus::Ok) {
        Log::Warning("[SaveFile] Restored " + std::string(file) + " from its backup");
        cache_[std::string(file)] = std::move(restored);
        return SaveOpenResult::FromBackup;
    }
    Log::Error("[SaveFile] No readable backup of " + std::string(file) + "; starting from an empty file");
    return SaveOpenResult::Unreadable;
}

SaveStatus SaveFile::WriteText(std::string_view file, const std::string& text) {
    if (writeBlocked_.count(file) != 0) {
        Log::Error("[SaveFile] Not writing " + std::string(file) + ": its unreadable copy could not be kept");
        return SaveStatus::IoError;
    }
    std::error_code ec;
    // The error is dropped here; the status the caller gets comes from the write further down.
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path path = PathOf(file);
    // Only a copy that still reads back whole becomes the backup, so the backup is always good.
    FileText previous = AtomicFile::Read(path);
    if (previous.Ok() && Parse(previous.text).has_value()) {
        std::filesystem::path backup = path;
        backup += ".bak";
        // The backup must be written before the main file, while the old text is still the current
        // one. A failure here only warns, and the save goes on.
        if (!AtomicFile::Write(backup, previous.text)) {
            Log::Warning("[SaveFile] Could not keep a backup of " + path.string());
        }
    }
    if (!AtomicFile::Write(path, text)) return WriteFailure(path);
    return SaveStatus::Ok;
}

// With nothing cached, RawText gives an empty object, and that is what replaces the file.
SaveStatus SaveFile::Store(std::string_view file) {
    return WriteText(file, RawText(file));
}

// Replaces the whole file, so its other keys survive only in the backup. A later Store of the same
// name overwrites this entry with the cached copy.
SaveStatus SaveFile::StoreValue(std::string_view file, std::string_view key, const SaveValue& value) {
    Entries entries;
    entries.emplace(std::string(key), value);
    return WriteText(file, Serialize(entries));
}

SaveStatus SaveFile::Delete(std::string_view file) {
    if (auto it = cache_.find(file); it != cache_.end()) cache_.erase(it);
    const std::filesystem::path path = PathOf(file);
    std::filesystem::path backup = path;
    backup += ".bak";
    SaveStatus result = SaveStatus::Ok;
    // Both files are tried even if the first removal fails, and the last failure is the one
    // returned. A file already absent is no failure, so deleting twice gives Ok.
    for (const auto& target : {path, backup}) {
        if (std::remove(target.c_str()) != 0 && errno != ENOENT) result = FromErrno(errno);
    }
    return result;
}

std::string SaveFile::RawText(std::string_view file) const {
    auto it = cache_.find(file);
    return it == cache_.end() ? Serialize({}) : Serialize(it->second);
}

bool SaveFile::LoadRawText(std::string_view file, std::string_view text) {
    auto entries = Parse(text);
    if (!entries) {
        Log::Warning("[SaveFile] Text given for " + std::string(file) + " is not a valid save file");
        return false;
    }
    cache_[std::string(file)] = std::move(*entries);
    return true;
}

bool SaveFile::IsCached(std::string_view file) const {
    return cache_.find(file) != cache_.end();
}

// Returns null both for an uncached file and for a missing key. The pointer leads into the cache
// and dies when the key is erased or the file's cached copy is replaced or deleted, so Get and
// GetValue copy the value out at once.
const SaveValue* SaveFile::Find(std::string_view file, std::string_view key) const {
    auto it = cache_.find(file);
    if (it == cache_.end()) return nullptr;
    auto entry = it->second.find(key);
    return entry == it->second.end() ? nullptr : &entry->second;
}

// Creates the empty copy on demand, after which IsCached is true. The reference stays valid when
// other files are added, since map nodes do not move.
SaveFile::Entries& SaveFile::Cached(std::string_view file) {
    auto it = cache_.find(file);
    if (it == cache_.end()) it = cache_.emplace(std::string(file), Entries{}).first;
    return it->second;
}

bool SaveFile::HasKey(std::string_view file, std::string_view key) const {
    return Find(file, key) != nullptr;
}

// The file stays cached even when its last key goes, so a following Store writes an empty object.
void SaveFile::DeleteKey(std::string_view file, std::string_view key) {
    auto it = cache_.find(file);
    if (it == cache_.end()) return;
    if (auto entry = it->second.find(key); entry != it->second.end()) it->second.erase(entry);
}

void SaveFile::SetValue(std::string_view file, std::string_view key, SaveValue value) {
    Entries& entries = Cached(file);
    if (auto it = entries.find(key); it != entries.end()) {
        // Assigning the whole variant also replaces its type, so a key that held an int may become
        // a string.
        it->second = std::move(value);
    } else {
        entries.emplace(std::string(key), std::move(value));
    }
}

std::optional<SaveValue> SaveFile::GetValue(std::string_view file, std::string_view key) const {
    const SaveValue* value = Find(file, key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

// Get calls this just before it returns the fallback. The stored value is left alone, so the next
// Store writes it back with its original type.
void SaveFile::WarnMismatch(std::string_view file, std::string_view key, const SaveValue& stored,
                            std::size_t wanted) const {
    Log::Warning("[SaveFile] " + std::string(file) + ": key \"" + std::string(key) + "\" holds a " +
                 std::string(TypeName(stored.index())) + ", read as " + std::string(TypeName(wanted)) +
                 "; using the default");
}

}  // namespace engine
