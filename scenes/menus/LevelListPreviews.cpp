/*
 * On a switch to the level screen, loads the open levels that have no text yet, then refreshes the
 * list if a load succeeded.
 */
#include "scenes/menus/LevelListPreviews.h"

#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/UIController.h"
#include "game/puzzle/GameController.h"

namespace scenes {

void LevelListPreviews::Start() {
    if (zentu::ScreenManager* screens = zentu::ScreenManager::Instance())
        screens->OnSwitchingScreens.Add(this, &LevelListPreviews::OnSwitching);
}

void LevelListPreviews::OnSwitching(std::string, std::string toScreenId) {
    if (toScreenId != LevelScreenId || !Glyphor::UIController::Exists()) return;
    Glyphor::UIController* menus = Glyphor::UIController::Instance();
    Glyphor::CategoryInfo* category = menus->selectedCategoryInfo;
    if (category == nullptr) return;
    bool generated = false;
    for (const auto& level : category->LevelDatas) {
        // Locked rows show no preview, so only the open levels are worth generating.
        if (!level || Glyphor::GameController::IsLevelLocked(*level) || !level->LevelFileContents().empty())
            continue;
        // The flag is a local captured by reference, so this relies on the callback running before
        // LoadTextAsset returns.
        level->LoadTextAsset([&generated](bool ok) { generated = generated || ok; });
    }
    // One refresh serves the whole loop, and none is made if no level was loaded.
    if (generated) menus->UpdateLevelListItems();
}

}  // namespace scenes
