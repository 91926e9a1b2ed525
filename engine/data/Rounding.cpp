/*
 * Splits a double into floor and fraction to round it to 64 bits, then clamps that result when 32
 * bits are wanted.
 */
#include "engine/data/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::int64_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in double; INT64_MAX is not, so compare against the power of two.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact for every double
    double rounded = floor;
    // An odd floor moves a tie up to the even neighbour: 1.5 has floor 1 and gives 2, while 2.5
    // has floor 2 and stays 2. fmod(-1.0, 2.0) is -1, so -0.5 goes up to 0.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    if (rounded >= kLimit) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(rounded);
}

std::int32_t RoundHalfEvenToInt(double value) {
    const std::int64_t rounded = RoundHalfEven(value);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace engine
