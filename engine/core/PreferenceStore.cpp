/*
 * Keeps typed preferences in a map in memory and mirrors them to one JSON file. Every lookup or
 * change first goes through Load, which reads the file a single time; changes touch only the map
 * and set a dirty mark. Save writes the whole map out when that mark is set. The static
 * Preferences calls forward to the store of whichever engine context is current at that moment.
 */
#include "engine/core/PreferenceStore.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonBounds.h"

namespace fs = std::filesystem;

namespace engine {

void PreferenceStore::Load() {
    if (loaded_) return;
    // Set before reading, so a failed read is not repeated and a later call cannot put file values
    // over ones set since.
    loaded_ = true;
    const FileText file = AtomicFile::Read(path_);
    // No file yet is not an error: the store stays empty, nothing is kept aside and Save may
    // create the file.
    if (file.Missing()) return;
    nlohmann::json doc;
    // With exceptions off, bad text parses to a discarded value. Text that breaks the bounds is
    // never parsed, so doc stays null and fails the object test below.
    if (file.Ok() && !JsonBoundsViolation(file.text)) doc = nlohmann::json::parse(file.text, nullptr, false);
    if (!file.Ok() || doc.is_discarded() || !doc.is_object()) {
        // Each bad copy is kept under its own number, so a later one never replaces an earlier one.
        const auto aside = AtomicFile::KeepAside(path_, "corrupt");
        if (aside) {
            Log::Warning("Preferences: '" + path_ + "' could not be read; kept as '" + aside->string() +
                         "', starting empty");
        } else {
            // The unreadable file is still in place here, and this flag makes Save refuse to
            // replace it for as long as the store lives.
            writeBlocked_ = true;
            Log::Warning("Preferences: '" + path_ + "' could not be read nor kept aside; starting empty and "
                         "not writing it");
        }
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        // Integers that do not fit an int are dropped, not narrowed: 3000000000 fails this test,
        // is neither float nor string, and ends at the warning.
        if (v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX)
            values_[it.key()] = static_cast<int>(v.get<std::int64_t>());
        else if (v.is_number_float())
            values_[it.key()] = v.get<float>();
        else if (v.is_string())
            values_[it.key()] = v.get<std::string>();
        else
            Log::Warning("Preferences: ignoring entry '" + it.key() + "' of an unknown type");
    }
}

bool PreferenceStore::HasKey(std::string_view key) {
    Load();
    return values_.find(key) != values_.end();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
    Load();
    auto it = values_.find(key);
    // Types are not converted: a key set with SetFloat to 2.0 gives the default here, and an int
    // gives the default in GetFloat.
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                          : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    Load();
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                            : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    Load();
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Without loading first, the next lookup would load the file and overwrite the new value with
    // the old one.
    Load();
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Load();
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Load();
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Load();
    auto it = values_.find(key);
    // Removing an absent key leaves the store unmarked, so it causes no write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    Load();
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Needs no Load, since dirty_ is set only by methods that have already loaded. A whole float such
// as 2.0 is written with its decimal point and so reads back as a float. Invalid UTF-8 in strings
// is replaced rather than making dump throw.
bool PreferenceStore::Save() {
    if (!dirty_) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (std::holds_alternative<int>(value))
            doc[key] = std::get<int>(value);
        else if (std::holds_alternative<float>(value))
            doc[key] = static_cast<double>(std::get<float>(value));
        else
            doc[key] = std::get<std::string>(value);
    }
    // Non-finite floats have no JSON form; they are written as null and read back as missing.
    const std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (writeBlocked_) {
        Log::Error("Preferences: not writing over the unreadable '" + path_ + "'");
        return false;
    }
    std::error_code ec;
    // The error code is not examined because a folder that could not be created makes the write
    // below fail.
    if (fs::path(path_).has_parent_path()) fs::create_directories(fs::path(path_).parent_path(), ec);
    if (!AtomicFile::Write(path_, text)) {
        Log::Error("Preferences: could not write '" + path_ + "'");
        return false;
    }
    // Cleared only after a successful write, so a failed Save can be tried again with the same
    // changes.
    dirty_ = false;
    return true;
}

namespace {
// Looked up on each call rather than cached, so a change of the current context takes effect at
// once.
PreferenceStore& Store() {
    return Engine::Current().preferences();
}
}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
void Preferences::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Preferences::DeleteAll() {
    Store().DeleteAll();
}
bool Preferences::Save() {
    return Store().Save();
}

}  // namespace engine
