/*
 * Draws uniform numbers from one seeded generator. The float range and the circle point are both
 * built on Value(), so every draw advances the same sequence, and the static Random functions use
 * the current context's source.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened so that the full int range cannot overflow.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // The distribution includes both bounds, hence span - 1: Range(3, 6) draws 0 to 2 and returns
    // 3 to 5.
    std::uniform_int_distribution<std::uint64_t> dist(0, span - 1);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(dist(engine_)));
}

float RandomSource::Value() {
    // 2^24 + 1 equally likely steps, so both 0 and 1 can come out exactly.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> dist(0, steps);
    return static_cast<float>(dist(engine_)) / static_cast<float>(steps);
}

float RandomSource::Range(float min, float max) {
    const float t = Value();
    // Returned directly because min + (max - min) can round to something other than max.
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the square but outside the circle are redrawn, which keeps the density even;
        // about 79% of draws (pi / 4) are accepted.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

void Random::InitState(std::uint32_t seed) {
    Engine::Current().random().Seed(seed);
}
int Random::Range(int min, int maxExclusive) {
    return Engine::Current().random().Range(min, maxExclusive);
}
float Random::Range(float min, float max) {
    return Engine::Current().random().Range(min, max);
}
float Random::value() {
    return Engine::Current().random().Value();
}
Vector2 Random::insideUnitCircle() {
    return Engine::Current().random().InsideUnitCircle();
}

}  // namespace engine
