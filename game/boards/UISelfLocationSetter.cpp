/*
 * Keeps a marker for the player's row in line with the board while the list scrolls. While
 * canUpdate is set, each LateUpdate looks up the target row's view and moves the mover to it, held
 * between two limit transforms; a row without a view sends it to ClampMover. Showing and hiding
 * only change the alpha, so the marker goes on following while hidden. MoveToIndex writes the same
 * position through a tween, so canUpdate matters to it too.
 */
#include "game/boards/UISelfLocationSetter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boards/LeaderboardCellView.h"
#include "game/boards/LeaderboardScrollerController.h"
#include "game/framework/TimeScaleController.h"

namespace Glyphor {

void UISelfLocationSetter::LateUpdate() {
    if (canUpdate) Place();
}

void UISelfLocationSetter::Place() {
    if (!leaderboardScrollerController) return;
    // Only a positive target names a row by index; 0 and below follow the player's own row.
    engine::Transform* target = DataIndexTarget <= 0
                                    ? leaderboardScrollerController->GetSelfLocation()
                                    : leaderboardScrollerController->GetLocationOfdataIndex(DataIndexTarget);
    if (target != nullptr) {
        UpdateLocation(target->position());
    } else {
        ClampMover();
    }
}

void UISelfLocationSetter::UpdateLocation(engine::Vector3 boardPos) {
    if (!mover || !upperLimmit || !lowerLimmit) return;
    const float low = lowerLimmit->position().y;
    const float high = upperLimmit->position().y;
    // Sorting the two limits first lets them be placed either way round, as std::clamp needs its
    // lower bound first. With limits at 100 and 700, a row at 820 puts the marker at 700. Only y
    // is held back.
    const engine::Vector3 goal{boardPos.x, std::clamp(boardPos.y, std::min(low, high), std::max(low, high)),
                               boardPos.z};
    if (interpolate <= 0.0f) {
        mover->SetPosition(goal);
        return;
    }
    // The share of the remaining distance covered this frame: a step of 0.02 with interpolate 10
    // gives 0.2, so a gap of 50 shrinks by 10. The cap of 1 stops a long frame from overshooting.
    const float t = std::clamp(TimeScaleController::GetDeltaTimeGameplayFixed() * interpolate, 0.0f, 1.0f);
    const engine::Vector3 from = mover->position();
    mover->SetPosition(
        {from.x + (goal.x - from.x) * t, from.y + (goal.y - from.y) * t, from.z + (goal.z - from.z) * t});
}

void UISelfLocationSetter::ClampMover() {
    // Only a negative target is parked at a limit; otherwise the marker stays where it was.
    if (DataIndexTarget >= 0 || !mover || !leaderboardScrollerController) return;
    const int m = leaderboardScrollerController->GetDisplayedMaxRank();
    LeaderboardRow user = leaderboardScrollerController->GetSelfUserData();
    engine::Transform* at = lowerLimmit.Get();
    if (user) {
        int r = user->Rank;
        // A global row whose Rank is still negative uses GlobalRank instead, counted from 0: 41
        // becomes rank 42.
        if (user->boardType == BoardDisplayTypes::GLOBAL && r < 0) r = user->GlobalRank + 1;
        // The row has no view here, so a rank below the largest displayed one lies above the
        // window. With ranks 8 to 15 on display, rank 3 parks at the upper limit and rank 40 at
        // the lower.
        if (r < m) at = upperLimmit.Get();
    }
    if (at != nullptr) mover->SetPosition(at->position());
}

void UISelfLocationSetter::SetUserData(const LeaderboardRow& cellDataUser) {
    if (!cellDataUser) return;
    if (userDataGlobal) userDataGlobal->gameObject()->SetActive(false);
    if (userDataLocal) {
        userDataLocal->gameObject()->SetActive(true);
        userDataLocal->SetData(cellDataUser);
    }
}

void UISelfLocationSetter::ShowSelf() {
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
}

void UISelfLocationSetter::HideSelf() {
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
}

void UISelfLocationSetter::ShowSelf(int index, float interp) {
    DataIndexTarget = index;
    // Runs before interpolate changes, so this placement still uses the old setting and the new
    // one counts from the next update.
    Place();
    interpolate = interp;
    ShowSelf();
}

void UISelfLocationSetter::MoveToIndex(int index, float time, engine::Ease ease) {
    if (!leaderboardScrollerController || !mover) return;
    // The position is read once, so the tween does not follow a list that scrolls meanwhile; a row
    // without a view is ignored.
    engine::Transform* view = leaderboardScrollerController->GetLocationOfdataIndex(index);
    if (view == nullptr) return;
    engine::Tweens::Kill(mover.Get());
    engine::TweenMove(*mover, view->position(), time).SetEase(ease);
}

void UISelfLocationSetter::DoScaleUp() {
    if (!mover) return;
    engine::Tweens::Kill(mover.Get());
    // A killed tween can leave the scale partway, so growth starts again from 1. DoScaleDown skips
    // this reset and shrinks from the present size.
    mover->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::TweenScale(*mover, 1.1f, 0.5f);
}

void UISelfLocationSetter::DoScaleDown() {
    if (!mover) return;
    engine::Tweens::Kill(mover.Get());
    engine::TweenScale(*mover, 1.0f, 0.5f);
}

void UISelfLocationSetter::DoPunchScale() {
    if (!mover) return;
    engine::Tweens::Kill(mover.Get());
    // The punch swings around its starting scale, so it has to begin at 1 and not at a size left
    // by a killed tween.
    mover->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::TweenPunchScale(*mover, {1.5f, 1.5f, 1.5f}, 1.0f, 1.0f, 1.0f);
}

}  // namespace Glyphor
