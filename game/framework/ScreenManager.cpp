/*
 * Moves between screens by id: a switch hides the current screen, shows the next and tells the
 * listeners. Show, Back, BackTo and Home all end in SwitchTo. A forward switch pushes the id being
 * left, while Back pops its target first and pushes nothing, so the stack holds just the way back.
 * The escape key is offered to the popups first, then quits on the home screen or goes back
 * elsewhere.
 */
#include "game/framework/ScreenManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/PopupManager.h"

namespace zentu {

void ScreenManager::Start() {
    backStack.clear();
    for (const auto& ref : screens) {
        Screen* screen = ref.Get();
        if (screen == nullptr) continue;
        // Called for its side effect: a missing canvas group is added before Initialize runs.
        screen->Group();
        screen->Initialize();
        screen->gameObject()->SetActive(true);
        screen->Hide(false, true);
    }
    SwitchTo(homeScreenId, false, true);
}

void ScreenManager::Update() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr || !events->KeyPressedThisFrame(engine::UiKey::Escape)) return;
    if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) return;
    if (CurrentScreenId() == homeScreenId)
        engine::Application::Quit();
    else
        Back();
}

void ScreenManager::Show(std::string_view screenId) {
    if (CurrentScreenId() == screenId) return;
    SwitchTo(screenId, false, false);
}

void ScreenManager::Back() {
    if (backStack.empty()) {
        engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    // Copied out first, because pop_back destroys the string in the stack.
    const std::string target = backStack.back();
    backStack.pop_back();
    SwitchTo(target, true, false);
}

void ScreenManager::BackTo(std::string_view screenId) {
    while (!backStack.empty()) {
        // The match is left for Back to pop: with main, a, b on the stack, BackTo("a") drops b,
        // then Back takes a and shows it, leaving main.
        if (backStack.back() == screenId) {
            Back();
            return;
        }
        backStack.pop_back();
    }
    Home();
}

void ScreenManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    SwitchTo(homeScreenId, true, false);
    backStack.clear();
}

Screen* ScreenManager::GetScreenById(std::string_view screenId) const {
    for (const auto& ref : screens)
        if (Screen* screen = ref.Get(); screen && screen->Id() == screenId) return screen;
    engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + std::string(screenId));
    return nullptr;
}

std::string ScreenManager::CurrentScreenId() const {
    const Screen* screen = currentScreen.Get();
    return screen ? screen->Id() : std::string();
}

void ScreenManager::SwitchTo(std::string_view screenIdView, bool back, bool immediate) {
    const std::string screenId(screenIdView);  // the caller's text may live in the back stack
    engine::Log::Info("[ScreenController] Showing screen " + screenId);
    Screen* next = GetScreenById(screenId);
    if (next == nullptr) {
        engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
        return;
    }
    // If the current screen has been destroyed, nothing is hidden or pushed and OnSwitchingScreens
    // is not raised.
    if (Screen* current = currentScreen.Get()) {
        current->Hide(back, immediate);
        if (!back) backStack.push_back(current->Id());
        OnSwitchingScreens.Invoke(current->Id(), screenId);
    }
    next->Show(back, immediate);
    // Set after Show, so OnSwitchingScreens listeners and the new screen's OnShow still get the
    // old id from CurrentScreenId, while OnShowingScreen listeners get the new one.
    currentScreen = next;
    OnShowingScreen.Invoke(screenId);
}

}  // namespace zentu
