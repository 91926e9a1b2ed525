/*
 * Fills one chapter row of the list and routes taps on its landmarks. Setup keeps the chapter
 * number, writes the title, takes a pooled row for each landmark and tints the graphics in the
 * chapter's colour. A tap comes back with the row's Index and Data and leaves through
 * OnCategorySelected.
 */
#include "game/menus/PackItemUI.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/content/PackInfo.h"
#include "game/framework/glyphor/ObjectPool.h"
#include "game/menus/CategoryItemUI.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace Glyphor {

void PackItemUI::Start() {
    if (localization != nullptr) localization->OnLocalize.Add(this, &PackItemUI::OnLocalize);
}

void PackItemUI::Setup(PackInfo* pack, ObjectPool& categoryItemPool) {
    if (pack == nullptr) return;
    packIndex = pack->packIndex;
    UpdateTitle();
    for (std::size_t i = 0; i < pack->categoryInfos.size(); ++i) {
        auto* row = categoryItemPool.GetObject<CategoryItemUI>(categoryListContainer.Get());
        if (row == nullptr) continue;
        row->localization = localization;
        row->Setup(pack, pack->categoryInfos[i].get());
        row->Index = static_cast<int>(i);
        // The click handler's any_cast matches exactly PackInfo*; with any other stored type the
        // chapter would arrive as null.
        row->Data = pack;
        engine::Ref<PackItemUI> self = this;
        // OnCategorySelected is looked up at the tap, so the owner may assign it after Setup, as
        // UIController does.
        row->OnListItemClicked = [self](int index, const std::any& data) {
            if (!self || !self->OnCategorySelected) return;
            PackInfo* const* chosen = std::any_cast<PackInfo*>(&data);
            self->OnCategorySelected(chosen != nullptr ? *chosen : nullptr, index);
        };
    }
    for (const engine::Ref<engine::Graphic>& graphic : coloredGraphics) {
        if (graphic) graphic->SetColor(pack->color);
    }
}

void PackItemUI::UpdateTitle() {
    if (displayNameText)
        displayNameText->SetText(TranslateTerm(localization, "Main/Chapter") + " " +
                                 std::to_string(packIndex));
}

}  // namespace Glyphor
