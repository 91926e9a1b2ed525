/*
 * Refreshes the chapter and level lists whenever a screen switch leads to them, and scrolls the
 * chapter list to the player's chapter. The scroll cannot follow the rebuild at once:
 * RebuildPackList starts a short countdown, LateUpdate runs it down, and ShowCurrentChapter then
 * reads the rows' final positions.
 */
#include "scenes/menus/MenuLists.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/PackInfo.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/UIController.h"
#include "game/puzzle/GameController.h"

namespace scenes {

namespace {
Glyphor::UIController* TheUIController() {
    return Glyphor::UIController::Exists() ? Glyphor::UIController::Instance() : nullptr;
}
}  // namespace

void MenuLists::Start() {
    zentu::ScreenManager* screens = zentu::ScreenManager::Instance();
    if (screens == nullptr) return;
    // Subscribed before the early return below, so later switches are handled whichever screen is
    // showing now.
    screens->OnSwitchingScreens.Add(this, &MenuLists::OnSwitching);
    // The menus start once the catalogue is ready; a chapter list shown before then fills in now.
    if (screens->CurrentScreenId() != PackScreenId) return;
    if (Glyphor::UIController* menus = TheUIController()) RebuildPackList(*menus);
}

void MenuLists::OnSwitching(std::string, std::string toScreenId) {
    Glyphor::UIController* menus = TheUIController();
    if (menus == nullptr) return;
    if (toScreenId == PackScreenId) {
        RebuildPackList(*menus);
        return;
    }
    if (toScreenId != LevelScreenId) return;
    if (Glyphor::CategoryInfo* category = menus->selectedCategoryInfo) {
        for (const auto& level : category->LevelDatas) {
            // Locked rows show no preview, so only the open levels are worth generating.
            if (!level || Glyphor::GameController::IsLevelLocked(*level) ||
                !level->LevelFileContents().empty())
                continue;
            level->LoadTextAsset([](bool) {});
        }
    }
    menus->UpdateLevelListItems();
}

void MenuLists::RebuildPackList(Glyphor::UIController& menus) {
    menus.UpdatePackListUI();
    // Rows have their places once the list has been laid out.
    scrollIn_ = 2;
}

void MenuLists::LateUpdate() {
    if (scrollIn_ > 0 && --scrollIn_ == 0) ShowCurrentChapter();
}

void MenuLists::ShowCurrentChapter() {
    Glyphor::UIController* menus = TheUIController();
    Glyphor::GameController* game =
        Glyphor::GameController::Exists() ? Glyphor::GameController::Instance() : nullptr;
    engine::Transform* list = menus != nullptr ? menus->packListContainer.Get() : nullptr;
    if (game == nullptr || list == nullptr) return;
    // The player is in the chapter of the next level to play; after the very last level there is
    // none, so the last completed one decides. If neither is found, the index stays 0 and the
    // first chapter is shown.
    const Glyphor::CategoryInfo* current =
        game->GetCategoryInfoForLevelNumber(Glyphor::GameController::LastCompletedLevelNumber() + 1);
    if (current == nullptr)
        current = game->GetCategoryInfoForLevelNumber(Glyphor::GameController::LastCompletedLevelNumber());
    int chapter = 0;
    for (std::size_t i = 0; i < game->packInfos.size(); ++i)
        for (const auto& c : game->packInfos[i]->categoryInfos)
            if (c.get() == current) chapter = static_cast<int>(i);
    auto* content = list->gameObject()->GetComponent<engine::RectTransform>();
    auto* view = content != nullptr ? dynamic_cast<engine::RectTransform*>(list->parent()) : nullptr;
    if (view == nullptr) return;
    // The chapter rows are the list's active children, in chapter order, laid out from the top.
    int seen = 0;
    for (int i = 0; i < list->childCount(); ++i) {
        engine::Transform* child = list->GetChild(i);
        // Inactive children are skipped without being counted, as they would shift the index.
        if (!child->gameObject()->activeSelf()) continue;
        if (seen++ != chapter) continue;
        auto* row = child->gameObject()->GetComponent<engine::RectTransform>();
        if (row == nullptr) return;
        // The row's top edge as a distance below the content's top. A row at y -500 with yMax 100
        // gives 400; with content 1500 high in a view of 1200, the clamp limits the scroll to 300.
        const float top = -(row->anchoredPosition().y + row->rect().yMax());
        const float most = std::max(content->rect().height - view->rect().height, 0.0f);
        content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(top, 0.0f, most)});
        return;
    }
}

}  // namespace scenes
