/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill and a knob. Pointer input
 * becomes a 0..1 position along the track, then a value, and ends in Set, as do the public value
 * setters. Set is the single place where the value changes, the visuals follow and listeners are
 * told.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
    // std::clamp needs its low bound first, so the limits are sorted; a range with the minimum
    // above the maximum still works.
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Passing the current value back through Set fits it to the new limit. With a value of 0.2,
    // raising the minimum to 0.5 moves it to 0.5 and notifies listeners.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::Start() { UpdateVisuals(); }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero, so it counts as the start of the track.
    if (maxValue_ == minValue_) return 0.0f;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    // The comparison follows clamping: asking for 5 on a 0..1 slider already at 1 raises no event.
    // The visuals are still refreshed, because the limits may have moved under an unchanged value.
    if (clamped == value_) {
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = GetNormalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (fillRect) {
        // Only the anchors along the slide axis change. At t = 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        Vector2 mn = ui::AnchorMin(*fillRect);
        Vector2 mx = ui::AnchorMax(*fillRect);
        (axis == 0 ? mn.x : mn.y) = reversed ? 1.0f - t : 0.0f;
        (axis == 0 ? mx.x : mx.y) = reversed ? 1.0f : t;
        ui::SetAnchors(*fillRect, mn, mx);
    }
    if (handleRect) {
        Vector2 mn = ui::AnchorMin(*handleRect);
        Vector2 mx = ui::AnchorMax(*handleRect);
        // Both anchors get this one coordinate, so the knob follows a point and does not stretch
        // with the value.
        const float at = reversed ? 1.0f - t : t;
        (axis == 0 ? mn.x : mn.y) = at;
        (axis == 0 ? mx.x : mx.y) = at;
        ui::SetAnchors(*handleRect, mn, mx);
    }
}

void Slider::UpdateFromPointer(const PointerEvent& e) {
    // The track is the knob's parent, else the fill's, else the slider itself.
    RectTransform* track = nullptr;
    if (handleRect) track = ui::ParentRect(*handleRect);
    if (!track && fillRect) track = ui::ParentRect(*fillRect);
    if (!track) track = GetRectTransform();
    if (!track) return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*track, e.position, e.camera, local)) return;
    const UiRect r = ui::LocalRect(*track);
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float span = vertical ? r.Height() : r.Width();
    if (span <= 0) return;
    float t = vertical ? (local.y - r.yMin) / span : (local.x - r.xMin) / span;
    // A drag may run past either end of the track; it then holds the nearest limit.
    t = std::clamp(t, 0.0f, 1.0f);
    // Reversed directions measure from the far end: a pointer 30% from the left of a RightToLeft
    // track gives 0.7.
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerButton::Left || !IsRunning() || !IsInteractable()) return;
    UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left || !IsRunning() || !IsInteractable()) return;
    UpdateFromPointer(e);
}

}  // namespace engine
