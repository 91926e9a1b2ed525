#pragma once

#include <cstdint>

namespace engine {

/// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0), whatever the
/// floating-point rounding mode. NaN gives 0; values beyond the range clamp to its ends.
std::int64_t RoundHalfEven(double value);
/// As RoundHalfEven, clamped to the 32-bit range.
std::int32_t RoundHalfEvenToInt(double value);

}  // namespace engine
