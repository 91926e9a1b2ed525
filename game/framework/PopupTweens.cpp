/*
 * Builds the float tweens for popup alpha and scale: both FromTo forms share Make and differ only
 * in easing, and Popup then passes the handle to DrawStart to apply the start value.
 */
#include "game/framework/PopupTweens.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace zentu::transition {

namespace {

engine::TweenHandle Make(engine::Object& target, std::function<void(float)> set, float from, float to,
                         float duration) {
    // The setter may hold raw pointers or references to the target, so it is skipped once this
    // reference reads null.
    engine::Ref<engine::Object> ref(&target);
    auto setter = [ref, set = std::move(set)](const float& v) {
        if (ref.Get() != nullptr) set(v);
    };
    return engine::Tweens::Manager()
        .FromTo<float>(std::move(setter), from, to, duration)
        .SetTarget(engine::TargetOf(target));
}

}  // namespace

engine::TweenHandle FromTo(engine::Object& target, std::function<void(float)> set, float from, float to,
                           float duration, engine::Ease ease) {
    engine::TweenHandle tween = Make(target, std::move(set), from, to, duration);
    tween.SetEase(ease);
    return tween;
}

engine::TweenHandle FromTo(engine::Object& target, std::function<void(float)> set, float from, float to,
                           float duration, const engine::AnimationCurve& curve) {
    engine::TweenHandle tween = Make(target, std::move(set), from, to, duration);
    tween.SetEase(curve);
    return tween;
}

void DrawStart(engine::TweenHandle& tween) {
    // A handle without a tween gives null and is skipped; otherwise seeking to 0 applies the start
    // value without waiting for an update.
    if (engine::Tween* t = tween.Get()) t->Seek(0.0f);
}

}  // namespace zentu::transition
