/*
 * Produces a repeatable number sequence from a seed by keeping a ring of 55 values and replacing
 * one per draw with a difference of two. The constructor fills and stirs the ring, Sample advances
 * it, and Next scales one sample to a range. Each draw changes the state, so equal results need
 * the same seed and the same number of earlier draws.
 */
#include "game/content/SubtractiveRandom.h"

#include <limits>

namespace Glyphor {

namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedBase = 161803398;
// The double nearest to 1/M, applied as a multiplication.
constexpr double kInverseModulus = 1.0 / 2147483647.0;
static_assert(kInverseModulus == 4.656612875245797e-10);

// Seeding and sampling wrap as 32-bit two's complement (large seeds drive the
// state negative); unsigned arithmetic gives that without signed overflow.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The smallest int32 has no positive counterpart and negating it would overflow, so it is
    // mapped to the largest. Seeds 5 and -5 give the same sequence.
    const int32_t magnitude =
        seed == std::numeric_limits<int32_t>::min() ? kModulus : (seed < 0 ? -seed : seed);
    int32_t mj = WrapSub(kSeedBase, magnitude);
    state[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the 54 steps hit slots 1 to 54 once each: 21, 42, 8, 29
        // and so on. Slot 55 already holds the seed value and slot 0 stays unused.
        const int ii = (21 * i) % 55;
        state[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) {
            mk = WrapAdd(mk, kModulus);
        }
        mj = state[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            state[i] = WrapSub(state[i], state[1 + (i + 30) % 55]);
            if (state[i] < 0) {
                state[i] = WrapAdd(state[i], kModulus);
            }
        }
    }
    next = 0;
    nextp = 21;
}

int32_t SubtractiveRandom::Sample() {
    // Both cursors run over 1 to 55 and stay 21 slots apart; the first draw uses slots 1 and 22.
    if (++next >= 56) {
        next = 1;
    }
    if (++nextp >= 56) {
        nextp = 1;
    }
    int32_t r = WrapSub(state[next], state[nextp]);
    // A sample equal to M would make the factor in Next reach 1 and let hi itself come out.
    if (r == kModulus) {
        --r;
    } else if (r < 0) {
        r = WrapAdd(r, kModulus);
    }
    state[next] = r;
    return r;
}

int32_t SubtractiveRandom::Next(int32_t lo, int32_t hi) {
    const double u = static_cast<double>(Sample()) * kInverseModulus;
    const double range = static_cast<double>(static_cast<int64_t>(hi) - static_cast<int64_t>(lo));
    return lo + static_cast<int32_t>(u * range);
}

}  // namespace Glyphor
