#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The display of an engine context. A backend (or a test) sets it; the UI reads it.
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    /// In pixels, origin at the lower-left; empty means the whole screen.
    Rect safeArea;
    bool safeAreaSet = false;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

/// The current context's screen.
class Screen {
public:
    /// Pixels.
    static int width();
    static int height();
    static float dpi();
    /// The part of the screen clear of notches and rounded corners, in pixels (lower-left origin).
    static Rect safeArea();
    static ScreenOrientation orientation();

    /// Sets the size; a safe area that was never set follows it.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
