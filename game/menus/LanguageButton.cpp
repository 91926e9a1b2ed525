/*
 * Labels one language button, marks it when its language is the saved one, and passes its click to
 * the popup, which saves the choice and updates the buttons again.
 */
#include "game/menus/LanguageButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguagePopup.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

void LanguageButton::InitButton(const std::string& code, LanguagePopup* owner) {
    language = code;
    popup = owner;
    button = GetComponent<engine::Button>();
    if (textUI) textUI->SetText(LanguagePopup::GetLanguageLabel(code));
    if (button) button->onClick.AddListener(this, [this] { SetLanguage(); });
    UpdateUI();
}

void LanguageButton::UpdateUI() {
    // Both codes are lowered first, so a saved "EN" still marks the button for "en".
    const bool current = engine::Unicode::AsciiToLower(PlayerProfile::SavedLanguage()) ==
                         engine::Unicode::AsciiToLower(language);
    if (textUI) textUI->SetFontStyle(engine::FontStyle{true, current});
    if (button) button->SetInteractable(!current);
}

void LanguageButton::SetLanguage() {
    if (popup) popup->ChooseLanguage(language);
}

}  // namespace Glyphor
