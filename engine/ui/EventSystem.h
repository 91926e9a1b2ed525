#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiCore.h"

namespace engine {

class Graphic;

/// Turns pointer, key and text input into UI events. Input is queued as it arrives and handled in the
/// frame's input phase, after every canvas has been sized and laid out. A touch and a mouse button are
/// the same kind of pointer; touches use their finger id (0, 1, ...), the mouse buttons -1, -2, -3.
class EventSystem : public Behaviour {
public:
    /// The enabled event system, or null.
    static EventSystem* Current();

    /// Movement in pixels before a press turns into a drag.
    float dragThreshold = 10.0f;

    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);
    /// Wheel movement over a screen point.
    void Scroll(Vector2 screenPosition, Vector2 delta);
    void KeyDown(UiKey key);
    /// Typed text (UTF-8), for the focused input field.
    void TextInput(std::string utf8);

    /// Handles the queued input now (the update does this every frame).
    void ProcessInput();
    /// True when the key went down in the last input pass.
    bool KeyPressedThisFrame(UiKey key) const;

    /// The object with the keyboard focus, or null.
    GameObject* Focused() const;
    /// Moves the focus; the previous holder is told it lost it.
    void SetFocus(GameObject* go);

    /// The object of the top-most graphic that takes pointer hits at a screen point, or null.
    GameObject* RaycastObject(Vector2 screenPosition) const;
    /// True while the pointer is down.
    bool IsPointerDown(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class InputKind { Down, Move, Up, Scroll, Key, Text };
    struct Input {
        InputKind kind;
        int pointerId = 0;
        Vector2 position;
        Vector2 delta;
        UiKey key = UiKey::Other;
        std::string text;
    };
    struct Pointer {
        int id = 0;
        bool down = false;
        PointerEvent data;
        ui::WeakObject press;
        ui::WeakObject drag;
        std::vector<ui::WeakObject> hovered;  // the hovered object and its ancestors, innermost first
    };

    void RunInputPhase();
    Pointer& PointerFor(int id);
    void HandleDown(Pointer& p, Vector2 pos);
    void HandleMove(Pointer& p, Vector2 pos);
    void HandleUp(Pointer& p, Vector2 pos);
    void UpdateHover(Pointer& p, GameObject* over);
    void Prepare(Pointer& p, GameObject* target);

    std::vector<Input> queue_;
    std::vector<Pointer> pointers_;
    std::vector<UiKey> keysThisFrame_;
    ui::WeakObject focused_;
    int inputHook_ = 0;
};

}  // namespace engine
