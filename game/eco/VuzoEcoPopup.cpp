/*
 * Draws the event's progress from the manager and offers the claim, and pays out the head start
 * after a certificate. VuzoEcoPopup keeps no progress of its own: Start and each showing call
 * UpdateUI, which reads the manager and then runs the two narrower updates. It does not listen to
 * OnProgressUpdated here, so a change while it is open shows after another UpdateUI call.
 */
#include "game/eco/VuzoEcoPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/eco/UIBottleComponent.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/framework/PopupManager.h"

namespace {

// The scene singletons this file reaches, each through its one accessor here.
VuzoEcoManager* TheVuzoEcoManager() { return VuzoEcoManager::Instance(); }

}  // namespace

void VuzoEcoPopup::Start() {
    Popup::Start();
    if (engine::Button* b = claimButton.Get()) {
        // Off until UpdateUI finds all bottles full; that call can return early, and the button
        // must not be left clickable then.
        b->SetInteractable(false);
        b->onClick.AddListener(this, [] {
            if (zentu::PopupManager::Exists())
                zentu::PopupManager::Instance()->Show(VuzoEcoManager::FormPopupId);
        });
    }
    UpdateUI();
}

void VuzoEcoPopup::OnShowing(const zentu::PopupData& inData) {
    Popup::OnShowing(inData);
    UpdateUI();
}

void VuzoEcoPopup::UpdateUI() {
    VuzoEcoManager* manager = VuzoEcoManager::Exists() ? TheVuzoEcoManager() : nullptr;
    if (manager == nullptr) return;
    const std::vector<int> p = manager->GetBottlesFilledAmount();
    const auto i = static_cast<std::size_t>(manager->GetFilledBottleNumber());
    // The text list has to match the bottle count or nothing is redrawn, the claim button
    // included. The bottle list may be shorter, as it is bounds-checked below.
    if (p.size() != bottleListPercentText.size()) {
        engine::Log::Error("Tovo. LISTS MUST MATCH COUNT");
        return;
    }
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (engine::Text* t = bottleListPercentText[k].Get()) t->SetText(std::to_string(p[k]) + "%");
        if (k < UIBottleList.size() && UIBottleList[k])
            UIBottleList[k]->UpdateLiquid(static_cast<float>(p[k]) / 100.0f);
    }
    if (engine::Text* t = elementProgressText.Get())
        t->SetText(manager->GetCurrentBottleName() + " " + std::to_string(p[i]) + "%");
    UpdateProgressBars();
    UpdateProgressBottleSprite();
    // Tests the counts, not the rounded percentages: 399 of 400 shows as 100% while the button
    // stays off.
    if (engine::Button* b = claimButton.Get()) b->SetInteractable(manager->HasAllBottles());
}

// Needs an existing manager, which UpdateUI has checked; the same holds for
// UpdateProgressBottleSprite.
void VuzoEcoPopup::UpdateProgressBars() {
    VuzoEcoManager* manager = TheVuzoEcoManager();
    const engine::Color c = manager->GetCurrentBottleColor();
    const float fill = static_cast<float>(manager->GetCurrentBottleProgress()) / 100.0f;
    if (engine::Image* image = elementProgressImageFill.Get()) {
        image->SetColor(c);
        image->SetFillAmount(fill);
    }
    if (engine::Image* image = elementProgressImageBg.Get()) image->SetColor(VuzoEcoRules::DarkTint(c));
}

// List positions are bottle indexes. Once all bottles are full, the last graphic stays visible at
// 1.0.
void VuzoEcoPopup::UpdateProgressBottleSprite() {
    VuzoEcoManager* manager = TheVuzoEcoManager();
    const auto i = static_cast<std::size_t>(manager->GetFilledBottleNumber());
    for (std::size_t k = 0; k < bottleFillImageList.size(); ++k) {
        UIBottleComponent* bottle = bottleFillImageList[k].Get();
        if (bottle == nullptr) continue;
        bottle->gameObject()->SetActive(k == i);
        if (k == i) bottle->UpdateLiquid(static_cast<float>(manager->GetCurrentBottleProgress()) / 100.0f);
    }
}

void VuzoEcoThanksRewardPopup::Start() {
    Popup::Start();
    if (engine::Button* b = claimButton.Get()) b->onClick.AddListener(this, [this] { Claim(); });
}

void VuzoEcoThanksRewardPopup::Claim() {
    if (VuzoEcoManager::Exists()) {
        VuzoEcoManager* manager = TheVuzoEcoManager();
        manager->AddProgressToBottle(10, 0);
        for (int k = 1; k < VuzoEcoRules::BottleTypes; ++k) manager->AddProgressToBottle(5, k);
        // Adds nothing but raises OnProgressUpdated, which the calls above do not. After a reset
        // at size 50 the bottles then stand at 20 % and four times 10 %; a smaller size caps the
        // gift.
        manager->AddProgress(0);
    }
    Hide(false);
}
