/*
 * Moves values between the remote-config kit and the fields of a context's `RemoteSettingsState`,
 * with one table row describing each setting. A row's member pointer is bound to a state to give a
 * typed pointer, and resets, defaults for the service and refreshes all work through it. A refresh
 * checks the value's source, converts it as the row's refresh kind says and tests numbers against
 * the key's range before it writes, so a refused value leaves the field alone. A row's field,
 * fallback and refresh kind must agree in type, because `std::get` throws on a mismatch.
 */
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

// Only logs. The refusal itself is the `false` that the callers return before they write to the
// field.
void Reject(std::string_view key, const kits::RemoteConfigValue& value, const std::string& wanted) {
    engine::Log::Warning("Tovo.Firebase_RemoteConfig. Ignoring remote " + std::string(key) + " = \"" +
                         value.Text() + "\": not " + std::string(wanted) + "; keeping the default");
}

// The setting's member in `state`, as a plain pointer.
std::variant<int*, bool*, float*, std::string*> TargetIn(const RemoteSetting& setting,
                                                         RemoteSettingsState& state) {
    // The lambda names its return type because `std::visit` needs the same type from all four
    // alternatives, while `&(state.*member)` has a different one for each.
    return std::visit(
        [&state](auto member) -> std::variant<int*, bool*, float*, std::string*> { return &(state.*member); },
        setting.field);
}

constexpr double kAmount = 1'000'000'000;  // coins: prices, rewards and balances
constexpr double kCount = 100'000'000;     // levels and words

struct KeyRange {
    std::string_view key;
    RemoteRange range;
};

