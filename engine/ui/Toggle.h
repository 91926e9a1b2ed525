#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// An on/off switch flipped by a click; its `graphic` (the check mark) shows while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    /// Shown (alpha 1) when on, hidden (alpha 0) when off.
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    /// Sets the state and raises `onValueChanged` when it changes.
    void SetIsOn(bool on);
    /// Sets the state quietly, for views that show a saved value.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEvent& e) override;

protected:
    void Start() override;

private:
    void ShowState();
    bool isOn_ = false;
};

}  // namespace engine
