#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Localization;
class Text;
class Transform;
}  // namespace engine

namespace Glyphor {

class LanguageButton;

/// The choice of the interface and word-list language: one button per language whose content
/// ships, the saved one marked and not pressable. Choosing stores the language, switches the
/// localisation library and closes the popup.
class LanguagePopup : public zentu::Popup {
public:
    /// Template of one button; its object carries a `LanguageButton` and a button.
    engine::Prefab buttonTemplate;
    /// Where the buttons go, in list order.
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    /// The saved language's name (optional).
    engine::Ref<engine::Text> languageNameText;
    /// The library switched on a choice; may be null.
    engine::Localization* localization = nullptr;

    /// The language's own name, for a content language id in any letter case; "" for others.
    static std::string GetLanguageName(std::string_view code);
    /// The name in capitals, by the language's own case rules (what its button shows).
    static std::string GetLanguageLabel(std::string_view code);
    /// The languages offered: those whose chapter, daily and extra-word files all ship, in the
    /// content order.
    static std::vector<std::string> GetAvailableLanguages();

    void Initialize() override;
    /// Stores the language, switches the library, closes the popup and re-marks the buttons.
    void ChooseLanguage(const std::string& code);
    void UpdateButtons();
    void UpdateLanguageNameText();
    void SetLanguageIcon() { UpdateLanguageNameText(); }
    /// Whether the back key and the close buttons may close the popup.
    void SetEnableBackButtons(bool enable);

    const std::vector<engine::Ref<LanguageButton>>& Buttons() const { return _buttons; }

protected:
    void OnShowing(const zentu::PopupData& inData) override;

private:
    std::vector<engine::Ref<LanguageButton>> _buttons;
};

}  // namespace Glyphor
