#pragma once

#include <array>
#include <cstdint>

namespace Glyphor {

/// Knuth's subtractive pseudo-random generator in the exact form the board
/// generator needs: every level id depends on its sequence, so it is never
/// swapped for a library generator.
class SubtractiveRandom {
public:
    /// Seeds the state; any int32 seed is valid (the seed's magnitude is used).
    explicit SubtractiveRandom(int32_t seed);

    /// Next raw sample in 0 .. 2147483646 for every seed that occurs in practice.
    int32_t Sample();
    /// lo + truncated (sample * (1 / M) * (hi - lo)) in double precision, M = 2^31 - 1;
    /// draws exactly one raw sample, also when hi - lo is 0 or 1. Requires lo <= hi.
    int32_t Next(int32_t lo, int32_t hi);

private:
    std::array<int32_t, 56> state{};
    int next = 0;
    int nextp = 21;
};

}  // namespace Glyphor
