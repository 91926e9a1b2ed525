#pragma once

#include <SDL.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/backend/sdl/SdlHost.h"

namespace bench {

/// A window of the real backend under SDL's offscreen driver, over a fresh engine context. The GL
/// path (Mesa's rasteriser without a display) unless SDL_RENDER_DRIVER says otherwise; no vsync, no audio.
struct OffscreenWindow {
    static engine::SdlHostSettings Settings() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_setenv("SDL_RENDER_DRIVER", "opengles2", 0);
        engine::SdlHostSettings settings;
        settings.vsync = false;
        settings.audio = false;
        return settings;
    }

    engine::TestHost test;
    engine::SdlHost host{test.engine(), Settings()};
};

}  // namespace bench
