/*
 * Opens one chosen view a single time from Update, as soon as both the UIController and the
 * GameController exist; done_ then stops further runs.
 */
#include "scenes/menus/MenuShowcase.h"

#if GLYPHOR_DEV_BUILD

#include "game/content/CategoryInfo.h"
#include "game/content/PackInfo.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/ScreenIds.h"
#include "game/menus/UIController.h"
#include "game/puzzle/GameController.h"

namespace scenes {

void MenuShowcase::Update() {
    if (done_ || view.empty() || !Glyphor::UIController::Exists() || !Glyphor::GameController::Exists())
        return;
    Glyphor::GameController* game = Glyphor::GameController::Instance();
    Glyphor::UIController* menus = Glyphor::UIController::Instance();
    if (view == "level_complete") {
        // Returns without setting done_, so the check repeats on later updates until a level is
        // active and its words are loaded.
        if (!game->CurrentActiveLevel || game->IsLoadingWords()) return;
        done_ = true;
        game->CompleteLevel(*game->CurrentActiveLevel);
        return;
    }
    done_ = true;
    if (view == "pack" || view == "level") {
        menus->UpdatePackListUI();
        zentu::ScreenManager::Instance()->Show(Glyphor::ScreenIds::Pack);
        // The landmark being played: the first not completed.
        if (view == "level" && !game->packInfos.empty()) {
            Glyphor::PackInfo* pack = game->packInfos.front().get();
            int index = 0;
            // The loop stops at the last landmark even if that is completed too: with three
            // landmarks and two completed index is 2, and with all three completed it is still 2.
            while (index + 1 < static_cast<int>(pack->categoryInfos.size()) &&
                   Glyphor::GameController::IsCategoryCompleted(pack->categoryInfos[index].get()))
                ++index;
            menus->OnCategorySelected(pack, index);
        }
    } else {
        zentu::PopupManager::Instance()->Show(view);
    }
}

}  // namespace scenes

#endif
