/*
 * Refreshes the list about to be shown: the pack list directly, the level list after loading the
 * open levels that still lack their text.
 */
#include "scenes/menus/MenuLists.h"

#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/UIController.h"
#include "game/puzzle/GameController.h"

namespace scenes {

void MenuLists::Start() {
    if (zentu::ScreenManager* screens = zentu::ScreenManager::Instance())
        screens->OnSwitchingScreens.Add(this, &MenuLists::OnSwitching);
}

void MenuLists::OnSwitching(std::string, std::string toScreenId) {
    if (!Glyphor::UIController::Exists()) return;
    Glyphor::UIController* menus = Glyphor::UIController::Instance();
    if (toScreenId == PackScreenId) {
        menus->UpdatePackListUI();
        return;
    }
    if (toScreenId != LevelScreenId) return;
    if (Glyphor::CategoryInfo* category = menus->selectedCategoryInfo) {
        for (const auto& level : category->LevelDatas) {
            // Locked rows show no preview, so only the open levels are worth generating.
            if (!level || Glyphor::GameController::IsLevelLocked(*level) ||
                !level->LevelFileContents().empty())
                continue;
            // The result is not needed, as the refresh below runs either way; a row can show a new
            // preview only if its load has finished by then.
            level->LoadTextAsset([](bool) {});
        }
    }
    // Runs even without a selected category or anything to load.
    menus->UpdateLevelListItems();
}

}  // namespace scenes
