#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;
class UiCamera;

/// Converts a screen point (pixels, origin bottom left) into `rect`'s own space, through its canvas, or
/// through `camera` when one is given. False when the rect has a zero scale somewhere above it.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const UiCamera* camera, Vector2& localPoint);
/// True when the screen point lies inside the rect.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const UiCamera* camera = nullptr);
/// The rect's bounds on the screen, in pixels.
UiRect ScreenRectOf(const RectTransform& rect);

}  // namespace engine
