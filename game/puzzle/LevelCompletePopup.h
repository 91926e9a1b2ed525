#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/LevelCompletePopupBase.h"
#include "game/puzzle/LevelCompletePopupInput.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Glyphor {

/// The popup that closes a chapter level: the level, the points won, the landmark progress and the
/// coin flights; it answers "play_next" or "back". With the double reward flow it also credits the
/// extra-word coins and opens the chapter-reward popup. Whatever it still owes when it closes early
/// is credited at the close.
class LevelCompletePopup : public LevelCompletePopupBase {
public:
    /// Id under which the chapter-reward popup is registered.
    static constexpr const char* DoubleRewardsPopupId = Glyphor::PopupIds::DoubleRewards;

    /// The weekly-board preview.
    engine::Ref<engine::RectTransform> _boardsDisplay;
    engine::Ref<engine::Button> _playButton;

    /// Bound to the play button and to the end of the countdown.
    void OnPlayNextClicked();
    /// Bound to the back button: leaves the completed board like a cancelled close does.
    void OnBackClicked();

    void EnableInput();
    void DisableInput();
    void StopUITimer();
    void CheckBoardsFeature();
    /// The chapter-reward popup's close: the play button works again.
    void OnDoubleRewardPopupClosed(bool cancelled, const zentu::PopupData& outData);

    /// The back key answers as the back button does.
    void OnBackKey() override { OnBackClicked(); }

protected:
    void OnShowing(const zentu::PopupData& inData) override;
    void OnHiding() override;

private:
    engine::Routine Animate(float from, float to, LevelCompletePopupInput in);
    void Close(const char* action, bool cancelled);
    /// Credits what this opening still owes (double flow): unflown extra-word coins and, when the
    /// chapter-reward popup never opened, the plain chapter reward.
    void CreditOwed();
    void OpenDoubleRewards();
    engine::Vector3 PositionOf(const engine::Ref<engine::RectTransform>& rect) const;

    int owedExtraCoins = 0;
    bool owesChapterReward = false;
};

}  // namespace Glyphor
