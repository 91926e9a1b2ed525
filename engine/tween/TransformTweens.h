#pragma once

#include "engine/core/Math.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace engine {

class RectTransform;
class Transform;

// Tweens of transforms on the current context's tween manager. Each reads its start when it starts,
// is targeted at the transform (so `Tweens::Kill(transform)` stops it) and ends when the transform is
// destroyed.

/// World position.
TweenHandle TweenMove(Transform& transform, Vector3 to, float duration);
/// Position relative to the parent.
TweenHandle TweenLocalMove(Transform& transform, Vector3 to, float duration);
/// Anchored position of a UI rectangle.
TweenHandle TweenAnchorPos(RectTransform& transform, Vector2 to, float duration);
/// Local scale.
TweenHandle TweenScale(Transform& transform, Vector3 to, float duration);
/// Local scale, the same on every axis.
TweenHandle TweenScale(Transform& transform, float to, float duration);
/// Local Euler angles in degrees, each axis blended on its own from the current angles (0..360), so
/// values past 360 spin.
TweenHandle TweenRotate(Transform& transform, Vector3 eulerTo, float duration);
/// Size delta of a UI rectangle.
TweenHandle TweenSize(RectTransform& transform, Vector2 to, float duration);
/// Punches the local scale by `punch` and settles back to the scale it had.
TweenHandle TweenPunchScale(Transform& transform, Vector3 punch, float duration, float vibrato = 10.0f,
                            float elasticity = 1.0f);
/// Punches the local position by `punch` and settles back to where it was.
TweenHandle TweenPunchPosition(Transform& transform, Vector3 punch, float duration, float vibrato = 10.0f,
                               float elasticity = 1.0f);
/// Moves the world position from where it is through `points` (world positions).
TweenHandle TweenAlongPath(Transform& transform, std::vector<Vector3> points, float duration,
                           PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D,
                           int resolution = 10);

}  // namespace engine
