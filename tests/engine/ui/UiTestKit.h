#pragma once

// A small UI scene builder for the toolkit's tests: a canvas on a simulated screen, rects, widgets,
// frames and pointer gestures.

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiCore.h"

namespace engine::testing_ui {

/// Placement of a rect in its parent.
struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
};

/// Fills the parent.
inline Place Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }
/// A centred rect of a size at a position.
inline Place At(Vector2 position, Vector2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }

class UiKit {
public:
    /// A fresh engine context with a screen of the given pixel size, an event system and one canvas
    /// (1080 x 1920 reference, matching the width).
    explicit UiKit(Vector2 screen = {1080, 1920});
    ~UiKit();
    UiKit(const UiKit&) = delete;
    UiKit& operator=(const UiKit&) = delete;

    Canvas& canvas() { return *canvas_; }
    RectTransform& root();
    EventSystem& events() { return *events_; }

    /// A new object with a rect under `parent`.
    RectTransform& Rect(const std::string& name, RectTransform& parent, const Place& place);
    template <typename T>
    T& Add(RectTransform& rt) {
        return *ui::Go(rt).AddComponent<T>();
    }
    template <typename T>
    T& AddTo(GameObject& go) {
        return *go.AddComponent<T>();
    }

    /// Runs one frame of `dt` seconds.
    void Frame(float dt = 1.0f / 60.0f);
    /// Press and release at a screen point, one frame each.
    void Tap(Vector2 screen, int pointerId = 0);
    /// Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int pointerId = 0);
    /// The frame's draw list, built now.
    const DrawList& Draw();
    /// A rect's centre on the screen.
    Vector2 CenterOf(const RectTransform& rt) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Canvas* canvas_ = nullptr;
    EventSystem* events_ = nullptr;
    DrawList list_;
};

}  // namespace engine::testing_ui
