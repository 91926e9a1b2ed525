#include "game/services/RemoteSetting.h"

#include <cmath>
#include <limits>

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/RemoteConfigValuesAds.h"
#include "game/services/RemoteSettingsState.h"

namespace Tovo {
namespace {

void Reject(std::string_view key, const kits::RemoteConfigValue& value, std::string_view wanted) {
    engine::Log::Warning("Tovo.Firebase_RemoteConfig. Ignoring remote " + std::string(key) + " = \"" +
                         value.Text() + "\": not " + std::string(wanted) + "; keeping the default");
}

// The setting's member in `state`, as a plain pointer.
std::variant<int*, bool*, float*, std::string*> TargetIn(const RemoteSetting& setting,
                                                         RemoteSettingsState& state) {
    return std::visit(
        [&state](auto member) -> std::variant<int*, bool*, float*, std::string*> { return &(state.*member); },
        setting.field);
}

}  // namespace

std::variant<int*, bool*, float*, std::string*> RemoteSetting::Target() const {
    return TargetIn(*this, engine::ContextState<RemoteSettingsState>());
}

RemoteSettingsState::RemoteSettingsState() {
    for (const auto& setting : Firebase_RemoteConfig::Settings()) setting.Reset(*this);
    for (const auto& setting : RemoteConfigValuesAds::Settings()) setting.Reset(*this);
}

void RemoteSetting::Reset(RemoteSettingsState& state) const {
    std::visit(
        [this](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, std::string>) {
                *target = std::string(std::get<std::string_view>(fallback));
            } else {
                *target = std::get<T>(fallback);
            }
        },
        TargetIn(*this, state));
}

void RemoteSetting::Reset() const {
    Reset(engine::ContextState<RemoteSettingsState>());
}

kits::RemoteConfigDefault RemoteSetting::CurrentValue() const {
    return std::visit(
        [](auto* target) -> kits::RemoteConfigDefault {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, int>) {
                return static_cast<std::int64_t>(*target);
            } else if constexpr (std::is_same_v<T, float>) {
                return static_cast<double>(*target);
            } else {
                return *target;
            }
        },
        Target());
}

bool RemoteSetting::Apply(const kits::RemoteConfigValue& value) const {
    if (refresh == RemoteRefresh::None) return false;
    if (value.Source() == kits::ConfigSource::Static) {
        // Neither registered nor fetched: an empty reading would wipe the built-in default.
        engine::Log::Warning("Tovo.Firebase_RemoteConfig. No value for " + std::string(key) +
                             "; keeping the default");
        return false;
    }
    const auto target = Target();
    switch (refresh) {
        case RemoteRefresh::None:
            return false;
        case RemoteRefresh::Boolean: {
            auto reading = value.Boolean();
            if (!reading) return Reject(key, value, "a boolean"), false;
            *std::get<bool*>(target) = *reading;
            return true;
        }
        case RemoteRefresh::Text:
            *std::get<std::string*>(target) = value.Text();
            return true;
        case RemoteRefresh::NumberTruncated: {
            auto reading = value.Double();
            if (!reading || !std::isfinite(*reading)) return Reject(key, value, "a number"), false;
            const double truncated = std::trunc(*reading);
            if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max()) {
                return Reject(key, value, "a 32-bit number"), false;
            }
            *std::get<int*>(target) = static_cast<int>(truncated);
            return true;
        }
        case RemoteRefresh::Number: {
            auto reading = value.Double();
            if (!reading || !std::isfinite(*reading)) return Reject(key, value, "a number"), false;
            if (std::fabs(*reading) > std::numeric_limits<float>::max()) {
                return Reject(key, value, "a 32-bit float"), false;
            }
            *std::get<float*>(target) = static_cast<float>(*reading);
            return true;
        }
        case RemoteRefresh::IntegerAsFloat: {
            auto reading = value.Long();
            if (!reading) return Reject(key, value, "a whole number"), false;
            *std::get<float*>(target) = static_cast<float>(*reading);
            return true;
        }
    }
    return false;
}

}  // namespace Tovo
