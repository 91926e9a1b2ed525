#pragma once

#include <string>

#include "engine/core/Math.h"
#include "scenes/main/PlayScreenStyle.h"
#include "scenes/main/UiBuilder.h"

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

/// The menus' building blocks, drawn like the play screen's: shadowed round-cornered faces, white
/// cards and chapter-coloured accents.
class MenuWidgets {
public:
    MenuWidgets(const UiBuilder& ui, const PlayScreenStyle& style) : ui(ui), style(style) {}

    /// A shadowed pill with a label; `face` and `label` receive its parts when asked.
    engine::Button* Pill(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                         engine::Vector2 size, engine::Color color, const std::string& text, float fontSize,
                         engine::Image** face = nullptr, engine::Text** label = nullptr) const;
    /// A shadowed disc with a glyph.
    engine::Button* Round(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          float edge, engine::Color color, const std::string& glyph,
                          engine::Color glyphColor) const;
    /// A dimmed full-screen popup object with a white card: the popup component goes on the first,
    /// its zoom animates the second.
    engine::RectTransform* PopupCard(zentu::Popup& popup, engine::Vector2 size) const;
    /// A card's coloured ribbon with its title.
    engine::Text* Ribbon(engine::Transform* card, float y, const std::string& title) const;

    const UiBuilder& ui;
    const PlayScreenStyle& style;
};

}  // namespace scenes
