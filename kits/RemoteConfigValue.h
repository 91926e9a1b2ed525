#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kits {

/// Where a remote-configuration value came from.
enum class ConfigSource {
    Static,   ///< neither a default nor a fetched value: the empty value
    Default,  ///< the default registered by the app
    Remote,   ///< a value fetched from the server and activated
};

/// One remote-configuration value, kept as text and read as the type the caller wants. A reading
/// that does not fit the text answers nothing rather than a made-up number.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, ConfigSource source) : text_(std::move(text)), source_(source) {}

    /// "true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off" (any case); otherwise nothing.
    std::optional<bool> Boolean() const;
    /// The text as a decimal number (also "nan", "inf"); nothing when it is not one.
    std::optional<double> Double() const;
    /// The text as a 64-bit integer; nothing when it is not a whole number in range.
    std::optional<std::int64_t> Long() const;
    const std::string& Text() const { return text_; }
    ConfigSource Source() const { return source_; }

private:
    std::string text_;
    ConfigSource source_ = ConfigSource::Static;
};

}  // namespace kits
