#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <vector>

namespace engine {

/// How a path runs between its points.
enum class PathType {
    /// Straight segments.
    Linear,
    /// A smooth curve through every point (uniform Catmull-Rom; the end points are doubled).
    CatmullRom,
};

/// A path through points, measured along its length so that a tween moves along it at even speed.
class TweenPath {
public:
    /// Repeated neighbouring points are dropped. `resolution`: samples per segment used to measure a
    /// curved path (at least 1).
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::vector<Vector3>& Points() const { return points_; }
    /// The point at `fraction` (0..1, clamped) of the path's length; the first point for an empty or
    /// zero-length path.
    Vector3 Evaluate(float fraction) const;

private:
    Vector3 OnSegment(std::size_t segment, float s) const;

    std::vector<Vector3> points_;
    PathType type_;
    int resolution_;
    // Cumulative length at each sample: sample k lies on segment k / resolution_ at s = (k % resolution_) /
    // resolution_.
    std::vector<float> lengths_;
};

}  // namespace engine
