/*
 * Expands one seed into the 55-entry table that Sample then steps through; the order of these
 * steps fixes the whole sequence.
 */
#include "game/content/SubtractiveRandom.h"

#include <limits>

namespace Glyphor {

namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedBase = 161803398;
// Seeding wraps as 32-bit two's complement (large seeds drive the
// state negative); unsigned arithmetic gives that without signed overflow.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // Negating the smallest int32 would overflow, so it is mapped to the maximum. Seeds 7 and -7
    // give the same sequence.
    const int32_t magnitude =
        seed == std::numeric_limits<int32_t>::min() ? kModulus : (seed < 0 ? -seed : seed);
    int32_t mj = WrapSub(kSeedBase, magnitude);
    state[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so ii visits each slot from 1 to 54 once: 21, 42, 8 and so
        // on. Slot 55 is set above.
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

}  // namespace Glyphor
