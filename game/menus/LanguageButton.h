#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Glyphor {

class LanguagePopup;

/// One language of the language popup, labelled with the language's own name in capitals.
class LanguageButton : public engine::Behaviour {
public:
    /// The label (optional).
    engine::Ref<engine::Text> textUI;
    /// The content language id.
    std::string language;
    engine::Ref<LanguagePopup> popup;
    engine::Ref<engine::Button> button;

    /// Takes the code, the popup and the object's button, labels itself and listens to its click.
    void InitButton(const std::string& code, LanguagePopup* owner);
    /// The saved language is bold italic and cannot be pressed; the others bold.
    void UpdateUI();
    /// The click: the popup switches to this language.
    void SetLanguage();
};

}  // namespace Glyphor
