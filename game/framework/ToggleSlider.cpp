/*
 * Keeps a switch's stored state, knob position and tint in step. Pointer input is turned into a
 * local x on the track, whose sign picks the state, and SetToggle then stores it, raises the event
 * and places the knob. While the knob is held or animating, Update derives the look from its
 * actual position.
 */
#include "game/framework/ToggleSlider.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "game/framework/zentu/UIAnimation.h"

namespace zentu {

float ToggleSlider::TrackWidth() const {
    return handleSlideArea ? handleSlideArea->rect().width : 0.0f;
}

void ToggleSlider::Start() {
    if (engine::Canvas* canvas = engine::Canvas::Of(*gameObject())) canvasCamera = canvas->EventCamera();
    // Applies the default without animation or event. SetToggle returns early when there is no
    // handle, so ShowState is called again to set the colours in that case too.
    SetToggle(defaultIsOn, false, false);
    ShowState(defaultIsOn ? 1.0f : 0.0f);
}

void ToggleSlider::SetToggle(bool on, bool animate, bool triggerEvent) {
    isOn_ = on;
    // Raised after the state is stored, so a listener that reads IsOn() sees the new value, and
    // before the handle check, so a switch without a knob still reports.
    if (triggerEvent && OnValueChanged) OnValueChanged(on);
    const float target = (on ? 0.5f : -0.5f) * TrackWidth();
    if (!handle) return;
    if (animate && handleAnimSpeed > 0.0f) {
        UIAnimation* a = UIAnimation::PositionX(handle.Get(), target, handleAnimSpeed);
        if (!a) return;
        a->style = UIAnimation::Style::EaseOut;
        isHandleAnimating = true;
        a->OnAnimationFinished.RemoveAllListeners();
        engine::Ref<ToggleSlider> self(this);
        a->OnAnimationFinished.AddListener(this, [self, on](engine::GameObject*) {
            // The checked reference skips the work if the slider is gone by the time the animation
            // finishes.
            if (ToggleSlider* s = self.Get()) {
                s->isHandleAnimating = false;
                s->ShowState(on ? 1.0f : 0.0f);
            }
        });
        a->Play();
    } else {
        handle->SetAnchoredPosition({target, 0.0f});
        ShowState(on ? 1.0f : 0.0f);
    }
}

void ToggleSlider::ShowState(float t) {
    t = engine::Mathf::Clamp01(t);
    if (handleColorGraphic) {
        const engine::Color& a = handleOffColor;
        const engine::Color& b = handleOnColor;
        handleColorGraphic->SetColor(
            {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
    }
    if (onText) onText->SetColor(onText->GetColor().WithAlpha(t));
    if (offText) offText->SetColor(offText->GetColor().WithAlpha(1.0f - t));
}

void ToggleSlider::Update() {
    if (!(isHandleMoving || isHandleAnimating) || !handle) return;
    const float w = TrackWidth();
    // Maps x to 0..1: with a width of 200, x = 50 gives (50 + 100) / 200 = 0.75. A zero width
    // would divide by zero.
    if (w > 0.0f) ShowState((handle->anchoredPosition().x + w / 2.0f) / w);
}

void ToggleSlider::OnPointerDown(engine::PointerEvent& e) {
    isHandleMoving = true;
    HandlePointer(e.position, false);
}

void ToggleSlider::OnDrag(engine::PointerEvent& e) {
    HandlePointer(e.position, false);
}

void ToggleSlider::OnPointerUp(engine::PointerEvent& e) {
    isHandleMoving = false;
    HandlePointer(e.position, true);
}

void ToggleSlider::HandlePointer(engine::Vector2 screen, bool ended) {
    if (!handleSlideArea) return;
    engine::Vector2 local;
    if (!engine::ScreenPointToLocalPointInRectangle(*handleSlideArea, screen, canvasCamera.Get(), local)) return;
    const float half = TrackWidth() / 2.0f;
    const float x = engine::Mathf::Clamp(local.x, -half, half);
    if (!ended && handleFollowsMouse) {
        if (handle) handle->SetAnchoredPosition({x, 0.0f});
        return;
    }
    // Exactly 0 counts as off. Comparing with the current state keeps repeated drag events on one
    // side from raising the event again.
    if (x > 0.0f && !isOn_)
        SetToggle(true, true, true);
    else if (x <= 0.0f && isOn_)
        SetToggle(false, true, true);
}

}  // namespace zentu
