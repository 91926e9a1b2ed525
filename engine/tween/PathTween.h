#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Which coordinates a path tween moves.
enum class PathMode {
    Full3D,
    /// x and y only; z stays where it was when the tween started.
    Plane2D,
};

/// Moves a position along a path that starts where the position is when the tween starts and runs
/// through the given points, at even speed along its length (before easing).
class PathTween : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    PathTween(Getter getter, Setter setter, std::vector<Vector3> points, float duration, PathType type,
              PathMode mode = PathMode::Full3D, int resolution = 10);

    /// The path, once the tween has started.
    const TweenPath* Path() const { return path_ ? &*path_ : nullptr; }

protected:
    void Startup() override;
    void Render(int loop, float localTime) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vector3> points_;
    PathType type_;
    PathMode mode_;
    int resolution_;
    std::optional<TweenPath> path_;
};

}  // namespace engine
