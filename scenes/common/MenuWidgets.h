#pragma once

#include <string>

#include "engine/core/Math.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/UiBuilder.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace scenes {

/// A pill button: where it sits, its face colour and its label.
struct PillDef {
    engine::Vector2 position{};
    engine::Vector2 size{};
    engine::Color color{};
    LabelText text{};
    float fontSize = 48.0f;
};

/// A round button: where it sits, its face and the glyph on it.
struct RoundDef {
    engine::Vector2 position{};
    float edge = 100.0f;
    engine::Color color{};
    std::string glyph{};
    engine::Color glyphColor{};
};

/// The menus' building blocks, drawn like the play screen's: shadowed round-cornered faces, white
/// cards and chapter-coloured accents.
class MenuWidgets {
public:
    MenuWidgets(const UiBuilder& ui, const PlayScreenStyle& style) : ui(ui), style(style) {}

    /// A shadowed pill with a label; `face` and `label` receive its parts when asked.
    engine::Button* Pill(const std::string& name, engine::Transform* parent, const PillDef& def,
                         engine::Image** face = nullptr, engine::Text** label = nullptr) const;
    /// A shadowed disc with a glyph.
    engine::Button* Round(const std::string& name, engine::Transform* parent, const RoundDef& def) const;

    const UiBuilder& ui;
    const PlayScreenStyle& style;
};

}  // namespace scenes
