#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "scenes/common/UiBuilder.h"
#include "scenes/eco/EcoStyle.h"

namespace engine {
class InputField;
class Transform;
}  // namespace engine

class UIBottleComponent;

namespace scenes {

/// The eco event's building blocks: glass bottles whose liquid rises with their fill, the board
/// item of each bottle, and text fields.
struct EcoWidgets {
    /// A bottle of `size` (body and neck) holding `color`; its component drives the liquid.
    static UIBottleComponent* Bottle(const UiBuilder& ui, const EcoStyle& eco, const std::string& name,
                                     engine::Transform* parent, engine::Vector2 position,
                                     engine::Vector2 size, engine::Color color);
    /// The small bottle that rides on a board cell while the event runs.
    static engine::Prefab BoardItem(const UiBuilder& ui, const EcoStyle& eco, int bottle);
    /// A one-line text field with a placeholder.
    static engine::InputField* Field(const UiBuilder& ui, const std::string& name, engine::Transform* parent,
                                     engine::Vector2 position, engine::Vector2 size,
                                     const std::string& placeholder, engine::Color ink);
};

}  // namespace scenes
