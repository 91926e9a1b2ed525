/*
 * Ties a back button to the screen manager: clicks call its Back, and its switching event drives a
 * fade of the button's canvas group.
 */
#include "game/framework/ScreenBackButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/PopupTweens.h"
#include "game/framework/ScreenManager.h"

namespace zentu {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
ScreenManager* TheScreenManager() { return ScreenManager::Instance(); }

}  // namespace

void ScreenBackButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, [] {
            if (ScreenManager* manager = TheScreenManager()) manager->Back();
        });
    }
    // Starts transparent; only a later switch away from home fades it in.
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.0f);
    if (ScreenManager* manager = TheScreenManager())
        manager->OnSwitchingScreens.Add(this, &ScreenBackButton::OnSwitching);
}

// Exists neither searches nor warns, so teardown stays quiet when the manager has already gone.
void ScreenBackButton::OnDestroy() {
    if (ScreenManager::Exists()) TheScreenManager()->OnSwitchingScreens.RemoveAll(this);
}

// With home "main", a switch to "main" fades 1 to 0 and one from "main" fades 0 to 1. A switch
// between two other screens returns early and leaves a running fade alone.
void ScreenBackButton::OnSwitching(std::string from, std::string to) {
    ScreenManager* manager = TheScreenManager();
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (manager == nullptr || group == nullptr) return;
    float start = 0.0f;
    float end = 0.0f;
    if (to == manager->HomeScreenId()) {
        start = 1.0f;
    } else if (from == manager->HomeScreenId()) {
        end = 1.0f;
    } else {
        return;
    }
    fade.Kill();
    fade = transition::FromTo(
        *group, [group](float a) { group->SetAlpha(a); }, start, end, fadeDuration, engine::Ease::OutCubic);
    transition::DrawStart(fade);
}

}  // namespace zentu
