#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Font;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace scenes {

/// Small helpers that build UI objects the way a scene editor would lay them out.
class UiBuilder {
public:
    explicit UiBuilder(std::shared_ptr<const engine::Font> font) : font_(std::move(font)) {}

    /// A rect centred on its anchor point, at `position` from it.
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}) const;
    /// A rect stretched over its parent, inset by `inset` on every side.
    engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent,
                                   float inset = 0.0f) const;
    /// A flat or rounded panel on the object; a radius of half the edge makes a disc.
    engine::Image* Panel(engine::GameObject& go, engine::Color color, float radius = 0.0f,
                         bool raycastTarget = false) const;
    /// A label filling a new rect under `parent`.
    engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                        float size, engine::Color color, engine::Vector2 position, engine::Vector2 rectSize,
                        bool bold = false,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) const;
    /// A popup's title: large ink letters over a short accent bar, unlike the filled buttons below
    /// it. `accent` receives the bar (to be tinted) when asked.
    engine::Text* Title(const std::string& name, engine::Transform* parent, float y, const std::string& text,
                        engine::Color ink, engine::Color accentColor, engine::Image** accent = nullptr) const;
    /// A coin: a gold disc with a darker rim.
    engine::RectTransform* Coin(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                float edge, engine::Color gold, engine::Color rim) const;

    const std::shared_ptr<const engine::Font>& font() const { return font_; }

private:
    std::shared_ptr<const engine::Font> font_;
};

}  // namespace scenes
