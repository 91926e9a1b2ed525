/*
 * Converts between screen pixels and a rect's own space with the transform from
 * `Canvas::RectToScreen`, inverted for points and applied forward for bounds.
 */
#include "engine/ui/RectUtility.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiCore.h"

namespace engine {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const UiCamera* camera, Vector2& localPoint) {
    Affine2 inv;
    // On failure `localPoint` is left as the caller passed it.
    if (!Canvas::RectToScreen(rect, camera).Invert(inv)) return false;
    localPoint = inv.Apply(screenPoint);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const UiCamera* camera) {
    Vector2 local;
    // `local` is read only after a successful conversion.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && ui::LocalRect(rect).Contains(local);
}

UiRect ScreenRectOf(const RectTransform& rect) { return Canvas::RectToScreen(rect).ApplyBounds(ui::LocalRect(rect)); }

}  // namespace engine
