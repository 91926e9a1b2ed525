#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"
#include "scenes/common/Caption.h"

namespace engine {
class Font;
class GameObject;
class Image;
class Localization;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace scenes {

/// Whether a panel takes the presses that reach it, or lets them through to what lies behind.
enum class Presses : bool { PassThrough = false, Taken = true };

/// A label: what it says, and how it is drawn in its rect.
struct LabelDef {
    LabelText text{};
    float size = 40.0f;
    engine::Color color = engine::Color::white();
    /// The rect's centre, from the parent's centre.
    engine::Vector2 position{};
    engine::Vector2 rectSize{};
    bool bold = false;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};

/// Small helpers that build UI objects the way a scene editor would lay them out.
class UiBuilder {
public:
    /// `localization` (may be null: captions stay in English) must outlive what is built.
    explicit UiBuilder(std::shared_ptr<const engine::Font> font, engine::Localization* localization = nullptr)
        : font_(std::move(font)), localization_(localization) {}

    /// A rect centred on its anchor point, at `position` from it.
    engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}) const;
    /// A rect stretched over its parent, inset by `inset` on every side.
    engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent,
                                   float inset = 0.0f) const;
    /// A flat or rounded panel on the object; a radius of half the edge makes a disc.
    engine::Image* Panel(engine::GameObject& go, engine::Color color, float radius = 0.0f,
                         Presses presses = Presses::PassThrough) const;
    /// A label filling a new rect under `parent`; a caption follows the current language.
    engine::Text* Label(const std::string& name, engine::Transform* parent, const LabelDef& def) const;
    /// A coin: a gold disc with a darker rim.
    engine::RectTransform* Coin(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                float edge, engine::Color gold, engine::Color rim) const;

    const std::shared_ptr<const engine::Font>& font() const { return font_; }
    engine::Localization* localization() const { return localization_; }

private:
    std::shared_ptr<const engine::Font> font_;
    engine::Localization* localization_ = nullptr;
};

}  // namespace scenes
