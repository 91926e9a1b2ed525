#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Font;
class Image;
class RectTransform;
class Rigidbody2D;

/// What the backend demo shows.
struct BackendDemoOptions {
    /// Letter tiles in the grid (each a button: a rounded image with a label).
    int tiles = 24;
    int balls = 16;
    std::uint32_t seed = 7;
};

/// A scene that exercises the window backend (its benchmark and screenshot test): a canvas of the UI
/// toolkit's widgets (buttons, toggle, slider, fills), text in several scripts, a tweened badge and
/// balls falling into a glass under physics. Build it inside an engine context.
class BackendDemo {
public:
    BackendDemo(std::shared_ptr<const Font> font, BackendDemoOptions options = {});
    ~BackendDemo();
    BackendDemo(const BackendDemo&) = delete;
    BackendDemo& operator=(const BackendDemo&) = delete;

    /// Creates the canvas, its event system, the widgets and the physical glass; starts the tweens.
    void Build();
    /// Throws every ball upwards (what the "Shake" button does).
    void Shake();

    /// Graphics made (images and labels).
    int widgetCount() const { return widgets_; }

private:
    RectTransform* Box(const char* name, RectTransform* parent, float x0, float y0, float x1, float y1);
    Image* Panel(const char* name, RectTransform* parent, float x0, float y0, float x1, float y1, Color color,
                 float radius);
    void Label(RectTransform* parent, const std::string& text, float size, Color color, int anchor, bool bold = false);

    std::shared_ptr<const Font> font_;
    BackendDemoOptions options_;
    TweenManager tweens_;
    int hook_ = 0;
    int widgets_ = 0;
    int shakes_ = 0;
    std::vector<Ref<Rigidbody2D>> balls_;
};

}  // namespace engine
