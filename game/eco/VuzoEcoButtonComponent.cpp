/*
 * Keeps the eco button in step with the manager's progress. At start it either hides the button
 * for good or hooks UpdateUI to the screen's and popup's showing and ProgressUpdates to the
 * manager's event. UpdateUI redraws the whole state from the manager, while ProgressUpdates adds
 * the effects of a single change on top. Changes that come while the button is out of view are
 * dropped, since the next showing redraws everything.
 */
#include "game/eco/VuzoEcoButtonComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/framework/Popup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/Screen.h"

namespace {

// The scene singletons this file reaches, each through its one accessor here.
VuzoEcoManager* TheVuzoEcoManager() { return VuzoEcoManager::Instance(); }
void SetShown(engine::GameObject* go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}
}  // namespace

void VuzoEcoButtonComponent::Start() {
    VuzoEcoManager::EnsureStore();
    CheckActivation();
    if (engine::Button* b = button.Get()) {
        b->onClick.AddListener(this, [] {
            if (zentu::PopupManager::Exists())
                zentu::PopupManager::Instance()->Show(VuzoEcoManager::EventPopupId);
        });
    }
}

void VuzoEcoButtonComponent::CheckActivation() {
    engine::CanvasGroup* group = buttonGroup.Get();
    if (group == nullptr) return;
    if (!VuzoEcoManager::IsVuzoEcoActive()) {
        group->SetAlpha(0.0f);
        group->blocksRaycasts = false;
        group->gameObject()->SetActive(false);
        return;
    }
    group->SetAlpha(1.0f);
    group->blocksRaycasts = true;
    engine::Ref<VuzoEcoButtonComponent> self = this;
    if (zentu::Screen* screen = gameScreen.Get()) {
        // OnShow holds a single callable, so the handler already there is kept and called first;
        // plain assignment would drop it.
        auto before = screen->OnShow;
        screen->OnShow = [before, self] {
            if (before) before();
            if (self) self->UpdateUI();
        };
    }
    if (zentu::Popup* popup = gamePopup.Get())
        popup->OnShowEvent.AddListener(this, [self] {
            if (self) self->UpdateUI();
        });
    if (VuzoEcoManager* manager = TheVuzoEcoManager()) {
        // Removing before adding keeps one subscription, so a progress change is not handled
        // twice.
        manager->OnProgressUpdated.Remove(this, &VuzoEcoButtonComponent::ProgressUpdates);
        manager->OnProgressUpdated.Add(this, &VuzoEcoButtonComponent::ProgressUpdates);
    }
    // Draws the button once without waiting for a showing or a progress change.
    Invoke("UpdateUI", 0.1f, [this] { UpdateUI(); });
}

void VuzoEcoButtonComponent::OnDestroy() {
    // Unsubscribes so that a manager outliving this button does not call into a destroyed object.
    if (VuzoEcoManager::Exists()) TheVuzoEcoManager()->OnProgressUpdated.RemoveAll(this);
}

void VuzoEcoButtonComponent::UpdateUI() {
    // Both effects go off first, so a burst from an earlier bottle does not linger;
    // SetCompletedVFX turns the final one on again if it is due.
    SetShown(vfxBottleCompleted.Get(), false);
    SetShown(vfxAllCompleted.Get(), false);
    VuzoEcoManager* manager = VuzoEcoManager::Exists() ? TheVuzoEcoManager() : nullptr;
    if (manager == nullptr) return;
    // A value of 2 picks the third colour. A value past the list gives white, and so does a
    // negative one, which the cast turns into a huge index.
    const auto i = static_cast<std::size_t>(manager->GetFilledBottleNumber());
    const engine::Color c = i < fillColors.size() ? fillColors[i] : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    if (engine::Image* fill = fillImage.Get()) {
        // Progress is in percent and the fill runs from 0 to 1, so 40 becomes 0.4.
        fill->SetFillAmount(static_cast<float>(manager->GetCurrentBottleProgress()) / 100.0f);
        fill->SetColor(c);
    }
    const engine::Color dark = VuzoEcoRules::DarkTint(c);
    if (engine::Image* bg = fillImageBg.Get()) bg->SetColor(dark);
    if (engine::Image* ring = fillImageRing.Get()) ring->SetColor(dark);
    SetCompletedVFX();
}

void VuzoEcoButtonComponent::SetCompletedVFX() {
    if (VuzoEcoManager::Exists() && TheVuzoEcoManager()->HasAllBottles())
        SetShown(vfxAllCompleted.Get(), true);
}

void VuzoEcoButtonComponent::ProgressUpdates(bool passBottle) {
    // An unset screen or popup sets no condition.
    if (gameScreen && !gameScreen->IsShowing()) return;
    if (gamePopup && !gamePopup->IsShowing()) return;
    // Must come before the effects below, because it switches them off.
    UpdateUI();
    if (passBottle) {
        if (TheVuzoEcoManager()->HasAllBottles())
            SetCompletedVFX();
        else
            SetShown(vfxBottleCompleted.Get(), true);
    } else if (engine::ParticleEmitter* particles = particleSystem.Get()) {
        // Stopped first so that units collected in quick succession each restart the burst.
        if (particles->isPlaying()) particles->Stop();
        particles->Play();
    }
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    // A killed punch can leave the scale partway; without the reset the next punch would start
    // from that size.
    t->SetLocalScale(engine::Vector3::one());
    engine::Ref<engine::Transform> target = t;
    engine::TweenPunchScale(*t, {0.25f, 0.25f, 0.25f}, 0.25f, 10.0f, 1.0f).OnComplete([target] {
        if (target) target->SetLocalScale(engine::Vector3::one());
    });
}
