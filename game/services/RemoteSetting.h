#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kits/RemoteConfig.h"

namespace Tovo {
struct RemoteSettingsState;
}

namespace Tovo {

/// How a refresh turns the service's value into the setting's field.
enum class RemoteRefresh {
    None,             ///< never registered nor fetched: the built-in default stays
    Boolean,          ///< the service's boolean reading
    Text,             ///< the text, unchanged
    NumberTruncated,  ///< the number, truncated toward zero to a 32-bit int
    Number,           ///< the number, narrowed to a 32-bit float
    IntegerAsFloat,   ///< the 64-bit integer reading, converted to a 32-bit float
};

/// One tunable: its remote key (also its field's name), the field, its built-in default and how
/// a refresh converts the service's value.
struct RemoteSetting {
    using S = RemoteSettingsState;
    std::string_view key;
    std::variant<int S::*, bool S::*, float S::*, std::string S::*> field;
    std::variant<int, bool, float, std::string_view> fallback;
    RemoteRefresh refresh;

    /// The field in the current context's state.
    std::variant<int*, bool*, float*, std::string*> Target() const;
    /// Puts the built-in default into the field of `state` (by default the current context's).
    void Reset(S& state) const;
    void Reset() const;
    /// The field's current value as a default for the service.
    kits::RemoteConfigDefault CurrentValue() const;
    /// Converts a service value into the field. A value the setting cannot take (unreadable, not
    /// a number, NaN, infinite or out of the field's range, or one that is neither a default nor
    /// a fetched value) leaves the field as it is and logs a warning; returns whether it changed.
    bool Apply(const kits::RemoteConfigValue& value) const;
    /// True when a number setting holds a value its meaning allows (a price or an amount is never
    /// negative, an hour lies in a day); always true for the other settings.
    bool InRange() const;
};

/// The values a number setting's meaning allows, both ends included.
struct RemoteRange {
    double minimum;
    double maximum;
};
/// The range of the setting with this key; nothing for settings bounded only by their type.
std::optional<RemoteRange> RemoteRangeOf(std::string_view key);

}  // namespace Tovo
