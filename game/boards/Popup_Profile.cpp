/*
 * Builds the profile popup once and refills it from PlayerProfile and the avatar controller.
 * InitPopup spawns the cells and hooks up the name field; showing the popup or selecting an avatar
 * then goes through UpdateUI, which reuses those cells. The first cell holds the current avatar,
 * followed by all avatars and then all flags. A finished name edit passes through NicknameRules
 * and is either stored or rolled back with a short alert.
 */
#include "game/boards/Popup_Profile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/boards/AvatarController.h"
#include "game/boards/AvatarDisplayComponent.h"
#include "game/boards/NicknameRules.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
AvatarController* TheAvatarController() { return AvatarController::Instance(); }

}  // namespace

void Popup_Profile::InitPopup() {
    // Start or the first UpdateUI gets here first, and the flag keeps cells and listeners from
    // being added twice. The avatar controller and spawnParent must exist by then, as spawning is
    // not tried again.
    if (bHasInit) return;
    bHasInit = true;
    SpawnAvatars();
    if (profileNameEditButton) profileNameEditButton->onClick.AddListener(this, [this] { OnEditName(); });
    if (profileNameInputField)
        profileNameInputField->onEndEdit.AddListener(
            this, [this](const std::string& name) { OnInputFieldModified(name); });
}

void Popup_Profile::SpawnAvatars() {
    if (!AvatarController::Exists() || !spawnParent) return;
    const AvatarController& avatars = *TheAvatarController();
    // The extra cell is for the current avatar: 20 avatars and 10 flags make 31 cells.
    const std::size_t count = avatars.Avatars().size() + avatars.Flags().size() + 1;
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Instantiate(avatarCellTemplate, spawnParent.Get());
        if (made == nullptr) continue;
        // Keeps the order under the parent equal to the spawn order, since UpdateAvatarData fills
        // the cells by index.
        made->transform()->SetAsLastSibling();
        if (auto* cell = made->GetComponent<AvatarDisplayComponent>()) {
            cell->localization = localization;
            spawnedObjects.emplace_back(cell);
        }
    }
}

void Popup_Profile::OnShow() {
    startingAvatar = PlayerProfile::Avatar();
    UpdateUI(true);
    if (AvatarController::Exists()) TheAvatarController()->ResetAvatarsAvailable();
}

void Popup_Profile::OnHide() {
    // Cancels the timer ShowAlert may have left running, so it does not fire after the popup is
    // closed.
    CancelInvoke("HideAlert");
}

void Popup_Profile::UpdateUI(bool centerScroll) {
    HideAlert();
    // Has to come before UpdateAvatarData, which fills the cells spawned here.
    InitPopup();
    UpdateAvatarData();
    UpdateSelf();
    // Selecting an avatar passes false, so the list stays where the player scrolled it.
    if (centerScroll) StartRoutine(ScrollToTop());
}

engine::Routine Popup_Profile::ScrollToTop() {
    co_await engine::NextFrame{};
    // A normalized position of 1 is the top of the list, 0 the bottom.
    if (_scroller) _scroller->SetVerticalNormalizedPosition(1.0f);
}

void Popup_Profile::UpdateAvatarData() {
    if (spawnedObjects.empty() || !AvatarController::Exists()) return;
    const AvatarController& avatars = *TheAvatarController();
    std::vector<const AvatarAsset*> list;
    for (const auto& a : avatars.Avatars()) list.push_back(a.get());
    for (const auto& f : avatars.Flags()) list.push_back(f.get());
    // SpawnAvatars skips a cell that could not be made, so there can be fewer cells than entries;
    // then none is filled.
    if (spawnedObjects.size() < list.size()) {
        engine::Log::Error("SPAWNED OBJECT MISTMATCH COUNT");
        return;
    }
    if (spawnedObjects[0]) spawnedObjects[0]->SetData(avatars.GetAvatar(PlayerProfile::Avatar()), this);
    // Cell i takes entry i - 1, as cell 0 is already used: with 20 avatars, cell 1 gets the first
    // avatar and cell 21 the first flag.
    for (std::size_t i = 1; i < spawnedObjects.size() && i - 1 < list.size(); ++i)
        if (spawnedObjects[i]) spawnedObjects[i]->SetData(list[i - 1], this);
}

void Popup_Profile::UpdateSelf() {
    if (!AvatarController::Exists()) return;
    const AvatarAsset* a = TheAvatarController()->GetAvatar(PlayerProfile::Avatar());
    if (a == nullptr) return;
    if (profileAvatarImage) profileAvatarImage->SetSprite(a->sprite);
    if (profileNameInputField)
        profileNameInputField->SetTextWithoutNotify(NicknameRules::Clean(PlayerProfile::Nickname()));
    // Turns the alert off at once, whereas the HideAlert called earlier by UpdateUI only starts a
    // half-second fade.
    if (alertCanvasGroup) alertCanvasGroup->SetAlpha(0.0f);
    SetText(starsText, std::to_string(PlayerProfile::GlobalScore()));
    SetText(weeklyText, std::to_string(PlayerProfile::WeeklyScore()));
}

void Popup_Profile::OnEditName() {
    if (profileNameInputField) profileNameInputField->ActivateInputField();
}

void Popup_Profile::OnInputFieldModified(const std::string& newname) {
    if (NicknameRules::IsAcceptable(newname)) {
        const std::string clean = NicknameRules::Clean(newname);
        PlayerProfile::UpdateNickname(clean);
        // The field gets the same cleaned text that was stored, so the player sees the cut: 30
        // letters come back as 24.
        if (profileNameInputField) profileNameInputField->SetTextWithoutNotify(clean);
        return;
    }
    if (profileNameInputField)
        profileNameInputField->SetTextWithoutNotify(NicknameRules::Clean(PlayerProfile::Nickname()));
    ShowAlert();
}

void Popup_Profile::ShowAlert() {
    if (alertCanvasGroup) alertCanvasGroup->SetAlpha(1.0f);
    Invoke("HideAlert", 3.0f, &Popup_Profile::HideAlert);
}

void Popup_Profile::HideAlert() {
    if (!alertCanvasGroup) return;
    // Ends a fade still running on the group, so that two tweens do not drive the same alpha.
    engine::Tweens::Kill(alertCanvasGroup.Get());
    engine::TweenFade(*alertCanvasGroup, 0.0f, 0.5f);
}

}  // namespace Glyphor
