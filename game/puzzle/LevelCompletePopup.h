#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/Popup.h"
#include "game/puzzle/LevelCompletePopupInput.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localization;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class UI_ContinueTimerComponent;

namespace Glyphor {

/// The popup that closes a chapter level: the level, the points won, the landmark progress and the
/// coin flights; it answers "play_next" or "back". With the double reward flow it also credits the
/// extra-word coins and opens the chapter-reward popup. Whatever it still owes when it closes early
/// is credited at the close.
class LevelCompletePopup : public zentu::Popup {
public:
    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* BackAction = "back";
    /// Id under which the chapter-reward popup is registered.
    static constexpr const char* DoubleRewardsPopupId = "DoubleRewardsPopup";

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> packNameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> categoryText;
    engine::Ref<engine::Text> extraWordsText;
    engine::Ref<engine::GameObject> extraWordsContainer;
    /// Where extra-word coins start.
    engine::Ref<engine::RectTransform> extraWordsCoinMarker;
    engine::Ref<engine::Text> nextLevelButtonText;
    engine::Ref<engine::Text> gamePointsText;
    engine::Ref<engine::Text> gameWeekPointsText;
    engine::Ref<engine::Slider> categoryProgressSlider;
    /// Where landmark coins start.
    engine::Ref<engine::RectTransform> categoryCoinPrizeIcon;
    engine::Ref<engine::RectTransform> _gameOverParent;
    /// The weekly-board preview.
    engine::Ref<engine::RectTransform> _boardsDisplay;
    engine::Ref<UI_ContinueTimerComponent> _uiTimerComponent;
    engine::Ref<engine::Button> _playButton;
    /// The coin counter; the scene's coin controller when unset. The flights are skipped without
    /// either (crediting is not).
    ViewLink<IRewardCoins> coins;
    /// Translations; terms read as their keys without it.
    engine::Localization* localization = nullptr;

    /// Bound to the play button and to the end of the countdown.
    void OnPlayNextClicked();
    /// Bound to the back button: leaves the completed board like a cancelled close does.
    void OnBackClicked();

    void EnableInput();
    void DisableInput();
    void StartUITimer();
    void StopUITimer();
    void CheckBoardsFeature();
    /// The chapter-reward popup's close: the play button works again.
    void OnDoubleRewardPopupClosed(bool cancelled, const zentu::PopupData& outData);

    /// True while the progress and coin animation runs.
    bool IsAnimating() const;

protected:
    void OnShowing(const zentu::PopupData& inData) override;
    void OnHiding() override;

private:
    engine::Routine Animate(float from, float to, LevelCompletePopupInput in);
    void StopAnimation();
    void Close(const char* action, bool cancelled);
    /// Credits what this opening still owes (double flow): unflown extra-word coins and, when the
    /// chapter-reward popup never opened, the plain chapter reward.
    void CreditOwed();
    void OpenDoubleRewards();
    IRewardCoins* Coins() const { return coins ? coins.Get() : SceneRewardCoins(); }
    engine::Vector3 PositionOf(const engine::Ref<engine::RectTransform>& rect) const;

    engine::RoutineHandle animationEnumerator;
    int owedExtraCoins = 0;
    bool owesChapterReward = false;
};

}  // namespace Glyphor
