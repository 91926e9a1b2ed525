/*
 * Lends a prize object to the window and gives it back. ShowReward starts a routine that records
 * where the prize came from, moves it to the target, plays its animation and fades in the shine.
 * Hide may come at any point of that: it stops the routine, restores the recorded parent and pose,
 * and then reports to the caller and the onHide listeners. One prize is held at a time, in
 * rewardObject_.
 */
#include "game/daily/RewardWindow.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace Gizmoria {

namespace {
void PlayState(engine::Transform& prize, std::string_view state) {
    if (auto* animator = prize.gameObject()->GetComponent<engine::Animator>()) animator->Play(state);
}
}  // namespace

void RewardWindow::ShowReward(engine::Transform* rewardObject, std::function<void()> onComplete) {
    if (engine::Tasks::IsRunning(show_) || rewardObject == nullptr) return;
    onShown.Invoke();
    rewardObject_ = rewardObject;
    if (group) {
        group->SetAlpha(1.0f);
        group->blocksRaycasts = true;
    }
    // Stored until Hide, so the caller hears of the closing, not of the end of the animation.
    onComplete_ = std::move(onComplete);
    show_ = StartRoutine(ShowRoutine());
}

engine::Routine RewardWindow::ShowRoutine() {
    if (flares) flares->SetActive(false);
    engine::Transform* prize = rewardObject_.Get();
    if (prize == nullptr) co_return;
    initialRewardObjectParent_ = prize->parent();
    // Read before the change of parent, as a local scale belongs to the old parent; Hide writes it
    // back after returning the prize there.
    initialRewardScale_ = prize->localScale();
    prize->SetParent(transform(), true);
    if (rewardTargetPosition) prize->SetSiblingIndex(rewardTargetPosition->GetSiblingIndex() + 1);
    initialRewardPosition_ = prize->position();
    initialRewardRotation_ = prize->rotation();

    if (rewardTargetPosition) {
        float ratio = 0.0f;
        while (ratio < 1.0f) {
            // The share of the move done so far: 0.02 s frames add 0.04 each for a 0.5 s move. A
            // duration of zero or less finishes in one step, and the clamp below keeps a long last
            // frame from overshooting the target.
            ratio += moveDuration > 0.0f ? engine::Time::deltaTime() / moveDuration : 1.0f;
            const float t = std::clamp(ratio, 0.0f, 1.0f);
            // Either object may be destroyed during the wait for the next frame, and prize is a
            // plain pointer, so the references are tested before each use.
            if (!rewardObject_ || !rewardTargetPosition) co_return;
            prize->SetPosition(
                engine::Vector3::Lerp(initialRewardPosition_, rewardTargetPosition->position(), t));
            prize->SetLocalScale(
                engine::Vector3::Lerp(initialRewardScale_, rewardTargetPosition->localScale(), t));
            prize->SetRotation(
                engine::Quaternion::Slerp(initialRewardRotation_, rewardTargetPosition->rotation(), t));
            co_await engine::NextFrame{};
        }
    }
    onRewardAnimation.Invoke();
    if (rewardObject_) PlayState(*prize, "Get reward");
    co_await engine::WaitForSeconds{animationDuration};
    if (flares) flares->SetActive(true);
    co_await ChangeVisibility(shineGroup, shineGroupAppearDuration, true);
    show_ = {};
}

void RewardWindow::Hide() {
    // Stopped before the prize is put back; a routine still moving it would overwrite the restored
    // pose on the next frame.
    if (engine::Tasks::IsRunning(show_)) StopRoutine(show_);
    show_ = {};
    if (group) {
        group->SetAlpha(0.0f);
        group->blocksRaycasts = false;
    }
    if (shineGroup) {
        shineGroup->SetAlpha(0.0f);
        shineGroup->blocksRaycasts = false;
    }
    if (engine::Transform* prize = rewardObject_.Get()) {
        prize->SetParent(initialRewardObjectParent_.Get(), true);
        prize->SetPosition(initialRewardPosition_);
        prize->SetRotation(initialRewardRotation_);
        prize->SetLocalScale(initialRewardScale_);
        PlayState(*prize, "Idle");
    }
    // Cleared before the callback, so IsShowingReward() is already false there.
    rewardObject_ = nullptr;
    // The callback is taken first: it may start the next draw, which shows a new prize.
    std::function<void()> done = std::exchange(onComplete_, nullptr);
    if (done) done();
    // Sent on every call, also when no prize was held, and after the callback has run.
    onHide.Invoke();
}

engine::Routine RewardWindow::ChangeVisibility(engine::Ref<engine::CanvasGroup> fading, float duration,
                                               bool state) {
    if (!fading) co_return;
    fading->blocksRaycasts = state;
    float ratio = 0.0f;
    // A duration of zero or less skips the loop, and the last line sets the end value directly.
    // When hiding, alpha runs the other way: a ratio of 0.25 gives 0.75.
    while (duration > 0.0f && ratio < 1.0f) {
        ratio += engine::Time::deltaTime() / duration;
        if (!fading) co_return;
        const float r = std::clamp(ratio, 0.0f, 1.0f);
        fading->SetAlpha(state ? r : 1.0f - r);
        co_await engine::NextFrame{};
    }
    if (fading) fading->SetAlpha(state ? 1.0f : 0.0f);
}

}  // namespace Gizmoria
