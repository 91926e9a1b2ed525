#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Graphic;

/// Tints of a widget's target graphic by state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Seconds to blend from one tint to the next (unscaled time); 0 switches at once.
    float fadeDuration = 0.1f;
};

/// Base of the widgets: an interactable flag (gated by canvas groups) and a colour tint by state.
class Selectable : public UiBehaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool GetInteractable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// True when the flag is on and every enclosing canvas group is interactable.
    bool IsInteractable() const;
    State CurrentState() const;

    /// The graphic tinted by state (null tints nothing).
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;

protected:
    void Update() override;
    void OnDisable() override;
    bool IsPressed() const { return pressed_; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Color tintFrom_{1, 1, 1, 1};
    Color tintTo_{1, 1, 1, 1};
    float tintTime_ = 0.0f;
    bool tintStarted_ = false;
};

}  // namespace engine
