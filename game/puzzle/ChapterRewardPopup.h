#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/Popup.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Button;
class Localization;
class Text;
class Transform;
}  // namespace engine

/// The chapter reward of the double reward flow, on the "DoubleRewardsPopup" popup: claim the plain
/// reward, or watch a rewarded ad for the multiplied one. It pays exactly once per opening: the
/// multiplied reward only when the ad reports success, the plain one otherwise (a failed ad, a
/// refused ad, or a close before either button paid).
class DoubleRewardsPopup : public engine::Behaviour {
public:
    /// The popup this component drives.
    engine::Ref<zentu::Popup> popup;
    engine::Ref<engine::Text> amountCoinsText;
    engine::Ref<engine::Text> doubleButtonText;
    engine::Ref<engine::Text> claimButtonText;
    engine::Ref<engine::Button> doubleButton;
    engine::Ref<engine::Button> claimButton;
    /// Where the coin flight starts.
    engine::Ref<engine::Transform> coinStartLocation;
    /// The coin counter; the scene's coin controller when unset, and without either the coins are
    /// credited without a flight.
    Glyphor::ViewLink<Glyphor::IRewardCoins> coins;
    /// The rewarded ads; without them the double button is hidden.
    Glyphor::ViewLink<Glyphor::IRewardedAds> rewardedAds;
    engine::Localization* localization = nullptr;

    /// The popup's show: fresh captions and both buttons usable again.
    void OnShow();
    /// The popup's hide: pays the plain reward if nothing was paid yet.
    void OnHide();
    void UpdateUI();
    void OnClaimClicked();
    void OnDoubleClicked();
    /// The rewarded ad's answer.
    void OnAdComplete(bool success);
    /// Credits and flies the coins.
    void GiveCoins(int amount);

    /// True once this opening has paid.
    bool HasPaid() const { return paid; }

protected:
    /// Hooks the buttons and the popup's show and hide as soon as the object is first active, so the
    /// first show is not missed.
    void Awake() override;

private:
    void SetButtonsInteractable(bool interactable);
    /// Pays once and closes the popup.
    void Pay(int amount);

    bool paid = false;
    bool waitingForAd = false;
};
