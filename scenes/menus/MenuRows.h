#pragma once

#include "engine/core/Prefab.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/UiBuilder.h"

namespace engine {
class Localization;
}

namespace scenes {

/// The row templates of the chapter and level lists.
struct MenuRows {
    /// Width of a chapter row and its landmark rows.
    static constexpr float ListWidth = 960.0f;
    static constexpr float LandmarkHeight = 150.0f;
    /// Edge of a level row, three to a line.
    static constexpr float LevelEdge = 290.0f;
    /// Id of the tweens that mark the next level to play.
    static constexpr const char* CurrentLevelAnimationId = "current_level";

    /// A chapter: its coloured title and the landmark rows under it.
    static engine::Prefab Pack(const UiBuilder& ui, const PlayScreenStyle& style,
                               engine::Localization* localization);
    /// A landmark: its name, level range and a play, lock or done badge.
    static engine::Prefab Landmark(const UiBuilder& ui, const PlayScreenStyle& style,
                                   engine::Localization* localization);
    /// A level: its number, its letters on a circle and a lock.
    static engine::Prefab Level(const UiBuilder& ui, const PlayScreenStyle& style,
                                engine::Localization* localization);
};

}  // namespace scenes
