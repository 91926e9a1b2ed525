#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A value between a minimum and a maximum, set by pressing or dragging along its track.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    /// The fill, stretched from the track's start to the value; its parent is the track.
    Ref<RectTransform> fillRect;
    /// The knob, placed at the value; its parent is the track it slides along.
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float GetMinValue() const { return minValue_; }
    float GetMaxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool GetWholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float GetValue() const { return value_; }
    /// Clamped to the range (and rounded when whole numbers are on); raises `onValueChanged` on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 of the range.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

protected:
    void Start() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEvent& e);
    float Clamp(float v) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
