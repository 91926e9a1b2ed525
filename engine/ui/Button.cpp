/*
 * Turns a left click into onClick while the button runs and is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEvent& e) {
    if (e.button != PointerButton::Left || !IsRunning() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
