#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The screen size in pixels that canvases scale to, for the current engine context. The window
/// backend sets it from the window; a headless context starts at the 1080 x 1920 portrait reference.
class UiScreen {
public:
    static Vector2 Size();
    static void SetSize(Vector2 pixels);
};

}  // namespace engine
