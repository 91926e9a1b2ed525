#include "engine/tween/PunchTween.h"

#include <cmath>
#include <numbers>

namespace engine {

float PunchWave(float p, float cycles, float elasticity) {
    // Easings that overshoot carry p past the ends; the formula stays continuous there.
    if (p == 0.0f || p == 1.0f) return 0.0f;
    float w = std::sin(2.0f * std::numbers::pi_v<float> * cycles * p) * (1.0f - p);
    if (w < 0.0f) w *= elasticity;
    return w;
}

}  // namespace engine
