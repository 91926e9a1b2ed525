#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiCore.h"

namespace engine {

/// Base of the toolkit's components: a behaviour that lives on an object with a rect.
class UiBehaviour : public Behaviour {
public:
    /// The object's rect, or null when it has a plain transform.
    RectTransform* GetRectTransform() const { return ui::RectOf(*this); }
    GameObject& Owner() const { return ui::Go(*this); }
    bool IsRunning() const { return ui::Running(*this); }
};

}  // namespace engine
