#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

namespace Glyphor {

// One-property tweens of the puzzle's views on the engine's tween library. Each is targeted at the
// component it moves, so it ends with that component and `engine::Tweens::Kill` on it stops it.

/// The easing of the views' tween styles: linear, cubic in, cubic out.
enum class TweenStyle { Linear, EaseIn, EaseOut };
engine::Ease EaseOf(TweenStyle style);

engine::TweenHandle TweenAnchoredX(engine::RectTransform& rt, float to, float duration);
engine::TweenHandle TweenAnchoredY(engine::RectTransform& rt, float to, float duration);
engine::TweenHandle TweenScaleX(engine::Transform& t, float from, float to, float duration);
engine::TweenHandle TweenScaleY(engine::Transform& t, float from, float to, float duration);
/// Colour from what the graphic shows when the tween starts.
engine::TweenHandle TweenGraphicColor(engine::Graphic& g, engine::Color to, float duration);
engine::TweenHandle TweenGraphicColor(engine::Graphic& g, engine::Color from, engine::Color to, float duration);
engine::TweenHandle TweenGroupAlpha(engine::CanvasGroup& group, float to, float duration);

}  // namespace Glyphor
