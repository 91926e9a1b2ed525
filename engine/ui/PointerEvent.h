#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class UiCamera;

/// Mouse buttons; a touch is the left button of its own pointer.
enum class PointerButton { Left, Right, Middle };

/// Keys the UI reacts to; the Android back key arrives as Escape.
enum class UiKey { Escape, Return, Backspace, Delete, Left, Right, Home, End, Tab, Other };

/// One pointer as handlers see it. Positions are screen pixels, origin at the bottom left.
struct PointerEvent {
    int pointerId = 0;  ///< touches count from 0; the mouse is -1
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;           ///< movement since the last event of this pointer
    Vector2 pressPosition;   ///< where it went down
    Vector2 scrollDelta;     ///< wheel movement, for scroll events
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    /// The camera of the canvas the event's object is on (null for overlay canvases).
    const UiCamera* camera = nullptr;
    /// The object that received the press, the drag and the last hover (null when none, or destroyed).
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    GameObject* pointerEnter = nullptr;
    /// The graphic hit at press time, top-most first.
    GameObject* pressRaycast = nullptr;
    /// Set by a handler to say it consumed the event.
    bool used = false;
};

/// A key going down, for the focused input field and for anyone who asks.
struct KeyEvent {
    UiKey key = UiKey::Other;
    bool used = false;
};

}  // namespace engine
