/*
 * Builds the views' single-property tweens from two helpers: Run starts from the property's
 * current value, RunFrom from a given one. Both start out with linear easing and return the
 * handle, so a caller can chain its own easing, for example from EaseOf.
 */
#include "game/puzzle/ViewTweens.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Glyphor {

namespace {

// The read and write callbacks are the only part that differs between properties. V sets the
// interpolated type, such as float for a position or Color for a graphic.
template <class T, class V, class Read, class Write>
engine::TweenHandle Run(T& target, V to, float duration, Read read, Write write) {
    // The lambdas outlive this call, so they hold a Ref instead of the reference passed in. Once
    // the component is gone the getter yields a default value and the setter does nothing.
    engine::Ref<T> ref(&target);
    auto handle = engine::Tweens::Manager().To<V>(
        [ref, read] {
            T* t = ref.Get();
            return t ? read(*t) : V{};
        },
        [ref, write](const V& v) {
            if (T* t = ref.Get()) write(*t, v);
        },
        to, duration);
    // Tagging the tween with its component is what lets a kill on that component find it.
    handle.SetTarget(engine::TargetOf(target)).SetEase(engine::Ease::Linear);
    return handle;
}

// Needs no getter because both ends are given, so the result does not depend on what the component
// shows at the start.
template <class T, class V, class Write>
engine::TweenHandle RunFrom(T& target, V from, V to, float duration, Write write) {
    engine::Ref<T> ref(&target);
    auto handle = engine::Tweens::Manager().FromTo<V>(
        [ref, write](const V& v) {
            if (T* t = ref.Get()) write(*t, v);
        },
        from, to, duration);
    handle.SetTarget(engine::TargetOf(target)).SetEase(engine::Ease::Linear);
    return handle;
}

}  // namespace

engine::Ease EaseOf(TweenStyle style) {
    switch (style) {
        case TweenStyle::EaseIn: return engine::Ease::InCubic;
        case TweenStyle::EaseOut: return engine::Ease::OutCubic;
        case TweenStyle::Linear: break;
    }
    // Reached by Linear and by any value outside the enum.
    return engine::Ease::Linear;
}

engine::TweenHandle TweenAnchoredX(engine::RectTransform& rt, float to, float duration) {
    // The setter rereads y on each update and changes only x, so an X and a Y tween can run on the
    // same rect without undoing each other.
    return Run(rt, to, duration, [](engine::RectTransform& r) { return r.anchoredPosition().x; },
               [](engine::RectTransform& r, float v) { r.SetAnchoredPosition({v, r.anchoredPosition().y}); });
}

engine::TweenHandle TweenAnchoredY(engine::RectTransform& rt, float to, float duration) {
    return Run(rt, to, duration, [](engine::RectTransform& r) { return r.anchoredPosition().y; },
               [](engine::RectTransform& r, float v) { r.SetAnchoredPosition({r.anchoredPosition().x, v}); });
}

engine::TweenHandle TweenScaleX(engine::Transform& t, float from, float to, float duration) {
    return RunFrom(t, from, to, duration, [](engine::Transform& tr, float v) {
        // The current scale is read each time for the same reason: y and z keep whatever another
        // tween has given them.
        engine::Vector3 s = tr.localScale();
        tr.SetLocalScale({v, s.y, s.z});
    });
}

engine::TweenHandle TweenScaleY(engine::Transform& t, float from, float to, float duration) {
    return RunFrom(t, from, to, duration, [](engine::Transform& tr, float v) {
        engine::Vector3 s = tr.localScale();
        tr.SetLocalScale({s.x, v, s.z});
    });
}

engine::TweenHandle TweenGraphicColor(engine::Graphic& g, engine::Color to, float duration) {
    return Run(g, to, duration, [](engine::Graphic& gr) { return gr.GetColor(); },
               [](engine::Graphic& gr, const engine::Color& c) { gr.SetColor(c); });
}

engine::TweenHandle TweenGraphicColor(engine::Graphic& g, engine::Color from, engine::Color to, float duration) {
    return RunFrom(g, from, to, duration, [](engine::Graphic& gr, const engine::Color& c) { gr.SetColor(c); });
}

engine::TweenHandle TweenGroupAlpha(engine::CanvasGroup& group, float to, float duration) {
    return Run(group, to, duration, [](engine::CanvasGroup& cg) { return cg.GetAlpha(); },
               [](engine::CanvasGroup& cg, float a) { cg.SetAlpha(a); });
}

}  // namespace Glyphor
