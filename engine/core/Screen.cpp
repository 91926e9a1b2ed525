/*
 * Reads and writes the ScreenState of the current engine, looked up on each call, so no screen
 * data is kept here.
 */
#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
ScreenState& State() {
    return Engine::Current().screen();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
Rect Screen::safeArea() {
    const ScreenState& s = State();
    // The flag decides, not the rectangle: an empty area that was set is returned as it is.
    return s.safeAreaSet ? s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
ScreenOrientation Screen::orientation() {
    return State().orientation;
}
void Screen::SetSize(int width, int height) {
    // Sizes below 1 become 1, so SetSize(0, -5) stores 1 by 1.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
    State().safeAreaSet = true;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

}  // namespace engine
