#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Rigidbody2D;

/// A ball of the demo's glass as the drawing side sees it (world units, degrees).
struct DemoBall {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
    float angle = 0.0f;
    int colorIndex = 0;
};

/// The physical half of the backend demo: a glass of balls in the context's physics world.
/// Plain numbers only cross this boundary, so the drawing side needs no transform types.
class DemoWorld {
public:
    /// Makes the glass (x0, y0, width, height in canvas units) and `balls` balls above it.
    void Build(float x0, float y0, float width, float height, int balls, std::uint32_t seed);
    /// Throws every ball upwards (a shake).
    void Shake(std::uint32_t seed);
    std::vector<DemoBall> Balls() const;

private:
    std::vector<Ref<Rigidbody2D>> balls_;
    std::vector<float> radii_;
};

}  // namespace engine
