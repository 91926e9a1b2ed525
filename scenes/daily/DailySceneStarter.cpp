#include "scenes/daily/DailySceneStarter.h"

#include "engine/core/GameObject.h"
#include "game/daily/DailyPuzzleManager.h"
#include "game/daily/Screen_DailyPuzzle.h"
#include "game/daily/SlotMachine.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/GameController.h"

namespace scenes {

void DailySceneStarter::Update() {
    if (!started_ && Glyphor::GameController::Exists()) {
        started_ = true;
        if (manager) manager->SetActive(true);
    }
    if (!started_ || viewDone_ || view.empty()) return;
    // Past the first level's opening, so the view is what stays on screen.
    if (++frames_ < 30) return;
    viewDone_ = true;
    OpenView();
}

void DailySceneStarter::OpenView() {
    Glyphor::DailyPuzzleManager* daily = Glyphor::DailyPuzzleManager::Instance();
    zentu::ScreenManager* screens = zentu::ScreenManager::Instance();
    if (daily == nullptr || screens == nullptr) return;
    if (view == "daily") {
        // A calendar part way through: some days done, one reward waiting.
        for (int d = 0; d < 7; ++d) {
            if (Glyphor::DailyPuzzleDay* day = daily->GetLevelByIndex(d)) {
                day->Completed = true;
                day->CollectedReward = day->Reward == 0 || d < 4;
            }
        }
        screens->Show(Glyphor::Screen_DailyPuzzle::ScreenId);
    } else if (view == "coinflip") {
        for (int d = 0; d < 30; ++d) {
            if (Glyphor::DailyPuzzleDay* day = daily->GetLevelByIndex(d)) {
                day->Completed = true;
                day->CollectedReward = d < 29;
            }
        }
        screens->Show(Glyphor::Screen_DailyPuzzle::ScreenId);
        if (auto* screen = engine::FindObjectOfType<Glyphor::Screen_DailyPuzzle>()) {
            screen->ClaimReward();
            Invoke("Flip", 2.8f, [s = engine::Ref<Glyphor::Screen_DailyPuzzle>(screen)] {
                if (s) s->FlipCoin();
            });
        }
    } else if (view == "machine") {
        if (zentu::PopupManager* popups = zentu::PopupManager::Instance()) popups->Show("dailyreward");
        Invoke("Engage", 0.6f, [] {
            if (auto* machine = engine::FindObjectOfType<Gizmoria::SlotMachine>()) machine->Engage();
        });
    }
}

}  // namespace scenes
