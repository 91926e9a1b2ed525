/*
 * Draws one avatar cell from its asset and turns a tap into a purchase, a selection or nothing.
 * SetData has to come first, since UpdateUI and OnClick do nothing without an asset. Both buttons
 * lead to the same OnClick, which reads the unlocked and selected state afresh instead of relying
 * on what the cell shows. After a choice the popup is asked to update, not the cell itself. The
 * badge component redraws on start, on enable and when the seen count is reset.
 */
#include "game/boards/AvatarDisplayComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boards/AvatarController.h"
#include "game/boards/Popup_Profile.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

void AvatarDisplayComponent::Start() {
    if (_purchaseButton) _purchaseButton->onClick.AddListener(this, [this] { OnClick(); });
    if (_button) _button->onClick.AddListener(this, [this] { OnClick(); });
}

void AvatarDisplayComponent::SetData(const AvatarAsset* avatar, Popup_Profile* popup) {
    myAvatarData = avatar;
    myPopup = popup;
    UpdateUI();
}

void AvatarDisplayComponent::UnlockAvatar() {
    if (myAvatarData != nullptr) myAvatarData->SetUnlocked();
}

void AvatarDisplayComponent::SelectAvatar() {
    if (myAvatarData != nullptr) PlayerProfile::SetAvatar(myAvatarData->templateName);
}

void AvatarDisplayComponent::UpdateUI() {
    const AvatarAsset* a = myAvatarData;
    if (a == nullptr) return;
    const bool u = a->IsUnlocked();
    const bool s = a->IsSelected();
    // A cell can be filled or updated more than once, so the green of an earlier selection is
    // cleared before the state is worked out again.
    if (_frameImage) _frameImage->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (_image) _image->SetSprite(a->sprite);
    SetShown(_scoreRequirementContainer.Get(), !u);
    SetShown(_lockIcon.Get(), !u);
    SetShown(_unlockedContainer.Get(), u);
    if (_purchaseButton) {
        _purchaseButton->gameObject()->SetActive(a->CoinsRequired > 0 && !u);
        if (a->CoinsRequired > 0 && !u) SetText(_coinsRequired, std::to_string(a->CoinsRequired));
    }
    if (!u) {
        if (a->ScoreRequired > 0) SetText(_scoreRequiredText, std::to_string(a->ScoreRequired));
        // A locked cell leaves only the purchase button to tap, and that one shows only when the
        // avatar has a price.
        if (_button) _button->SetInteractable(false);
        return;
    }
    if (s) {
        if (_button) _button->SetInteractable(false);
        SetText(_selectedText, TranslateTerm(localization, "Main/Selected"));
        if (_frameImage) _frameImage->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    } else {
        if (_button) _button->SetInteractable(true);
        SetText(_selectedText, "");
    }
}

// One tap on a locked avatar with a price both buys and selects it: at a price of 50 with 60
// coins, 50 are charged, the unlock is stored and the code runs on to SelectAvatar.
void AvatarDisplayComponent::OnClick() {
    const AvatarAsset* a = myAvatarData;
    if (a == nullptr) return;
    const bool u = a->IsUnlocked();
    if (u && a->IsSelected()) return;
    if (!u) {
        // A score avatar not yet reached cannot be bought.
        if (a->CoinsRequired <= 0 || GameController::Coins() < a->CoinsRequired) return;
        if (GameController* game = GameController::Instance()) {
            game->GiveCoins(-a->CoinsRequired, true);
        } else {
            PlayerProfile::SubtractCoins(a->CoinsRequired);
        }
        UnlockAvatar();
    }
    SelectAvatar();
    if (myPopup) myPopup->UpdateUI(false);
}

void AvatarNewIndicatorComponent::Start() {
    // The event belongs to the shared boards state, not to a controller object, so subscribing
    // works before the controller exists.
    AvatarController::OnAvatarNotificationReset().Add(this, &AvatarNewIndicatorComponent::UpdateUI);
    // The avatars' controller may wake after this badge's first enable.
    UpdateUI();
}

void AvatarNewIndicatorComponent::UpdateUI() {
    if (!AvatarController::Exists()) return;
    SetShown(_notification.Get(), AvatarController::Instance()->HasNewAvatarsAvailable());
}

}  // namespace Glyphor
