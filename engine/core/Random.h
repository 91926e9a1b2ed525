#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

/// A seedable source of uniform random numbers. Each engine context owns one; reach it through Random.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    /// Uniform float in [min, max], both ends included (min and max may come in either order).
    float Range(float min, float max);
    /// Uniform float in [0, 1], both ends included.
    float Value();
    /// Uniform point inside the circle of radius 1.
    Vector2 InsideUnitCircle();

private:
    std::mt19937 engine_;
};

/// The current context's random source.
class Random {
public:
    /// Reseeds the current context's source; the same seed gives the same sequence.
    static void InitState(std::uint32_t seed);
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float value();
    static Vector2 insideUnitCircle();
};

}  // namespace engine
