/*
 * Falls back to the full screen size, read anew on each call, with its origin at 0,0.
 */
#include "engine/ui/UiCamera.h"

#include "engine/ui/UiCore.h"

namespace engine {

UiRect UiCamera::PixelRect() const {
    if (!pixelRect.Empty()) return pixelRect;
    const Vector2 s = ui::ScreenSize();
    return {0, 0, s.x, s.y};
}

}  // namespace engine
