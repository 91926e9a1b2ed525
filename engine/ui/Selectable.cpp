/*
 * Turns pointer events and the interactable flag into one of four states, and that state into a
 * tint on the target graphic. The pointer handlers only record whether the widget is pressed or
 * hovered; Update reads those flags through CurrentState on each call and blends towards the
 * matching colour. A state change therefore shows at the next Update, not inside the event.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    const RectTransform* rt = GetRectTransform();
    return !rt || GroupStateOf(*rt).interactable;
}

// The order of the tests is the priority: a pressed widget that is also hovered reports Pressed,
// and a non-interactable one reports Disabled whatever the pointer does.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEvent& e) {
    if (e.button != PointerButton::Left) return;
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEvent&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEvent&) { hovered_ = false; }

// Drops any press or hover in progress, so the widget does not come back still tinted for it.
void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
}

void Selectable::Update() {
    Color target = colors.normalColor;
    switch (CurrentState()) {
        case State::Normal: break;
        case State::Highlighted: target = colors.highlightedColor; break;
        case State::Pressed: target = colors.pressedColor; break;
        case State::Disabled: target = colors.disabledColor; break;
    }
    // The first update takes its colour at once, so a widget does not fade in from the white
    // defaults.
    if (!tintStarted_ || colors.fadeDuration <= 0.0f) {
        tintFrom_ = tintTo_ = target;
        tintTime_ = 1.0f;
        tintStarted_ = true;
    } else if (!(target == tintTo_)) {
        // Starts from the tint on screen, so a fade interrupted halfway turns smoothly instead of
        // jumping.
        tintFrom_ = targetGraphic ? targetGraphic->Tint() : tintTo_;
        tintTo_ = target;
        tintTime_ = 0.0f;
    }
    if (colors.fadeDuration > 0.0f) tintTime_ = std::min(1.0f, tintTime_ + ui::UnscaledDeltaTime() / colors.fadeDuration);
    if (targetGraphic) targetGraphic->SetTint(Mix(tintFrom_, tintTo_, tintTime_));
}

}  // namespace engine
