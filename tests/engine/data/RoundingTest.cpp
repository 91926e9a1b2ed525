/*
 * Checks rounding of doubles to 64-bit and 32-bit integers, where exact halves go to the even
 * neighbour. One table is run under four floating-point rounding modes, then the 32-bit variant is
 * checked for the same rule and for its limits.
 */
#include "engine/data/Rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

TEST(Rounding, HalvesGoToEven) {
    struct Case {
        double value;
        std::int64_t rounded;
    };
    // 0.49999999999999994 is the double just below 0.5; adding 0.5 and taking the floor would
    // wrongly give 1. At 4503599627370497 (2^52 + 1) doubles have no fraction, and adding 0.5
    // would move to a neighbour. Values out of range clamp to the limits, and NaN gives 0.
    const std::vector<Case> cases = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0},   {-1.5, -2},        {-2.5, -2},
        {0.49999999999999994, 0}, {2.5000000000000004, 3}, {1.4999999999999998, 1},
        {0.0, 0},   {-0.0, 0},   {2.4, 2},    {2.6, 3},   {-2.6, -3},  {4503599627370497.0, 4503599627370497},
        {1e300, std::numeric_limits<std::int64_t>::max()}, {-1e300, std::numeric_limits<std::int64_t>::min()},
        {std::nan(""), 0},
    };
    // The result must not depend on the floating-point rounding mode of the calling thread.
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const Case& c : cases) EXPECT_EQ(engine::RoundHalfEven(c.value), c.rounded) << c.value << " mode " << mode;
    }
    // The mode belongs to the thread and would otherwise carry over into later tests.
    std::fesetround(FE_TONEAREST);

    EXPECT_EQ(engine::RoundHalfEvenToInt(2.5), 2);
    EXPECT_EQ(engine::RoundHalfEvenToInt(-3.5), -4);
    EXPECT_EQ(engine::RoundHalfEvenToInt(3e9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(engine::RoundHalfEvenToInt(-3e9), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(engine::RoundHalfEvenToInt(static_cast<double>(std::sqrt(10.0f))), 3);
}
