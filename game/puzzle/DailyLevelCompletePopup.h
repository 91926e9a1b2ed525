#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/Popup.h"
#include "game/puzzle/LevelCompletePopupInput.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class GameObject;
class Image;
class Localization;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

class UI_ContinueTimerComponent;

namespace Glyphor {

/// The popup that closes a daily-challenge level: the day, the calendar progress over 30 days, the
/// flight of the extra-word coins the completion credited, and a small book animation. Its continue
/// button leads to the daily screen.
class LevelCompletePopupDaily : public zentu::Popup {
public:
    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* BackAction = "back";
    /// Days of the calendar the progress bar runs over.
    static constexpr int CalendarDays = 30;

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> packNameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> categoryText;
    engine::Ref<engine::Text> extraWordsText;
    engine::Ref<engine::GameObject> extraWordsContainer;
    engine::Ref<engine::RectTransform> extraWordsCoinMarker;
    engine::Ref<engine::Text> nextLevelButtonText;
    engine::Ref<engine::Text> gamePointsText;
    engine::Ref<engine::Text> gameWeekPointsText;
    engine::Ref<engine::Slider> categoryProgressSlider;
    engine::Ref<engine::RectTransform> categoryCoinPrizeIcon;
    engine::Ref<engine::RectTransform> _gameOverParent;
    engine::Ref<UI_ContinueTimerComponent> _uiTimerComponent;
    engine::Ref<engine::Transform> _bookImage;
    engine::Ref<engine::Transform> _bookImageOrigin;
    engine::Ref<engine::Transform> _bookImageDestination;
    float _bookMovetime = 1.5f;
    /// The coin counter; the scene's coin controller when unset.
    ViewLink<IRewardCoins> coins;
    engine::Localization* localization = nullptr;

    void OnContinueClicked();
    void OnPlayNextClicked();
    void OnBackClicked();
    void MoveBook();
    void StartUITimer();
    bool IsAnimating() const { return animationEnumerator.valid(); }

protected:
    void OnShowing(const zentu::PopupData& inData) override;
    void OnHiding() override;

private:
    engine::Routine Animate(float from, float to, LevelCompletePopupInput in);
    void StopAnimation();
    void Close(const char* action, bool cancelled);
    IRewardCoins* Coins() const { return coins ? coins.Get() : SceneRewardCoins(); }

    engine::RoutineHandle animationEnumerator;
};

}  // namespace Glyphor
