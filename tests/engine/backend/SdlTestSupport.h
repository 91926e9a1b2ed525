#pragma once

#include <SDL.h>

#include <cstdint>

namespace enginetest {

/// The colour at a pixel of an ARGB8888 surface.
inline SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    const std::uint32_t p = row[x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}

/// Video and sound without a display or a sound card, for the whole test program.
inline void UseOffscreenDrivers() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace enginetest
