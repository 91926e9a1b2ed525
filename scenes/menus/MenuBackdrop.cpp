/*
 * Shows or hides its object through a canvas group's alpha as screens change, so the object itself
 * stays active.
 */
#include "scenes/menus/MenuBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/ScreenManager.h"

namespace scenes {

void MenuBackdrop::Start() {
    if (gameObject()->GetComponent<engine::CanvasGroup>() == nullptr) {
        auto* group = gameObject()->AddComponent<engine::CanvasGroup>();
        group->blocksRaycasts = false;
    }
    if (zentu::ScreenManager* screens = zentu::ScreenManager::Instance()) {
        screens->OnSwitchingScreens.Add(this, &MenuBackdrop::OnSwitching);
        // The event tells of later switches only, so the screen already showing is applied here by
        // hand.
        OnSwitching("", screens->CurrentScreenId());
    }
}

void MenuBackdrop::OnSwitching(std::string, std::string toScreenId) {
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(toScreenId == PlayScreenId ? 0.0f : 1.0f);
}

}  // namespace scenes
