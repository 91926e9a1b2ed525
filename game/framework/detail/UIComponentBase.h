#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}  // namespace engine

/// Base of the puzzle's views: a behaviour on an object that is usually laid out as a rect.
class UIComponentBase : public engine::Behaviour {
public:
    /// The object's transform as a rect, or null when it is a plain transform.
    engine::RectTransform* RectT() const;
};
