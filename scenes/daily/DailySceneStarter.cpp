/*
 * Starts the daily calendar once the game controller exists and, if a view name is set, opens that
 * view a single time for a screenshot. Update polls each frame and moves through these stages with
 * two flags that are never reset. OpenView writes sample day states for the views that need them
 * before it shows the screen.
 */
#include "scenes/daily/DailySceneStarter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/daily/DailyPuzzleManager.h"
#include "game/daily/DailyrewardPopup.h"
#include "game/daily/Screen_DailyPuzzle.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/GameController.h"

namespace scenes {

void DailySceneStarter::Update() {
    if (!started_ && Glyphor::GameController::Exists()) {
        started_ = true;
        if (manager) manager->SetActive(true);
    }
    if (!started_ || viewDone_ || view.empty()) return;
    // Past the first level's opening, so the view is what stays on screen.
    if (!Glyphor::GameController::Instance()->CurrentActiveLevel) return;
    // Time adds up just in frames with an active level, so the one second starts after the level
    // appears.
    waited_ += engine::Time::deltaTime();
    if (waited_ < 1.0f) return;
    // Set before opening, so there is one attempt even if OpenView returns early for want of a
    // manager.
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
                // Days 0 to 3 count as collected whatever they give; days 4 to 6 stay open if
                // their reward is not 0.
                day->CollectedReward = day->Reward == 0 || d < 4;
            }
        }
        screens->Show(Glyphor::Screen_DailyPuzzle::ScreenId);
    } else if (view == "coinflip") {
        for (int d = 0; d < 30; ++d) {
            if (Glyphor::DailyPuzzleDay* day = daily->GetLevelByIndex(d)) {
                day->Completed = true;
                // Leaves index 29, the thirtieth day, as the one still to claim.
                day->CollectedReward = d < 29;
            }
        }
        screens->Show(Glyphor::Screen_DailyPuzzle::ScreenId);
        if (auto* screen = engine::FindObjectOfType<Glyphor::Screen_DailyPuzzle>()) {
            // The delayed calls test this Ref because the screen may be destroyed before they run.
            engine::Ref<Glyphor::Screen_DailyPuzzle> ref(screen);
            // Once the tiles have faded in: the claim, and the flip when the coin shows.
            Invoke("Claim", 1.2f, [ref] {
                if (ref) ref->ClaimReward();
            });
            Invoke("Flip", 4.0f, [ref] {
                if (ref) ref->FlipCoin();
            });
        }
    } else if (view == "home") {
        screens->Home();
    } else if (view == "machine") {
        if (zentu::PopupManager* popups = zentu::PopupManager::Instance())
            popups->Show(Glyphor::PopupIds::DailyReward);
        Invoke("Engage", 0.5f, [] {
            if (auto* popup = engine::FindObjectOfType<Glyphor::DailyrewardPopup>()) popup->EngageMachine();
        });
    }
}

}  // namespace scenes
