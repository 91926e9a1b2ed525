#pragma once

#include <string>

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
    /// Holds one character, upper-cased by the language's own rules.
    engine::Ref<engine::Text> letterText;
    /// The level's letter it stands for, as the level text holds it: traced words are made of these.
    std::string letter;
    /// Shown behind a selected letter, tinted in the chapter colour.
    engine::Ref<engine::Image> selectedIndicator;
};

}  // namespace Glyphor
