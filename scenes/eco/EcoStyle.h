#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace scenes {

/// The eco event's look: one colour per bottle (Water, Wind, Fire, Earth, Love) and the glass.
struct EcoStyle {
    std::vector<engine::Color> bottleColors = {
        {0.20f, 0.62f, 0.98f, 1.0f},  // water
        {0.42f, 0.86f, 0.80f, 1.0f},  // wind
        {0.98f, 0.45f, 0.18f, 1.0f},  // fire
        {0.56f, 0.74f, 0.24f, 1.0f},  // earth
        {0.96f, 0.36f, 0.62f, 1.0f},  // love
    };
    engine::Color glass{0.80f, 0.90f, 1.0f, 0.30f};
    engine::Color glassRim{1.0f, 1.0f, 1.0f, 0.85f};
    engine::Color card{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color sea{0.06f, 0.30f, 0.42f, 1.0f};
    /// Seconds a certificate request may go unanswered.
    float requestTimeout = 20.0f;
};

}  // namespace scenes
