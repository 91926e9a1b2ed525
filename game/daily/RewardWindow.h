#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace Gizmoria {

/// The window that brings a drawn prize forward: it moves the prize to its target, plays the
/// prize's reward animation, fades a shine in behind it and switches the flares on, until closed.
class RewardWindow : public engine::Behaviour {
public:
    engine::UiEvent<> onShown;
    engine::UiEvent<> onHide;
    engine::UiEvent<> onRewardAnimation;
    /// Where the prize goes (position, rotation, scale).
    engine::Ref<engine::Transform> rewardTargetPosition;
    float moveDuration = 0.5f;
    float animationDuration = 0.25f;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::CanvasGroup> shineGroup;
    float shineGroupAppearDuration = 0.5f;
    engine::Ref<engine::GameObject> flares;

    /// Shows the prize; nothing while a show runs. `onComplete` runs when the window hides.
    void ShowReward(engine::Transform* rewardObject, std::function<void()> onComplete);
    /// Closes the window and puts the prize back where it came from; bound to the close control.
    void Hide();
    /// A fade of the group over `duration` seconds; blocks input exactly when `state`.
    engine::Routine ChangeVisibility(engine::Ref<engine::CanvasGroup> fading, float duration, bool state);
    bool IsShowingReward() const { return rewardObject_.Get() != nullptr; }

private:
    engine::Routine ShowRoutine();

    engine::Ref<engine::Transform> rewardObject_;
    engine::RoutineHandle show_;
    engine::Ref<engine::Transform> initialRewardObjectParent_;
    engine::Vector3 initialRewardPosition_;
    engine::Quaternion initialRewardRotation_;
    engine::Vector3 initialRewardScale_ = engine::Vector3::one();
    std::function<void()> onComplete_;
};

}  // namespace Gizmoria
