#pragma once

#include <cstdint>

namespace Glyphor {

/// Kind of hint the player asked for; the numbers are the ones kept by the game's records.
enum class HintKind : std::int32_t {
    None = -1,
    Single = 0,
    Target = 1,
    Multi = 2,
};

/// The number a record holds for `kind`.
constexpr std::int32_t ToInt(HintKind kind) {
    return static_cast<std::int32_t>(kind);
}

}  // namespace Glyphor
