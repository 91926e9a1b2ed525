#pragma once

#include "engine/core/Ref.h"
#include "game/framework/detail/UIComponentBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Glyphor {

/// One letter of the wheel: its character and the indicator shown behind it while selected.
class LetterUI : public UIComponentBase {
public:
    /// Holds one character.
    engine::Ref<engine::Text> letterText;
    /// Shown behind a selected letter, tinted in the chapter colour.
    engine::Ref<engine::Image> selectedIndicator;
};

}  // namespace Glyphor
