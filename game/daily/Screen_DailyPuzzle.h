#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/daily/DailyRewardedAds.h"
#include "game/framework/Screen.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Button;
class GameObject;
class Localization;
class Text;
class Transform;
}  // namespace engine

class FadeCanvasGroupFadeComponents;
class UISpriteAnimation;

namespace Glyphor {

class DailyPuzzleGridElement;
class IRewardCoins;

/// The screen "daily": the 30-day calendar, with a play button, a claim button for a completed
/// reward day or a countdown to midnight; after the calendar's last claim, the coin flip that
/// decides whether the next calendar is a bonus one.
class Screen_DailyPuzzle : public zentu::Screen {
public:
    static constexpr const char* ScreenId = Glyphor::ScreenIds::Daily;

    engine::Ref<engine::Transform> coinOverrideStart;
    engine::Ref<engine::Transform> canvas_parent;
    /// The day tile; its object holds a `DailyPuzzleGridElement`.
    engine::Prefab gridElementTemplate;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<FadeCanvasGroupFadeComponents> gridFader;
    engine::Ref<engine::Text> coinHeaderText;
    engine::Ref<engine::Text> coinBodyText;
    engine::Ref<engine::Text> coinFlipInfoText;
    engine::Ref<engine::Button> coinFlipButton;
    engine::Ref<engine::Button> coinAdButton;
    engine::Ref<engine::Button> coinContinueButton;
    engine::Ref<UISpriteAnimation> _coinFlipAnimHeads;
    engine::Ref<UISpriteAnimation> _coinFlipAnimTail;
    engine::Ref<FadeCanvasGroupFadeComponents> coinSectionFader;
    float coinFlipTime = 1.5f;
    engine::Ref<engine::GameObject> timerContainer;
    bool firstShow = true;
    /// The ads layer for the second flip; unset: no ad.
    ViewLink<IDailyRewardedAds> ads;
    /// The coin counter the claims fly to; unset: the scene's.
    ViewLink<IRewardCoins> coins;
    engine::Localization* localization = nullptr;

    std::vector<engine::Ref<DailyPuzzleGridElement>> _gridElements;

    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    void UpdateUI();
    void HideAllElements();
    void UpdateGridElements();
    void UpdateGridElementsData();
    void PlayNewLevel();
    void ClaimReward();
    void FlipCoin();
    void OnClickAdButton();
    void OnAdCompleted(bool success);
    void OnCoinContinue();
    bool DoFlipCoin(bool forceHeads);
    /// True while the coin section shows (after the last claim, until continue).
    bool InCoinSection() const { return inCoinSection_; }

protected:
    void Start() override;

private:
    void SetDefaultTexts();
    engine::Routine SpawnTiles();
    engine::Routine CoinSection();
    engine::Routine Flip(bool fromAd);
    IRewardCoins* Coins() const;

    bool spawning_ = false;
    bool inCoinSection_ = false;
    bool flipped_ = false;
};

}  // namespace Glyphor
