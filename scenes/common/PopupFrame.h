#pragma once

#include <string>

#include "engine/core/Math.h"
#include "scenes/common/Caption.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace zentu {
class Popup;
}

namespace scenes {

class MenuWidgets;

/// The frame every popup of the game scene is built in: a full-screen object that dims what lies
/// behind and takes its presses, a white card that zooms in with a small overshoot, a title over an
/// accent bar, and a close cross.
struct PopupFrame {
    /// The popup's full-screen object `id` under `popups`, dimmed by the style's dim colour.
    static engine::RectTransform* Root(const MenuWidgets& w, engine::Transform* popups,
                                       const std::string& id);
    /// As Root, dimmed by `dim` (clear for a popup that draws its own backdrop).
    static engine::RectTransform* Root(const MenuWidgets& w, engine::Transform* popups, const std::string& id,
                                       engine::Color dim);
    /// The card under the popup's object, `y` above its centre; the popup's zoom animates it.
    static engine::RectTransform* Card(const MenuWidgets& w, zentu::Popup& popup, engine::Vector2 size,
                                       float y = 20.0f);
    /// The card's title at `y`, over a short accent bar in the first chapter colour; `accent`
    /// receives the bar (to be tinted) when asked.
    static engine::Text* Title(const MenuWidgets& w, engine::Transform* card, float y, const LabelText& text,
                               engine::Image** accent = nullptr);
    /// A close cross at the card's top right; hides the popup as cancelled.
    static engine::Button* CloseCross(const MenuWidgets& w, engine::RectTransform* card,
                                      const std::string& name, zentu::Popup& popup);
};

}  // namespace scenes
