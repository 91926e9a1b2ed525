#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/DemoWorld.h"
#include "engine/backend/sdl/InputEvent.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Font;

/// What the backend demo shows.
struct BackendDemoOptions {
    /// Letter tiles in the grid (each a rounded panel with a label).
    int tiles = 24;
    int balls = 16;
    std::uint32_t seed = 7;
};

/// A scene that exercises the window backend until the game's scenes exist: panels and buttons,
/// text in several scripts, a tweened badge and balls falling into a glass under physics.
/// Build it inside an engine context; it draws into the frame's draw list in a 540 x 960 canvas.
class BackendDemo {
public:
    BackendDemo(std::shared_ptr<const Font> font, BackendDemoOptions options = {});
    ~BackendDemo();
    BackendDemo(const BackendDemo&) = delete;
    BackendDemo& operator=(const BackendDemo&) = delete;

    /// Creates the physical objects in the current context and starts the tweens.
    void Build();
    void Draw(DrawList& list);
    /// A press on the "Shake" button throws the balls; a press on a tile flips its colour.
    void OnInput(const InputEvent& event);

    /// Widgets drawn per frame (panels, buttons, tiles and labels).
    int widgetCount() const { return widgets_; }

private:
    void Label(DrawList& list, std::u32string_view text, UiRect rect, float size, Color color, int anchor,
               bool bold = false);
    void Panel(DrawList& list, UiRect rect, Color color, float radius, const char* source);
    void Disc(DrawList& list, Vector2 centre, float radius, Color inner, Color outer);
    void Ring(DrawList& list, Vector2 centre, float radius, float width, float amount, Color color);

    std::shared_ptr<const Font> font_;
    BackendDemoOptions options_;
    TweenManager tweens_;
    DemoWorld world_;
    int hook_ = 0;
    float badgeX_ = 0.0f;
    float badgeScale_ = 1.0f;
    float ring_ = 0.0f;
    float slider_ = 0.3f;
    std::vector<bool> flipped_;
    std::vector<UiRect> tileRects_;
    UiRect shakeButton_;
    int shakes_ = 0;
    int widgets_ = 0;
};

}  // namespace engine
