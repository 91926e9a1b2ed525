#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// The camera a canvas is drawn through: the part of the screen (pixels, origin bottom left) it covers.
class UiCamera : public Behaviour {
public:
    /// An empty rect means the whole screen.
    UiRect pixelRect;

    /// The covered screen rect, the whole screen when `pixelRect` is empty.
    UiRect PixelRect() const;
};

}  // namespace engine
