#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/framework/zentu/UIComponentBase.h"

namespace engine {
class Graphic;
class RectTransform;
class Text;
class UiCamera;
}  // namespace engine

namespace zentu {

/// An on/off switch whose knob slides along a track, tinting the knob and fading the on and off labels.
class ToggleSlider : public UIComponentBase,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler {
public:
    bool defaultIsOn = true;
    engine::Ref<engine::RectTransform> handle;
    /// The knob's x runs from -width/2 (off) to +width/2 (on) of this rect.
    engine::Ref<engine::RectTransform> handleSlideArea;
    /// Seconds of the knob's move; 0 moves it at once.
    float handleAnimSpeed = 0.0f;
    bool handleFollowsMouse = false;
    engine::Ref<engine::Graphic> handleColorGraphic;
    engine::Color handleOnColor = engine::Color::white();
    engine::Color handleOffColor = engine::Color::white();
    engine::Ref<engine::Text> onText;
    engine::Ref<engine::Text> offText;
    engine::Ref<const engine::UiCamera> canvasCamera;
    bool isHandleMoving = false;
    bool isHandleAnimating = false;
    /// Raised with the new state by changes that ask for it.
    std::function<void(bool)> OnValueChanged;

    bool IsOn() const { return isOn_; }
    /// Stores the state only.
    void SetIsOn(bool on) { isOn_ = on; }
    void SetToggle(bool on, bool animate, bool triggerEvent);
    /// Switches to the other state, animated, raising the event.
    void Toggle() { SetToggle(!isOn_, true, true); }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

protected:
    void Start() override;
    void Update() override;

private:
    float TrackWidth() const;
    void ShowState(float t);
    void HandlePointer(engine::Vector2 screen, bool ended);

    bool isOn_ = false;
};

/// Put on the knob: takes drags and drops them, so a drag begun on the knob goes no further up.
class ToggleSliderHandle : public engine::Behaviour,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler {
public:
    void OnBeginDrag(engine::PointerEvent&) override {}
    void OnDrag(engine::PointerEvent&) override {}
    void OnEndDrag(engine::PointerEvent&) override {}
};

}  // namespace zentu
