#pragma once

#include <string>

namespace engine {

/// Keys the toolkit acts on; everything else arrives as text.
enum class InputKey { None, Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, F8 };

/// One input event in canvas coordinates (reference pixels, y up).
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Scroll, Key, Text };
    Type type = Type::PointerMove;
    /// -1 for the mouse, else the touch finger's index (0 is the first finger down).
    int pointerId = -1;
    float x = 0.0f;
    float y = 0.0f;
    /// Scroll: wheel steps, y up.
    float scrollX = 0.0f;
    float scrollY = 0.0f;
    InputKey key = InputKey::None;
    /// Text: UTF-8 typed by the user.
    std::string text;
};

}  // namespace engine
