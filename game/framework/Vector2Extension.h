#pragma once

#include "engine/core/Math.h"

/// 2D vector helpers of the puzzle views.
class Vector2Extension {
public:
    Vector2Extension() = delete;

    /// v turned counter-clockwise by `degrees`.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
};
