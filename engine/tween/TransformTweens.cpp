/*
 * Builds tweens for the properties of a transform by pairing a function that reads the property
 * with one that writes it. Plain moves, scales, rotations and sizes go through
 * detail::TweenComponentValue. Punches and paths wrap their functions in weak accessors
 * themselves, add the tween to the current manager and set the transform as its target. Nothing is
 * kept here; the returned handle refers to the tween.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WeakAccess.h"

#include <memory>
#include <utility>

namespace engine {
namespace {

// Shared by the two punches, which differ only in the property they read and write. PunchTween
// turns vibrato into a count by multiplying it with the duration: 10 over 0.3 s gives 3
// oscillations, and anything below 1 is raised to 1.
template <class T, class Read, class Write>
TweenHandle PunchOf(T& transform, Vector3 punch, float duration, float vibrato, float elasticity, Read read,
                    Write write) {
    return Tweens::Manager()
        .Punch<Vector3>(detail::WeakGetter<Vector3>(transform, std::move(read)),
                        detail::WeakSetter<Vector3>(transform, std::move(write)), punch, duration, vibrato,
                        elasticity)
        .SetTarget(TargetOf(transform));
}

}  // namespace

// Writes the world position, so the target does not shift when a parent moves during the tween;
// TweenLocalMove is the one that follows the parent.
TweenHandle TweenMove(Transform& transform, Vector3 to, float duration) {
    return detail::TweenComponentValue<Vector3>(
        transform, to, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

TweenHandle TweenLocalMove(Transform& transform, Vector3 to, float duration) {
    return detail::TweenComponentValue<Vector3>(
        transform, to, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

TweenHandle TweenAnchorPos(RectTransform& transform, Vector2 to, float duration) {
    return detail::TweenComponentValue<Vector2>(
        transform, to, duration, [](RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); });
}

TweenHandle TweenScale(Transform& transform, Vector3 to, float duration) {
    return detail::TweenComponentValue<Vector3>(
        transform, to, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

TweenHandle TweenScale(Transform& transform, float to, float duration) {
    return TweenScale(transform, Vector3{to, to, to}, duration);
}

// Blends plain numbers, not the shortest turn. From 350 to 10 an axis runs back through 340
// degrees; passing 370 instead turns it 20 degrees forward.
TweenHandle TweenRotate(Transform& transform, Vector3 eulerTo, float duration) {
    return detail::TweenComponentValue<Vector3>(
        transform, eulerTo, duration, [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}

TweenHandle TweenSize(RectTransform& transform, Vector2 to, float duration) {
    return detail::TweenComponentValue<Vector2>(
        transform, to, duration, [](RectTransform& t) { return t.sizeDelta(); },
        [](RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); });
}

// The punch is added to the current scale: a scale of 1 with a punch of 0.2 swings around 1 and
// stays below 1.2. An elasticity of 0 removes the swings below the resting scale.
TweenHandle TweenPunchScale(Transform& transform, Vector3 punch, float duration, float vibrato,
                            float elasticity) {
    return PunchOf(
        transform, punch, duration, vibrato, elasticity, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

// Works on the local position, so a parent can move during the punch without being overridden. The
// rest position is read once at the start, and other writes to the local position are overwritten
// while the punch runs.
TweenHandle TweenPunchPosition(Transform& transform, Vector3 punch, float duration, float vibrato,
                               float elasticity) {
    return PunchOf(
        transform, punch, duration, vibrato, elasticity, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

TweenHandle TweenAlongPath(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                           PathMode mode, int resolution) {
    // Reads and writes the same world position, which must match the space of `points` because the
    // value read becomes the first point of the path.
    auto getter = detail::WeakGetter<Vector3>(transform, [](Transform& t) { return t.position(); });
    auto setter =
        detail::WeakSetter<Vector3>(transform, [](Transform& t, const Vector3& v) { t.SetPosition(v); });
    // Built directly because the path needs its points, type, mode and resolution besides the two
    // accessors. The target is set last, on the handle that Add returns.
    return Tweens::Manager()
        .Add(std::make_unique<PathTween>(std::move(getter), std::move(setter), std::move(points), duration,
                                         type, mode, resolution))
        .SetTarget(TargetOf(transform));
}

}  // namespace engine
