#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Glyphor {

/// Knuth's subtractive pseudo-random generator in the exact form the board
/// generator needs: every level id depends on its sequence, so it is never
/// swapped for a library generator. Sampling is defined here so the search inlines it.
class SubtractiveRandom {
public:
    /// Seeds the state; any int32 seed is valid (the seed's magnitude is used).
    explicit SubtractiveRandom(int32_t seed);

    /// Next raw sample in 0 .. 2147483646 for every seed that occurs in practice.
    int32_t Sample() {
        if (++next >= 56) {
            next = 1;
        }
        if (++nextp >= 56) {
            nextp = 1;
        }
        // Wraps as 32-bit two's complement (large seeds drive the state negative).
        auto r = static_cast<int32_t>(static_cast<uint32_t>(state[static_cast<std::size_t>(next)]) -
                                      static_cast<uint32_t>(state[static_cast<std::size_t>(nextp)]));
        if (r == kModulus) {
            --r;
        }
        // A negative difference takes M once; without a branch, since its sign is a coin toss.
        r = static_cast<int32_t>(static_cast<uint32_t>(r) +
                                 (static_cast<uint32_t>(r >> 31) & static_cast<uint32_t>(kModulus)));
        state[static_cast<std::size_t>(next)] = r;
        return r;
    }
    /// Draws and drops count raw samples: what count calls of Next would do to the state.
    void Skip(int64_t count) {
        for (; count > 0; --count) {
            Sample();
        }
    }
    /// lo + truncated (sample * (1 / M) * (hi - lo)) in double precision, M = 2^31 - 1;
    /// draws exactly one raw sample, also when hi - lo is 0 or 1. Requires lo <= hi.
    int32_t Next(int32_t lo, int32_t hi) {
        // The double nearest to 1/M, applied as a multiplication.
        constexpr double kInverseModulus = 1.0 / 2147483647.0;
        static_assert(kInverseModulus == 4.656612875245797e-10);
        const double u = static_cast<double>(Sample()) * kInverseModulus;
        const double range = static_cast<double>(static_cast<int64_t>(hi) - static_cast<int64_t>(lo));
        return lo + static_cast<int32_t>(u * range);
    }

private:
    static constexpr int32_t kModulus = 2147483647;

    std::array<int32_t, 56> state{};
    int next = 0;
    int nextp = 21;
};

}  // namespace Glyphor
