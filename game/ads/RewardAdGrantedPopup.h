#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Popup.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Glyphor {

/// What "reward_ad_granted" opens with: the amount paid and the balance around the payment.
struct RewardAdGrantedInput {
    int amount = 0;
    int before = 0;
    int after = 0;
};

/// The popup "reward_ad_granted": shows the coins a rewarded ad paid and, as it closes, flies them
/// from its marker into the coin counter, which shows the old balance until then.
class RewardAdGrantedPopup : public zentu::Popup {
public:
    static constexpr const char* Id = "reward_ad_granted";

    engine::Ref<engine::Text> coinsRewardedText;
    /// Where the coins fly from; shown while the popup is open.
    engine::Ref<engine::RectTransform> coinMarker;
    /// The coin counter; the scene's coin controller when unset.
    ViewLink<IRewardCoins> coins;

    int coinsRewarded = 0;
    int animateFromCoins = 0;
    int animateToCoins = 0;

    /// Closes the popup, not cancelled.
    void OnClaimButtonClicked() { Hide(false); }

protected:
    void OnShowing(const zentu::PopupData& inData) override;
    void OnHiding() override;
};

}  // namespace Glyphor
