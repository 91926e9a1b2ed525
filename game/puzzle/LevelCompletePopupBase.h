#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/Popup.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class GameObject;
class Image;
class Localization;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class UI_ContinueTimerComponent;

namespace Glyphor {

/// What the popups that close a level share: their views, the coin counter they drive, the
/// countdown that continues by itself and the progress-and-coins animation they run.
class LevelCompletePopupBase : public zentu::Popup {
public:
    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* BackAction = "back";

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
    engine::Ref<UI_ContinueTimerComponent> _uiTimerComponent;
    /// The coin counter; the scene's coin controller when unset. The flights are skipped without
    /// either (crediting is not).
    ViewLink<IRewardCoins> coins;
    /// Translations; terms read as their keys without it.
    engine::Localization* localization = nullptr;

    void StartUITimer();
    /// True while the progress and coin animation runs.
    bool IsAnimating() const { return animationEnumerator.valid(); }

protected:
    void StopAnimation();
    IRewardCoins* Coins() const { return coins ? coins.Get() : SceneRewardCoins(); }

    engine::RoutineHandle animationEnumerator;
};

}  // namespace Glyphor
