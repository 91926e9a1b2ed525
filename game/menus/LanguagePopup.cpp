/*
 * Builds one button per offered language and applies the player's choice. Initialize creates the
 * buttons and hands each its code and this popup; a click comes back through ChooseLanguage. The
 * buttons and the name text read the saved language from PlayerProfile instead of being told it,
 * so saving has to come before refreshing them.
 */
#include "game/menus/LanguagePopup.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/Unicode.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/LanguageLetters.h"
#include "game/menus/LanguageButton.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

namespace {

// Ids must be lower case, since the lookup lowers only the code it is given. The size is explicit:
// a further row does not compile until 30 is raised.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kNames = {{
    {"af", "Afrikaans"},      {"al", "Shqip"},      {"az", "Azərbaycan"},
    {"bg", "български"},      {"cz", "čeština"},    {"de", "Deutsch"},
    {"dk", "Dansk"},          {"en", "English"},    {"es", "Español"},
    {"fi", "suomi"},          {"fr", "Français"},   {"gr", "Ελληνικά"},
    {"hr", "hrvatski"},       {"hu", "magyar"},     {"id", "Bahasa Indonesia"},
    {"it", "Italiano"},       {"ja", "日本語"},     {"kk", "Қазақ тілі"},
    {"lt", "lietuvių kalba"}, {"nl", "Nederlands"}, {"no", "Norsk"},
    {"pl", "polski"},         {"pt", "Português"},  {"ro", "Română"},
    {"ru", "Русский"},        {"se", "svenska"},    {"sk", "Slovenčina"},
    {"sl", "slovenščina"},    {"tr", "Türkçe"},     {"ua", "Українська"},
}};

}  // namespace

std::string LanguagePopup::GetLanguageName(std::string_view code) {
    // For example, "DE" becomes "de" and finds "Deutsch".
    const std::string lower = engine::Unicode::AsciiToLower(code);
    for (const auto& [id, name] : kNames) {
        if (id == lower) return std::string(name);
    }
    return "";
}

std::string LanguagePopup::GetLanguageLabel(std::string_view code) {
    // The code goes along with the name because the capitals follow the language's own case rules.
    return LanguageLetters::ToDisplay(GetLanguageName(code), code);
}

std::vector<std::string> LanguagePopup::GetAvailableLanguages() {
    return BundleJsonParser::ShippedLanguageIds();
}

void LanguagePopup::Initialize() {
    Popup::Initialize();
    // Without a template the button list stays empty, and UpdateButtons has nothing to do.
    if (!buttonTemplate) return;
    for (const std::string& code : GetAvailableLanguages()) {
        engine::GameObject* made = engine::Instantiate(buttonTemplate, content.Get());
        auto* languageButton = made != nullptr ? made->GetComponent<LanguageButton>() : nullptr;
        if (languageButton == nullptr) continue;
        languageButton->InitButton(code, this);
        _buttons.push_back(languageButton);
    }
}

void LanguagePopup::ChooseLanguage(const std::string& code) {
    // Saved first, because UpdateLanguageNameText and each button's UpdateUI read this value back
    // below.
    PlayerProfile::SetSavedLanguage(code);
    if (localization != nullptr) localization->SetCurrentLanguage(code);
    Hide(true);
    UpdateLanguageNameText();
    UpdateButtons();
}

void LanguagePopup::UpdateButtons() {
    for (const engine::Ref<LanguageButton>& button : _buttons) {
        if (button) button->UpdateUI();
    }
}

void LanguagePopup::UpdateLanguageNameText() {
    if (languageNameText) {
        languageNameText->SetText(
            GetLanguageLabel(PlayerProfile::SavedLanguage()));
    }
}

void LanguagePopup::SetEnableBackButtons(bool enable) {
    // The back key and the close buttons change together, so neither can close the popup while the
    // other is blocked.
    canAndroidBackClosePopup = enable;
    for (const engine::Ref<engine::Button>& button : closeButtons) {
        if (button) button->SetInteractable(enable);
    }
}

void LanguagePopup::OnShowing(const zentu::PopupData& inData) {
    // Each showing starts closable, even if closing was disabled during an earlier one.
    SetEnableBackButtons(true);
    Popup::OnShowing(inData);
}

}  // namespace Glyphor
