#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Glyphor {
class LeaderboardCellView;
class LeaderboardScrollerController;
class UISelfLocationSetter;
}  // namespace Glyphor

namespace scenes {

class MenuWidgets;

/// A board's list as the boards' popups show it: a masked, virtualised list of rows and the player
/// marker above it, which sticks to the list's top or bottom edge while the player's row is away.
struct BoardList {
    Glyphor::LeaderboardScrollerController* controller = nullptr;
    Glyphor::UISelfLocationSetter* marker = nullptr;
    engine::RectTransform* view = nullptr;

    /// Builds the list under `parent`, centred at `position`.
    static BoardList Build(const MenuWidgets& w, engine::Transform* parent, engine::Vector2 position,
                           engine::Vector2 size);
    /// One row view, `width` wide: place and medal, avatar, name, score and the place's reward.
    static Glyphor::LeaderboardCellView* Row(const MenuWidgets& w, engine::RectTransform& parent,
                                             float width);
};

}  // namespace scenes
