/*
 * Drives the running game to one eco view, a step at a time, polling from Update until each stage
 * is ready. It leaves the home screen, waits for a loaded level, opens the view, and for a
 * certificate waits for its screen and reveals it.
 */
#include "scenes/eco/EcoShowcase.h"

#if GLYPHOR_DEV_BUILD

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/eco/CertificateDisplayFullScreen.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/framework/PopupManager.h"
#include "game/menus/UIController.h"
#include "game/puzzle/GameController.h"

namespace scenes {

void EcoShowcase::Update() {
    if (view.empty() || !Glyphor::UIController::Exists() || !Glyphor::GameController::Exists() ||
        !VuzoEcoManager::Exists())
        return;
    zentu::PopupManager* popups = zentu::PopupManager::Instance();
    Glyphor::GameController* game = Glyphor::GameController::Instance();
    if (step_ == 0) {
        step_ = 1;
        popups->Hide(VuzoEcoManager::IntroPopupId);
        if (!game->CurrentActiveLevel) Glyphor::UIController::Instance()->OnMainScreenPlayClicked();
        return;
    }
    // A level can be active while its words are still loading, so both are checked before the view
    // opens.
    if (step_ == 1) {
        if (!game->CurrentActiveLevel || game->IsLoadingWords()) return;
        step_ = 2;
        if (view == "bottles") popups->Show(VuzoEcoManager::EventPopupId);
        if (view == "certificate") VuzoEcoManager::Instance()->RequestCertificate(1, "Alex Rivers", "");
        return;
    }
    if (step_ == 2 && view == "certificate") {
        CertificateDisplayFullScreen* screen = engine::FindObjectOfType<CertificateDisplayFullScreen>();
        // The id is empty until a certificate has arrived, so the slider waits for it.
        if (screen == nullptr || screen->myCertificate.certificate_id.empty()) return;
        step_ = 3;
        if (engine::Slider* slider = screen->revealSlider.Get()) slider->SetValue(1.0f);
    }
}

}  // namespace scenes

#endif
