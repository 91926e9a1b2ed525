#include "engine/tween/TransformTweens.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

namespace engine {
namespace {

// Getter and setter over a weakly held transform: a destroyed one is never written, even before the
// manager notices that it is gone.
template <class V, class T, class Read, class Write>
TweenHandle ValueOf(T& transform, V to, float duration, Read read, Write write) {
    Ref<T> ref(&transform);
    auto getter = [ref, read] {
        T* t = ref.Get();
        return t ? read(*t) : V{};
    };
    auto setter = [ref, write](const V& v) {
        if (T* t = ref.Get()) write(*t, v);
    };
    return Tweens::Manager()
        .To<V>(std::move(getter), std::move(setter), to, duration)
        .SetTarget(TargetOf(transform));
}

template <class T, class Read, class Write>
TweenHandle PunchOf(T& transform, Vector3 punch, float duration, float vibrato, float elasticity, Read read,
                    Write write) {
    Ref<T> ref(&transform);
    auto getter = [ref, read] {
        T* t = ref.Get();
        return t ? read(*t) : Vector3{};
    };
    auto setter = [ref, write](const Vector3& v) {
        if (T* t = ref.Get()) write(*t, v);
    };
    return Tweens::Manager()
        .Punch<Vector3>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity)
        .SetTarget(TargetOf(transform));
}

}  // namespace

TweenHandle TweenMove(Transform& transform, Vector3 to, float duration) {
    return ValueOf<Vector3>(
        transform, to, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

TweenHandle TweenLocalMove(Transform& transform, Vector3 to, float duration) {
    return ValueOf<Vector3>(
        transform, to, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

TweenHandle TweenAnchorPos(RectTransform& transform, Vector2 to, float duration) {
    return ValueOf<Vector2>(
        transform, to, duration, [](RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); });
}

TweenHandle TweenScale(Transform& transform, Vector3 to, float duration) {
    return ValueOf<Vector3>(
        transform, to, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

TweenHandle TweenScale(Transform& transform, float to, float duration) {
    return TweenScale(transform, Vector3{to, to, to}, duration);
}

TweenHandle TweenRotate(Transform& transform, Vector3 eulerTo, float duration) {
    return ValueOf<Vector3>(
        transform, eulerTo, duration, [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}

TweenHandle TweenSize(RectTransform& transform, Vector2 to, float duration) {
    return ValueOf<Vector2>(
        transform, to, duration, [](RectTransform& t) { return t.sizeDelta(); },
        [](RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); });
}

TweenHandle TweenPunchScale(Transform& transform, Vector3 punch, float duration, float vibrato,
                            float elasticity) {
    return PunchOf(
        transform, punch, duration, vibrato, elasticity, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

TweenHandle TweenPunchPosition(Transform& transform, Vector3 punch, float duration, float vibrato,
                               float elasticity) {
    return PunchOf(
        transform, punch, duration, vibrato, elasticity, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

TweenHandle TweenAlongPath(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                           PathMode mode, int resolution) {
    Ref<Transform> ref(&transform);
    auto getter = [ref] {
        Transform* t = ref.Get();
        return t ? t->position() : Vector3{};
    };
    auto setter = [ref](const Vector3& v) {
        if (Transform* t = ref.Get()) t->SetPosition(v);
    };
    return Tweens::Manager()
        .Add(std::make_unique<PathTween>(std::move(getter), std::move(setter), std::move(points), duration,
                                         type, mode, resolution))
        .SetTarget(TargetOf(transform));
}

}  // namespace engine
