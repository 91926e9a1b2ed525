/*
 * Keeps a screen show as a pending flag and lets Update do the check, so several shows before the
 * manager exists fold into one.
 */
#include "scenes/daily/DailyInfoTrigger.h"

#include "game/daily/DailyPuzzleManager.h"
#include "game/framework/ScreenManager.h"

namespace scenes {

void DailyInfoTrigger::Start() {
    if (!zentu::ScreenManager::Exists()) return;
    zentu::ScreenManager* screens = zentu::ScreenManager::Instance();
    screens->OnShowingScreen.Add(this, &DailyInfoTrigger::OnScreen);
    subscribed_ = true;
    // The first screen may have come up before this started.
    OnScreen(screens->CurrentScreenId());
}

void DailyInfoTrigger::OnScreen(std::string screenId) {
    if (screenId == homeScreenId || screenId == dailyScreenId) pending_ = true;
}

void DailyInfoTrigger::Update() {
    // Start leaves quietly without a screen manager, so Update repeats it until the subscription
    // is made.
    if (!subscribed_) {
        Start();
        return;
    }
    if (!pending_) return;
    if (!Glyphor::DailyPuzzleManager::Exists()) return;
    pending_ = false;
    Glyphor::DailyPuzzleManager::Instance()->CheckMainScreenButton();
}

}  // namespace scenes
