#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;
class Graphic;

/// A single-line text box: a click gives it the focus, typed text goes in at the caret, Return or a
/// press elsewhere ends the edit.
class InputField : public Selectable, public PointerClickHandler, public FocusHandler {
public:
    /// Shows the text.
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    /// Sets the text (cut to the character limit) and raises `onValueChanged` when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int GetCharacterLimit() const { return characterLimit_; }
    /// Code points allowed, 0 for no limit; the current text is cut to it.
    void SetCharacterLimit(int limit);
    /// Caret position in code points.
    int CaretPosition() const { return caret_; }

    bool IsFocused() const;
    /// Takes the focus, as a click does.
    void ActivateInputField();
    /// Ends the edit: drops the focus and raises `onEndEdit`.
    void DeactivateInputField();

    void OnPointerClick(PointerEvent& e) override;
    void OnKey(KeyEvent& e) override;
    void OnTextInput(std::string_view utf8) override;
    void OnFocusLost() override;

protected:
    void Start() override;

private:
    void Apply(std::u32string text, bool notify);
    void Show();

    std::string text_;
    std::u32string codePoints_;
    int characterLimit_ = 0;
    int caret_ = 0;
    bool editing_ = false;
};

}  // namespace engine
