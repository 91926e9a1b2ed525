/*
 * Turns a 2D vector with the rotation matrix: (1, 0) at 90 degrees gives about (0, 1).
 */
#include "game/framework/Vector2Extension.h"

#include <cmath>

engine::Vector2 Vector2Extension::Rotate(engine::Vector2 v, float degrees) {
    const float r = degrees * 0.017453292f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
