#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/puzzle/GameplayEvents.h"

namespace engine {
class Transform;
}  // namespace engine

/// The tutorial hand: grows in at the first point, then traces the path, over and over.
class UIDoPath : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _moveTarget;
    /// World positions.
    std::vector<engine::Vector3> path;

    void DoPath(std::vector<engine::Vector3> p);
    /// Starts the loop with the stored path.
    void DoPath();
};

/// Raises `OnEventTriggered` for each gameplay event of its kind.
class UIGameEventListener : public engine::Behaviour {
public:
    Glyphor::GameplayEvents _event = Glyphor::GameplayEvents::WORD_FOUND;
    engine::UiEvent<> OnEventTriggered;

protected:
    void Start() override;

private:
    void OnGameplayAction(Glyphor::GameplayEvents e, const std::any& args);
};
