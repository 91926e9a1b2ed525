#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/saves/SaveContainer.h"

namespace engine {
class PreferenceStore;
}

/// The one-time copy of an earlier version's values, kept in the engine's preference store, into
/// the key/value store under the same keys.
class LegacySaveConversion {
public:
    /// Store key that marks the conversion as done for good.
    static constexpr std::string_view Marker = "CONVERTED_ES33";

    using Value = std::variant<bool, int, std::int64_t, float, std::string, std::vector<int>>;
    struct Entry {
        std::string key;
        Value value;
    };

    /// Copies the values once: written through the store in the key's current type, saved, then
    /// marked. Does nothing when the marker is set; false when nothing was done.
    static bool ConvertSaves(engine::PreferenceStore& old);
    /// The old values present in the preference store, in the table's order, each in its old type.
    static std::vector<Entry> ConvertFromPlayerPrefs(engine::PreferenceStore& old);
    /// Decodes an old int array: Base64 of a type byte (1) and 4-byte little-endian elements;
    /// nothing (logged) for text that does not fit.
    static std::optional<std::vector<int>> DecodeIntArray(std::string_view key, std::string_view base64);
    /// Writes one entry through the store in the key's current type; false (logged) when the old
    /// value cannot be read as that type.
    static bool Write(const Entry& entry);
};
