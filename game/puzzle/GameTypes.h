#pragma once

#include <cstdint>

namespace Glyphor {

/// Kind of the level being played.
enum class GameTypes : std::int32_t {
    Default = 0,         ///< a chapter level
    DailyChallenge = 1,  ///< a daily-challenge level
};

}  // namespace Glyphor
