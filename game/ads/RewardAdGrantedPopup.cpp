/*
 * Takes the paid amount and the balances around it from the popup data as the popup opens, then
 * hands the balances to the coin counter as it closes. The numbers stay in the popup's fields
 * between the two calls, so OnHiding animates whatever the last OnShowing stored.
 */
#include "game/ads/RewardAdGrantedPopup.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace Glyphor {

namespace {

constexpr int kFlyingCoins = 5;
constexpr float kFlightSeconds = 1.5f;

}  // namespace

void RewardAdGrantedPopup::OnShowing(const zentu::PopupData& inData) {
    Popup::OnShowing(inData);
    // Given a pointer, any_cast returns null for another type instead of throwing, so empty and
    // mistyped data both end in the error branch.
    const RewardAdGrantedInput* input =
        inData.empty() ? nullptr : std::any_cast<RewardAdGrantedInput>(&inData[0]);
    if (input == nullptr) {
        engine::Log::Error("RewardAdGrantedPopup opened without its amount");
        coinsRewarded = 0;
        // Equal balances make OnHiding skip the coin flight.
        animateFromCoins = animateToCoins = 0;
    } else {
        coinsRewarded = input->amount;
        animateFromCoins = input->before;
        animateToCoins = input->after;
    }
    SetText(coinsRewardedText, "x " + std::to_string(coinsRewarded));
    ShowObject(coinMarker, true);
}

void RewardAdGrantedPopup::OnHiding() {
    Popup::OnHiding();
    IRewardCoins* counter = coins ? coins.Get() : SceneRewardCoins();
    if (counter != nullptr && animateToCoins != animateFromCoins) {
        const engine::Vector3 origin = coinMarker ? coinMarker->position() : engine::Vector3{};
        counter->AnimateCoins(animateFromCoins, animateToCoins, origin, kFlyingCoins, kFlightSeconds, 1.0f);
    }
    ShowObject(coinMarker, false);
}

}  // namespace Glyphor
