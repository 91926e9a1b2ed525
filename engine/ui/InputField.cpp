/*
 * Keeps an edited line of text in two forms, code points for caret arithmetic and UTF-8 for
 * display and listeners. Text changes from setters, typing and erasing all go through `Apply`,
 * which enforces the limit, keeps the caret in range, refreshes the visuals and notifies. An edit
 * starts with `ActivateInputField`, and typing and keys are ignored until then. It ends in
 * `OnFocusLost`, whichever way the focus goes.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::Start() { Show(); }

void InputField::Show() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::Apply(std::u32string cps, bool notify) {
    // With a limit of 5, "hello world" is cut to "hello" and a caret at 8 is clamped to 5. The
    // clamp comes before the equality test, so the caret is valid even when nothing else changes.
    if (characterLimit_ > 0 && cps.size() > static_cast<std::size_t>(characterLimit_)) cps.resize(static_cast<std::size_t>(characterLimit_));
    caret_ = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    if (cps == codePoints_) return;
    codePoints_ = std::move(cps);
    text_ = EncodeUtf8(codePoints_);
    // Both text forms and the visuals are updated before listeners run, so a listener calling
    // `GetText` sees the new value.
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) {
    Apply(DecodeUtf8(text), true);
    caret_ = static_cast<int>(codePoints_.size());
}

void InputField::SetTextWithoutNotify(std::string text) {
    Apply(DecodeUtf8(text), false);
    caret_ = static_cast<int>(codePoints_.size());
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Passes a copy through `Apply`, so listeners hear about it only if the new limit really
    // shortens the text.
    Apply(codePoints_, true);
}

bool InputField::IsFocused() const {
    EventSystem* es = EventSystem::Current();
    return editing_ && es && es->Focused() == &Owner();
}

void InputField::ActivateInputField() {
    if (!IsRunning() || !IsInteractable()) return;
    EventSystem* es = EventSystem::Current();
    if (!es) return;
    es->SetFocus(&Owner());
    editing_ = true;
    caret_ = static_cast<int>(codePoints_.size());
}

void InputField::DeactivateInputField() {
    if (!editing_) return;
    EventSystem* es = EventSystem::Current();
    if (es && es->Focused() == &Owner()) {
        es->SetFocus(nullptr);  // calls OnFocusLost, which ends the edit
        return;
    }
    OnFocusLost();
}

void InputField::OnFocusLost() {
    if (!editing_) return;
    // Cleared before the event, so a listener that calls `DeactivateInputField` finds no edit to
    // end and `onEndEdit` is not raised twice.
    editing_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!editing_ || !IsInteractable()) return;
    std::u32string typed = DecodeUtf8(utf8);
    // One line: line breaks and other control characters are not typed into the text.
    std::erase_if(typed, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    if (typed.empty()) return;
    std::u32string next = codePoints_;
    if (characterLimit_ > 0) {
        // With a limit of 10 and 8 code points present, 5 typed ones are cut to 2. Cutting here
        // rather than in `Apply` drops the surplus typing instead of the end of the existing text.
        // The `min` keeps the unsigned subtraction from wrapping.
        const std::size_t room = static_cast<std::size_t>(characterLimit_) - std::min(next.size(), static_cast<std::size_t>(characterLimit_));
        if (typed.size() > room) typed.resize(room);
        if (typed.empty()) return;
    }
    next.insert(static_cast<std::size_t>(caret_), typed);
    caret_ += static_cast<int>(typed.size());
    Apply(std::move(next), true);
}

void InputField::OnKey(KeyEvent& e) {
    if (!editing_) return;
    std::u32string next = codePoints_;
    switch (e.key) {
        case UiKey::Backspace:
            if (caret_ > 0) {
                next.erase(static_cast<std::size_t>(caret_ - 1), 1);
                // Must precede `Apply`: with "abc" and the caret at 3, `Apply` would first clamp
                // it to 2 and a later decrement would leave it at 1.
                --caret_;
                Apply(std::move(next), true);
            }
            break;
        case UiKey::Delete:
            if (caret_ < static_cast<int>(next.size())) {
                next.erase(static_cast<std::size_t>(caret_), 1);
                Apply(std::move(next), true);
            }
            break;
        case UiKey::Left: caret_ = std::max(0, caret_ - 1); break;
        case UiKey::Right: caret_ = std::min(static_cast<int>(codePoints_.size()), caret_ + 1); break;
        case UiKey::Home: caret_ = 0; break;
        case UiKey::End: caret_ = static_cast<int>(codePoints_.size()); break;
        // The back key leaves the field with what was typed; it still reaches whoever watches for it.
        case UiKey::Return:
        case UiKey::Escape: DeactivateInputField(); break;
        default: return;
    }
    // Set for handled keys even when they change nothing, such as Backspace at the start; other
    // keys return above and stay unused.
    e.used = true;
}

}  // namespace engine
