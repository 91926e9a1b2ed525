#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {
class Object;
}

namespace zentu::transition {

/// A tween of one float from `from` to `to` over `duration` seconds of game time, targeted at
/// `target` (it ends when the target is destroyed) and drawn at its start value at once, so the first
/// frame already shows `from`. `set` is only called while the target lives.
engine::TweenHandle FromTo(engine::Object& target, std::function<void(float)> set, float from, float to,
                           float duration, engine::Ease ease);

/// The same with an easing curve over progress 0..1.
engine::TweenHandle FromTo(engine::Object& target, std::function<void(float)> set, float from, float to,
                           float duration, const engine::AnimationCurve& curve);

/// Draws a new tween at its start value now.
void DrawStart(engine::TweenHandle& tween);

}  // namespace zentu::transition
