#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// Axis-aligned rectangle by its edges, y up (screen pixels or a rect's local units).
struct UiRect {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;

    static UiRect FromPosSize(float x, float y, float width, float height) {
        return {x, y, x + width, y + height};
    }
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
    Vector2 Center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    Vector2 Min() const { return {xMin, yMin}; }
    Vector2 Size() const { return {Width(), Height()}; }
    /// Edges included, so a point on a shared border hits both neighbours.
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool Empty() const { return xMax <= xMin || yMax <= yMin; }
    /// The overlap; an empty rect (zero size at the nearest edge) when the two do not meet.
    UiRect Intersect(const UiRect& o) const {
        UiRect r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
        r.xMax = std::max(r.xMax, r.xMin);
        r.yMax = std::max(r.yMax, r.yMin);
        return r;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
