#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/boards/LeaderboardCellData.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Glyphor {

class LeaderboardCellView;
class LeaderboardScrollerController;

/// The player marker over a board's list: follows the player's visible row, sticks to the upper or
/// lower limit while the row is scrolled away, and carries the victory board's climb.
class UISelfLocationSetter : public engine::Behaviour {
public:
    engine::Ref<LeaderboardScrollerController> leaderboardScrollerController;
    engine::Ref<engine::Transform> upperLimmit;
    engine::Ref<engine::Transform> lowerLimmit;
    engine::Ref<engine::Transform> mover;
    engine::Ref<LeaderboardCellView> userDataGlobal;
    engine::Ref<LeaderboardCellView> userDataLocal;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Row to follow; 0 or less means the player's row.
    int DataIndexTarget = -1;
    /// Smoothing factor; 0 or less places the marker at once.
    float interpolate = 0.0f;
    bool canUpdate = true;

    void SetUserData(const LeaderboardRow& cellDataUser);
    void ShowSelf();
    void HideSelf();
    void ShowSelf(int index, float interp);
    void SetCanUpdate(bool update) { canUpdate = update; }
    void UpdateLocation(engine::Vector3 boardPos);
    void ClampMover();
    void MoveToIndex(int index, float time, engine::Ease ease);
    void DoScaleUp();
    void DoScaleDown();
    void DoPunchScale();
    /// One placement, as a late frame update makes it.
    void Place();

protected:
    void LateUpdate() override;
};

}  // namespace Glyphor
