#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Glyphor {

/// A button that plays a rewarded ad and pays the remote coin amount with the "reward_ad_granted"
/// popup, or in hint mode gives the hint the player could not afford. Where it sits is scene data.
class RewardAdButton : public engine::Behaviour {
public:
    /// A granted reward gives the last refused hint for free instead of coins.
    bool useHint = false;
#if GLYPHOR_DEV_BUILD
    /// Development builds only: a tap pays at once, without an ad.
    bool testMode = false;
#endif
    /// Shows the coin amount; may be unset.
    engine::Ref<engine::Text> _coinsText;
    /// The rewarded ads; the scene's ads manager when unset.
    ViewLink<IRewardedAds> ads;

    /// The remote coin amount.
    static int coinsToReward();
    /// The button on this object, or null.
    engine::Button* Button() const;

    void OnClick();
    /// The ad's answer: pays or gives the hint when it granted its reward.
    void CompleteMethod(bool rewarded);
    /// Pays without an ad (test mode); nothing in hint mode.
    void OnRewardAdGranted(const std::string& suffix);
    void UpdateUI();
    void OnRewardAdLoaded();
    void OnRewardAdClosed();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Pay();
};

}  // namespace Glyphor
