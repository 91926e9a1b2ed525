#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/backend/sdl/InputEvent.h"

union SDL_Event;

namespace engine {

struct CanvasView;

/// Turns SDL mouse, touch and keyboard events into the engine's pointer and key model. Touch
/// fingers get small ids in the order they went down; mouse events SDL makes up from touches are dropped.
class SdlInput {
public:
    /// `pixelRatio` is output pixels per window coordinate (above 1 on high-DPI screens).
    std::optional<InputEvent> Translate(const SDL_Event& event, const CanvasView& view, float pixelRatioX,
                                        float pixelRatioY);

    /// Maps an SDL key code to the key model (Escape and the Android back key are both Back).
    static InputKey KeyOf(std::int32_t sdlKey);

private:
    std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
