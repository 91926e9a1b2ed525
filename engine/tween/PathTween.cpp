/*
 * Moves a position along a path that Startup builds from the current position and the given
 * points, and that Render samples by eased cycle progress.
 */
#include "engine/tween/PathTween.h"

#include <utility>

namespace engine {

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> points, float duration, PathType type,
                     PathMode mode, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      type_(type),
      mode_(mode),
      resolution_(resolution) {
    SetDuration(duration);
}

void PathTween::Startup() {
    const Vector3 start = getter_ ? getter_() : (points_.empty() ? Vector3{} : points_.front());
    std::vector<Vector3> points;
    points.reserve(points_.size() + 1);
    points.push_back(start);
    for (Vector3 p : points_) {
        // Flattens the points onto the starting z, so the path itself has no depth to follow.
        if (mode_ == PathMode::Plane2D) p.z = start.z;
        points.push_back(p);
    }
    path_.emplace(std::move(points), type_, resolution_);
}

void PathTween::Render(int loop, float localTime) {
    if (!path_) return;
    // An ease that overshoots passes the path a progress outside 0..1.
    setter_(path_->Evaluate(EaseProgress(CycleProgress(loop, localTime))));
}

}  // namespace engine
