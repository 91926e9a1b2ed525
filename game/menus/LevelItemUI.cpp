/*
 * Fills one row of the level list from a level's data. Setup may be called again on the same row
 * for another level, so it sets or resets what an earlier level changed: the lock, the preview
 * layout, the colours and the marking tweens. The scene's own layout is remembered on the first
 * call and serves as the fallback.
 */
#include "game/menus/LevelItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/data/Unicode.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/content/LanguageLetters.h"
#include "game/content/LevelData.h"
#include "game/framework/glyphor/UIAnimation.h"
#include "game/menus/LevelPreviewText.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace Glyphor {

void LevelItemUI::Setup(LevelData* levelData, engine::Color packColor) {
    if (levelData == nullptr) return;
    engine::Text* preview = levelPreview ? levelPreview->Label() : nullptr;
    engine::RectTransform* previewRect =
        levelPreview ? levelPreview->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    // The defaults must be read before the code below overwrites them; on a later call they would
    // be the previous level's values. The language listener is added here too, so it is registered
    // once.
    if (!initialized) {
        initialized = true;
        if (levelPreview) defaultRadius = levelPreview->radius;
        if (preview != nullptr) defaultFontSize = static_cast<int>(preview->GetFontSize());
        if (previewRect != nullptr) defaultYPos = previewRect->anchoredPosition().y;
        if (localization != nullptr) localization->OnLocalize.Add(this, &LevelItemUI::OnLocalize);
    }
    const bool locked = GameController::IsLevelLocked(*levelData);
    const bool completed = GameController::IsLevelCompleted(*levelData);
    SetShown(lockedIndicator.Get(), locked);
    if (levelPreview) SetShown(levelPreview->gameObject(), !locked);
    if (engine::Button* button = UIButton()) button->SetInteractable(!locked);

    // Kept in the row so that a language change can rebuild the title without the level data.
    levelNumber = levelData->GameLevelNumber;
    UpdateTitle();

    if (levelPreview) {
        const std::string& letters = levelData->Letters();
        if (preview != nullptr) preview->SetText(LanguageLetters::ToDisplay(levelData->LevelLetters()));
        // Counts code points, not bytes: "ÄB" takes three bytes in UTF-8 but counts as 2.
        const int count = static_cast<int>(engine::Unicode::CodePointCount(letters));
        // Starting from the defaults gives a letter count without a setting the scene's layout,
        // not that of the level shown before.
        float radius = defaultRadius;
        int fontSize = defaultFontSize;
        float y = defaultYPos;
        for (const LevelPreviewSetting& setting : letterPreviewSettings) {
            if (setting.letterCount != count) continue;
            radius = setting.radius;
            fontSize = setting.fontSize;
            y = setting.yPos;
            // The first setting for a letter count wins; later duplicates are ignored.
            break;
        }
        levelPreview->radius = radius;
        if (preview != nullptr) {
            preview->SetFontSize(static_cast<float>(fontSize));
            // The radius is not part of the text, so the glyphs are marked for another layout even
            // if the letters and font size stay the same.
            preview->SetGlyphsDirty();
        }
        if (previewRect != nullptr) previewRect->SetAnchoredPosition({previewRect->anchoredPosition().x, y});
    }
    for (const engine::Ref<engine::Graphic>& graphic : coloredGraphics) {
        if (graphic) graphic->SetColor(packColor);
    }

    // The next level to play is unlocked but not completed. While DebugDisableLocking is set, no
    // row is marked.
    isCurrent = !locked && !completed && !GameController::DebugDisableLocking;
    if (isCurrent) {
        UIAnimation::PlayAllById(gameObject(), currentLevelAnimationId);
    } else {
        UIAnimation::StopAllById(gameObject(), currentLevelAnimationId);
        // A stopped tween can leave the row partly scaled, so full size is restored.
        transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void LevelItemUI::UpdateTitle() {
    if (displayNameText)
        displayNameText->SetText(TranslateTerm(localization, "Main/LevelX", std::to_string(levelNumber)));
}

}  // namespace Glyphor
