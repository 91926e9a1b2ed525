#include "game/content/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Glyphor::SubtractiveRandom;

TEST(GridBoardRandom, FirstSamplesForSeedZero) {
    SubtractiveRandom random(0);
    EXPECT_EQ(random.Sample(), 1559595546);
    EXPECT_EQ(random.Sample(), 1755192844);
    EXPECT_EQ(random.Sample(), 1649316166);
}

TEST(GridBoardRandom, NextScalesOneSampleByMultiplicationAndTruncates) {
    SubtractiveRandom random(0);
    // 1559595546 / M = 0.7262..., 1755192844 / M = 0.8173..., 1649316166 / M = 0.7680...
    EXPECT_EQ(random.Next(0, 100), 72);
    // 10 + 0.8173 * 10 is 18.17, cut to 18. The next line gives -5 + 7.68 = 2.68, cut to 2.
    EXPECT_EQ(random.Next(10, 20), 18);
    EXPECT_EQ(random.Next(-5, 5), 2);
    // An empty or single range still consumes a sample.
    SubtractiveRandom a(0);
    // Both start from the same seed, so their third samples agree only if each Next call on a used
    // up exactly one.
    SubtractiveRandom b(0);
    EXPECT_EQ(a.Next(4, 4), 4);
    EXPECT_EQ(a.Next(3, 4), 3);
    b.Sample();
    b.Sample();
    EXPECT_EQ(a.Sample(), b.Sample());
}

TEST(GridBoardRandom, SeedsUseTheirMagnitude) {
    struct Case {
        int32_t seed;
        int32_t same;
    };
    // The smallest int32 has no positive counterpart in the type, so it is paired with the
    // largest.
    const Case cases[] = {
        {-7, 7},
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
        {-2000000000, 2000000000},
    };
    for (const Case& c : cases) {
        SubtractiveRandom a(c.seed);
        SubtractiveRandom b(c.same);
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(a.Sample(), b.Sample()) << "seed " << c.seed << " sample " << i;
        }
    }
}

TEST(GridBoardRandom, LargeSeedsWrapWithoutFault) {
    // Seeds above the method's constant drive the state through negative values;
    // the arithmetic wraps (the sanitiser would flag signed overflow).
    for (const int32_t seed : {std::numeric_limits<int32_t>::max(), 1000000000, 161803399}) {
        SubtractiveRandom random(seed);
        for (int i = 0; i < 1000; ++i) {
            const int32_t value = random.Next(0, 10);
            ASSERT_GE(value, 0);
            ASSERT_LE(value, 10);
        }
    }
}

// Skipping n samples leaves the state as n draws do, from every cursor position and for seeds
// whose state runs negative.
TEST(GridBoardRandom, SkipMatchesDrawingOneByOne) {
    for (const int32_t seed : {0, 17, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        SubtractiveRandom drawn(seed);
        SubtractiveRandom skipped(seed);
        for (int64_t n = 0; n < 140; ++n) {
            for (int64_t i = 0; i < n; ++i) drawn.Sample();
            skipped.Skip(n);
            ASSERT_EQ(skipped.Sample(), drawn.Sample()) << seed << " after " << n;
        }
    }
}

}  // namespace
