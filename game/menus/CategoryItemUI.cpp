/*
 * Fills one row of the chapter list from a category and its pack: caption, level range, state
 * icons, button and tint. Setup remembers both records and subscribes to language changes, and
 * each change simply runs Setup again with them.
 */
#include "game/menus/CategoryItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/content/CategoryInfo.h"
#include "game/content/PackInfo.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace Glyphor {

void CategoryItemUI::Setup(PackInfo* pack, CategoryInfo* category) {
    // The flag keeps repeated calls, including those from OnLocalize, from subscribing again. It
    // stays false while localization is null, so a later call can still subscribe.
    if (!initalized && localization != nullptr) {
        localization->OnLocalize.Add(this, &CategoryItemUI::OnLocalize);
        initalized = true;
    }
    // Stored even when the category is null, so a language change does not bring back the previous
    // one.
    packInfo = pack;
    categoryInfo = category;
    if (category == nullptr) return;

    if (categoryNameText)
        categoryNameText->SetText(
            TranslateTerm(localization, "Main/GroupX", std::to_string(category->index)));
    if (numberOfLevelsText) {
        if (category->LevelDatas.empty()) {
            numberOfLevelsText->SetText(TranslateTerm(localization, "Main/NoLevels"));
        } else {
            // Takes the range from the first and last entries, so LevelDatas must be in ascending
            // order: levels 21 to 40 show as "21 - 40" after the translated word.
            numberOfLevelsText->SetText(TranslateTerm(localization, "Main/Levels") + " " +
                                        std::to_string(category->LevelDatas.front()->GameLevelNumber) +
                                        " - " + std::to_string(category->LevelDatas.back()->GameLevelNumber));
        }
    }
    // Without a controller the category counts as neither locked nor completed, so the play icon
    // shows and the button stays enabled.
    const GameController* controller = GameController::Instance();
    const bool locked = controller != nullptr && controller->IsCategoryLocked(*category);
    const bool completed = controller != nullptr && GameController::IsCategoryCompleted(category);
    SetShown(playIcon.Get(), !locked && !completed);
    SetShown(lockedIcon.Get(), locked);
    SetShown(completedIcon.Get(), completed);
    if (engine::Button* button = UIButton()) button->SetInteractable(!locked);
    if (pack != nullptr) {
        for (const engine::Ref<engine::Graphic>& graphic : coloredGraphics) {
            if (graphic) graphic->SetColor(pack->color);
        }
    }
}

void CategoryItemUI::OnLocalize() {
    Setup(packInfo, categoryInfo);
}

}  // namespace Glyphor
