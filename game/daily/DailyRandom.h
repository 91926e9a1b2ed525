#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace Glyphor {

/// The random draws of the daily challenge, the reward machine and its effects: the engine's
/// random source, unless a test has scripted them for the current engine context.
class DailyRandom {
public:
    /// Replacements for the current context; an empty function keeps the engine's draw.
    struct Script {
        std::function<int(int, int)> rangeInt;
        std::function<float(float, float)> rangeFloat;
        std::function<engine::Vector2()> insideUnitCircle;
    };

    /// Uniform integer in [min, maxExclusive).
    static int Range(int min, int maxExclusive);
    /// Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    /// Uniform point inside the unit circle.
    static engine::Vector2 insideUnitCircle();
    /// Scripts the current context's draws (tests); `Script{}` goes back to the engine's.
    static void SetScript(Script script);
};

}  // namespace Glyphor
