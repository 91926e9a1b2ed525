#pragma once

#include <string_view>

#include "engine/ui/PointerEvent.h"

namespace engine {

// Any component may take pointer events by deriving from these. An event goes to the hit object, or to
// the nearest ancestor that has a component taking that kind of event.

/// Receives the press of a pointer on it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};

/// Receives the release of a pointer that was pressed on it (wherever the release happens).
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};

/// Receives a press and release on it without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};

/// Receives a pointer entering its rect.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};

/// Receives a pointer leaving its rect.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};

/// Told at press time that a drag may start on it (a scroll view stops its coasting here).
class InitializeDragHandler {
public:
    virtual ~InitializeDragHandler() = default;
    virtual void OnInitializeDrag(PointerEvent& e) = 0;
};

/// Receives the start of a drag. The drag belongs to the first object up the hierarchy that takes drags.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};

/// Receives each movement of a drag it owns.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};

/// Receives the end of a drag it owns.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

/// Receives wheel movement over it.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& e) = 0;
};

/// Receives keys and typed text while it has the focus.
class FocusHandler {
public:
    virtual ~FocusHandler() = default;
    virtual void OnKey(KeyEvent& e) = 0;
    virtual void OnTextInput(std::string_view utf8) = 0;
    /// The focus moved elsewhere (another object was pressed, or focus was cleared).
    virtual void OnFocusLost() = 0;
};

}  // namespace engine
