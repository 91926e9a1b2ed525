#pragma once

#include "game/framework/detail/UIAnimationBase.h"

namespace Glyphor {

/// The puzzle views' tween component: one property of its object per component, reused per type by
/// the static factories (`UIAnimation::PositionX(rt, to, 0.3f)->Play()`).
class UIAnimation final : public ui_animation_detail::UIAnimationT<UIAnimation> {};

}  // namespace Glyphor
