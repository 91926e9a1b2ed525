/*
 * Gives text components one shared default font. A FontSetComponent applies it at start and again
 * when OnUpdateAllFonts is raised; without a manager, a text component or a font, nothing changes.
 */
#include "game/framework/FontManager.h"

#include "engine/ui/Text.h"

std::shared_ptr<const engine::Font> FontManager::GetDefaultFont() const {
    return fontObject ? fontObject->fontRegular : nullptr;
}

std::shared_ptr<const engine::Font> FontManager::GetFont(const engine::Text*) const {
    return GetDefaultFont();
}

void FontSetComponent::Start() {
    ApplyFont();
    // Removing first keeps a repeated Start from subscribing twice.
    FontManager::OnUpdateAllFonts.Remove(this, &FontSetComponent::ApplyFont);
    FontManager::OnUpdateAllFonts.Add(this, &FontSetComponent::ApplyFont);
}

void FontSetComponent::ApplyFont() {
    FontManager* manager = FontManager::Instance();
    auto* text = GetComponent<engine::Text>();
    if (!manager || !text) return;
    std::shared_ptr<const engine::Font> font = manager->GetDefaultFont();
    if (font && text->GetFont() != font) text->SetFont(font);
}
