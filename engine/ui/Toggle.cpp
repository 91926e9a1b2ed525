/*
 * Keeps an on/off state flipped by left clicks while running and interactable, shown through the
 * alpha of a graphic whose other colour channels stay unchanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Start() { ShowState(); }

void Toggle::ShowState() {
    if (!graphic) return;
    Color c = graphic->GetColor();
    c.a = isOn_ ? 1.0f : 0.0f;
    graphic->SetColor(c);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Listeners run last, so they see the new state and graphic.
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEvent& e) {
    if (e.button != PointerButton::Left || !IsRunning() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
