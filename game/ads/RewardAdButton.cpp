/*
 * Offers the player a rewarded ad and pays for it with coins or, when `useHint` is set, a free
 * hint. A click hands a callback to the ad source; when the show ends, `CompleteMethod` decides on
 * the reward and `Pay` credits the coins and opens the popup. The amount comes from the remote
 * settings each time it is needed.
 */
#include "game/ads/RewardAdButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/MobileAdsManager.h"
#include "game/ads/RewardAdGrantedPopup.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

using Tovo::AnalyticsController;

int RewardAdButton::coinsToReward() {
    return Tovo::Firebase_RemoteConfig::CoinsAdAmount;
}

engine::Button* RewardAdButton::Button() const {
    return gameObject()->GetComponent<engine::Button>();
}

void RewardAdButton::Awake() {
    // An object without a button component is left without a click handler.
    if (engine::Button* button = Button()) button->onClick.AddListener(this, [this] { OnClick(); });
#if GLYPHOR_DEV_BUILD
    if (testMode) gameObject()->SetActive(true);
#endif
}

void RewardAdButton::OnEnable() {
    // Refreshed at each enabling because the remote amount may have changed meanwhile.
    UpdateUI();
}

void RewardAdButton::UpdateUI() {
    SetText(_coinsText, std::to_string(coinsToReward()));
}

void RewardAdButton::OnClick() {
#if GLYPHOR_DEV_BUILD
    if (testMode) {
        // In test mode the coins are paid at once, without showing an ad.
        OnRewardAdGranted("");
        return;
    }
#endif
    AnalyticsController::CustomEvent("REWARDED_COINS_START");
    // The ad may end after this button is gone, so the callback holds a checked reference instead
    // of `this`.
    engine::Ref<RewardAdButton> self = this;
    auto done = [self](bool rewarded) {
        if (RewardAdButton* button = self.Get()) button->CompleteMethod(rewarded);
    };
    // A linked ad source takes precedence over the manager; with neither, the click only logs its
    // start event.
    if (IRewardedAds* link = ads.Get()) {
        link->ShowRewardedAd(done);
    } else if (zentu::MobileAdsManager* manager = zentu::MobileAdsManager::Instance()) {
        manager->ShowRewardedAd(done);
    }
}

void RewardAdButton::CompleteMethod(bool rewarded) {
    engine::Log::Info(std::string("Closed rewarded: ") + (rewarded ? "True" : "False"));
    if (!rewarded) {
        engine::Log::Info("NO REWARD");
        AnalyticsController::CustomEvent("REWARDED_COINS_FAILED");
        return;
    }
    // The hint replaces the coins, so this branch returns before any payment.
    if (useHint) {
        if (GameController* controller = GameController::Instance()) controller->ShowLastHintFree();
        return;
    }
    // An amount of 0 or less pays nothing and logs no completion.
    if (coinsToReward() >= 1) {
        Pay();
        AnalyticsController::CustomEvent("REWARDED_COINS_COMPLETED");
    }
}

void RewardAdButton::OnRewardAdGranted(const std::string& suffix) {
    if (useHint || coinsToReward() < 1) return;
    Pay();
    AnalyticsController::CustomEvent("REWARD_GRANTED" + suffix);
}

void RewardAdButton::Pay() {
    // Read once, so the credit and the popup use the same figure. The balance is read on both
    // sides of the credit to give the popup its start and end values.
    const int amount = coinsToReward();
    const int before = GameController::Coins();
    CreditCoins(amount);
    const int after = GameController::Coins();
    if (zentu::PopupManager* popups = zentu::PopupManager::Instance()) {
        popups->Show(RewardAdGrantedPopup::Id, {RewardAdGrantedInput{amount, before, after}});
    }
}

void RewardAdButton::OnRewardAdLoaded() {
    gameObject()->SetActive(true);
}

void RewardAdButton::OnRewardAdClosed() {
    gameObject()->SetActive(false);
}

}  // namespace Glyphor