// Keys must match a setting's key exactly, case included; a setting whose key is not found here is
// limited by its type alone. `Not_Daily_Hour` takes 0 to 23, while `DailyBallIntervalSec` starts
// at 1 and so refuses 0.
constexpr KeyRange kRanges[] = {
    {"StartingCoins", {0, kAmount}},
    {"LevelsForInterstitialStart", {0, kCount}},
    {"LevelsStartedForRateApp", {0, kCount}},
    {"DaysBetweenRateApp", {0, 36'500}},
    {"MinutesWithoutAdsStart", {0, 10'000'000}},
    {"TimeBetweenInterstitials", {0, 100'000'000}},
    {"DailyBallCountMax", {0, 1'000}},
    {"DailyBallIntervalSec", {1, 100'000'000}},
    {"DailyBallCountStart", {0, 1'000}},
    {"DailyBallAdTimeHours", {0, 1'000'000}},
    {"AutoContinueTimerSec", {0, 86'400}},
    {"Not_Daily_Hour", {0, 23}},
    {"Not_Daily_Minute", {0, 59}},
    {"WReward_T_Coins_A", {0, kAmount}},
    {"WReward_T_Coins_B", {0, kAmount}},
    {"WReward_T_Coins_C", {0, kAmount}},
    {"WReward_T_Coins_D", {0, kAmount}},
    {"WReward_D_Coins_A", {0, kAmount}},
    {"WReward_D_Coins_B", {0, kAmount}},
    {"WReward_D_Coins_C", {0, kAmount}},
    {"WReward_D_Coins_D", {0, kAmount}},
    {"WReward_T_Star_A", {0, kAmount}},
    {"WReward_T_Star_B", {0, kAmount}},
    {"WReward_T_Star_C", {0, kAmount}},
    {"WReward_T_Star_D", {0, kAmount}},
    {"WReward_D_Star_A", {0, kAmount}},
    {"WReward_D_Star_B", {0, kAmount}},
    {"WReward_D_Star_C", {0, kAmount}},
    {"WReward_D_Star_D", {0, kAmount}},
    {"DailyChallenge_Show_Level", {0, kCount}},
    {"RewardMachine_Show_Words", {0, kCount}},
    {"FakeBoards_Mult", {0, 1'000'000}},
    {"FakeBoards_FixedValue", {0, 1'000'000}},
    {"MinStarsForReview", {0, 5}},
    {"RequestNotificationPermissionDelay", {0, 3'600}},
    {"PRICE_HINT", {0, kAmount}},
    {"PRICE_TARGETHINT", {0, kAmount}},
    {"PRICE_MULTIHINT", {0, kAmount}},
    {"CoinsAdAmount", {0, kAmount}},
    {"REWARD_EXTRA_WORD", {0, kAmount}},
    {"BannerLevel", {0, kCount}},
    {"REWARD_CHAPTER_COINS", {0, kAmount}},
    {"REWARD_CHAPTER_MULT", {1, 1'000}},
    {"LETTER_WHEEL_ORDER_LVL", {0, kCount}},
};

// A number the setting's meaning does not allow is refused like an unreadable one.
bool Allowed(std::string_view key, double value, const kits::RemoteConfigValue& text) {
    const auto range = RemoteRangeOf(key);
    // Both ends pass: `MinStarsForReview` takes 5 and refuses 6.
    if (!range || (value >= range->minimum && value <= range->maximum)) return true;
    // The table's bounds are whole numbers, so the cast loses nothing and keeps the decimals that
    // `std::to_string` prints for a double out of the message.
    Reject(key, text, "within " + std::to_string(static_cast<long long>(range->minimum)) + ".." +
                          std::to_string(static_cast<long long>(range->maximum)));
    return false;
}

}  // namespace

std::variant<int*, bool*, float*, std::string*> RemoteSetting::Target() const {
    return TargetIn(*this, engine::ContextState<RemoteSettingsState>());
}

// Passes `*this` explicitly: the `Reset` without an argument would ask the context for its state
// while this one is still being constructed.
RemoteSettingsState::RemoteSettingsState() {
    for (const auto& setting : Firebase_RemoteConfig::Settings()) setting.Reset(*this);
    for (const auto& setting : RemoteConfigValuesAds::Settings()) setting.Reset(*this);
}

std::optional<RemoteRange> RemoteRangeOf(std::string_view key) {
    for (const KeyRange& entry : kRanges) {
        if (entry.key == key) return entry.range;
    }
    return std::nullopt;
}

// Tests what the field holds now, however it got there. This differs from the check in `Apply`,
// which sees only incoming values; `Reset` writes defaults without looking at the range table.
bool RemoteSetting::InRange() const {
    const auto range = RemoteRangeOf(key);
    if (!range) return true;
    const auto target = Target();
    double value = 0;
    if (const auto* number = std::get_if<int*>(&target))
        value = **number;
    else if (const auto* real = std::get_if<float*>(&target))
        value = **real;
    else
        return true;
    return value >= range->minimum && value <= range->maximum;
}

void RemoteSetting::Reset(RemoteSettingsState& state) const {
    std::visit(
        [this](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            // A text fallback is stored as a `string_view` while its field is a `std::string`, so
            // it needs its own branch; `std::get<std::string>` on the fallback would not compile.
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
            // Integers and floats are widened to 64 bits, which loses nothing; booleans and text
            // go out as they are.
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
    // Tested before the source, so a setting that is never fetched does not log a missing value at
    // each refresh.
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
            // The comma operator logs first and then makes `false` the returned value.
            if (!reading) return Reject(key, value, "a boolean"), false;
            *std::get<bool*>(target) = *reading;
            // True means the value was accepted, even when it equals the one already held.
            return true;
        }
        // Any text is accepted, an empty one included, once the value has passed the source check
        // above.
        case RemoteRefresh::Text:
            *std::get<std::string*>(target) = value.Text();
            return true;
        case RemoteRefresh::NumberTruncated: {
            auto reading = value.Double();
            if (!reading || !std::isfinite(*reading)) return Reject(key, value, "a number"), false;
            // Truncation comes before the range test: 3.9 becomes 3, and -0.5 becomes negative
            // zero, which passes a minimum of 0 and is stored as 0.
            const double truncated = std::trunc(*reading);
            // Must precede the cast below, since converting a double outside the range of `int` is
            // undefined behaviour.
            if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max()) {
                return Reject(key, value, "a 32-bit number"), false;
            }
            if (!Allowed(key, truncated, value)) return false;
            *std::get<int*>(target) = static_cast<int>(truncated);
            return true;
        }
        case RemoteRefresh::Number: {
            auto reading = value.Double();
            // NaN has to be stopped here: comparisons with it are false, so it would slip past the
            // float limit test below.
            if (!reading || !std::isfinite(*reading)) return Reject(key, value, "a number"), false;
            if (std::fabs(*reading) > std::numeric_limits<float>::max()) {
                return Reject(key, value, "a 32-bit float"), false;
            }
            // The range is tested on the narrowed value, the same one that is stored, so rounding
            // to a float cannot carry it over a bound unnoticed.
            if (!Allowed(key, static_cast<float>(*reading), value)) return false;
            *std::get<float*>(target) = static_cast<float>(*reading);
            return true;
        }
        case RemoteRefresh::IntegerAsFloat: {
            auto reading = value.Long();
            if (!reading) return Reject(key, value, "a whole number"), false;
            // Every 64-bit integer lies within a float's range, so no type limit is tested, but
            // large ones are rounded: 16,777,217 becomes 16,777,216.
            if (!Allowed(key, static_cast<float>(*reading), value)) return false;
            *std::get<float*>(target) = static_cast<float>(*reading);
            return true;
        }
    }
    // Reached only if `refresh` holds a number outside the enum, as each case returns.
    return false;
}

}  // namespace Tovo
