#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/framework/UIDoPath.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Transform;
}  // namespace engine

namespace scenes {

struct PlayScreenStyle;
class UiBuilder;

/// The hand that shows a new player how to trace: a fingertip that runs over the wheel's letters.
class TutorialHand : public UIDoPath, public Glyphor::ITutorialHand {
public:
    /// The hand over the play screen, hidden until the game shows it; it never takes a press.
    static TutorialHand* Build(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen);

    void SetActive(bool active) override;
    void DoPath(const std::vector<engine::Vector3>& path) override;
};

}  // namespace scenes
