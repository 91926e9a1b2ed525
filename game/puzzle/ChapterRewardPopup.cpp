#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/puzzle/ChapterRewardPopup.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Unicode.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/LanguageLetters.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

using Tovo::Firebase_RemoteConfig;

void DoubleRewardsPopup::Awake() {
    if (doubleButton) doubleButton->onClick.AddListener(this, [this] { OnDoubleClicked(); });
    if (claimButton) claimButton->onClick.AddListener(this, [this] { OnClaimClicked(); });
    if (popup) {
        popup->OnShowEvent.AddListener(this, [this] { OnShow(); });
        popup->OnHideEvent.AddListener(this, [this] { OnHide(); });
        // A popup already on screen raised its show event before this listener existed, so the
        // setup is run by hand.
        if (popup->IsShowing()) OnShow();
    }
}

void DoubleRewardsPopup::OnShow() {
    paid = false;
    waitingForAd = false;
    SetButtonsInteractable(true);
    // Without an ad provider the double button could do nothing, so it is hidden and only the
    // plain claim remains.
    if (doubleButton) Glyphor::SetShown(doubleButton->gameObject(), static_cast<bool>(rewardedAds));
    UpdateUI();
}

void DoubleRewardsPopup::OnHide() {
    // Closed before either button paid (the back key, or code closing every popup): the chapter
    // reward is still the player's.
    if (!paid) {
        paid = true;
        GiveCoins(Firebase_RemoteConfig::REWARD_CHAPTER_COINS);
    }
}

void DoubleRewardsPopup::UpdateUI() {
    std::string caption;
    if (localization == nullptr || !localization->TryTranslate("Main.Claim", caption)) caption = "Claim";
    const std::string upper = Glyphor::LanguageLetters::CaptionToDisplay(caption, localization);
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on chained string additions here.
    if (doubleButtonText) {
        std::string text = upper;
        text.append(" x").append(std::to_string(Firebase_RemoteConfig::REWARD_CHAPTER_MULT));
        doubleButtonText->SetText(text);
    }
    if (claimButtonText) {
        std::string text = upper;
        text.append(" x1");
        claimButtonText->SetText(text);
    }
    if (amountCoinsText) amountCoinsText->SetText(Glyphor::GainText(Firebase_RemoteConfig::REWARD_CHAPTER_COINS));
}

void DoubleRewardsPopup::OnClaimClicked() {
    if (paid || waitingForAd) return;
    SetButtonsInteractable(false);
    Tovo::AnalyticsController::CustomEvent("REWARD_NORMAL");
    Pay(Firebase_RemoteConfig::REWARD_CHAPTER_COINS);
}

void DoubleRewardsPopup::OnDoubleClicked() {
    if (paid || waitingForAd) return;
    if (!rewardedAds) return;
    SetButtonsInteractable(false);
    // Set before the ad is requested, because OnAdComplete ignores a result that arrives while
    // this is false, even one delivered during the call itself.
    waitingForAd = true;
    Tovo::AnalyticsController::CustomEvent("REWARD_DOUBLE");
    engine::Ref<DoubleRewardsPopup> self = this;
    rewardedAds->ShowRewardedAd([self](bool success) {
        if (self) self->OnAdComplete(success);
    });
}

void DoubleRewardsPopup::OnAdComplete(bool success) {
    // If the popup was hidden during the ad, OnHide has already paid the plain amount, and the
    // late result is dropped here.
    if (!waitingForAd || paid) return;
    waitingForAd = false;
    const int plain = Firebase_RemoteConfig::REWARD_CHAPTER_COINS;
    // Multiplied in 64 bits and then clamped to the int range: 100 coins at a multiplier of 3 pay
    // 300, while 2,000,000,000 at 2 would overflow an int and pays 2,147,483,647. An unsuccessful
    // ad still pays the plain amount.
    const long long multiplied = static_cast<long long>(plain) * Firebase_RemoteConfig::REWARD_CHAPTER_MULT;
    Pay(success ? static_cast<int>(std::clamp<long long>(multiplied, 0, std::numeric_limits<int>::max()))
                : plain);
}

void DoubleRewardsPopup::Pay(int amount) {
    // Must be set before the popup is hidden, or OnHide would see the reward as unpaid and give it
    // a second time.
    paid = true;
    GiveCoins(amount);
    if (popup) popup->Hide(false);
}

void DoubleRewardsPopup::GiveCoins(int amount) {
    const engine::Vector3 origin = coinStartLocation ? coinStartLocation->position() : engine::Vector3{};
    // The coins reference set on this popup wins over the scene's. With neither, the amount is
    // credited directly so the reward is not lost.
    if (Glyphor::IRewardCoins* c = coins ? coins.Get() : Glyphor::SceneRewardCoins()) {
        c->AwardCoins(amount, origin, 10);
    } else {
        Glyphor::CreditCoins(amount);
    }
}

void DoubleRewardsPopup::SetButtonsInteractable(bool interactable) {
    if (doubleButton) doubleButton->SetInteractable(interactable);
    if (claimButton) claimButton->SetInteractable(interactable);
}
