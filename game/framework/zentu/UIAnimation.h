#pragma once

#include <string>

#include "game/framework/detail/UIAnimationBase.h"

namespace engine {
class Text;
}  // namespace engine

namespace zentu {

/// The framework's tween component: the puzzle one's design plus a text cross-fade.
class UIAnimation final : public ui_animation_detail::UIAnimationT<UIAnimation> {
public:
    /// Fades the label out from its colour at full opacity, swaps in `text`, fades back to opaque,
    /// each half over duration / 2.
    static void SwapText(engine::Text* uiText, std::string text, float duration);
};

}  // namespace zentu
