/*
 * Loads image files into textures, one per path, and records at load time whether each is fully
 * opaque. Failed loads are kept as null entries. Textures live until the cache is destroyed, which
 * has to happen before their renderer goes.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool AllOpaque(SDL_Surface* image) {
    // Palette images take the long way, since transparency can sit in their palette entries.
    if (!SDL_ISPIXELFORMAT_ALPHA(image->format->format) && !image->format->palette) return image->format->Amask == 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    // Unknown counts as not opaque, so blending is kept.
    if (!argb) return false;
    bool opaque = true;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && opaque; ++y) {
        // The pitch is in bytes and can exceed the row's pixels, hence the byte pointer.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return opaque;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [path, tex] : textures_)
        if (tex) SDL_DestroyTexture(tex);
}

void TextureCache::Size(SDL_Texture* texture, int& width, int& height) {
    width = height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
}

SDL_Texture* TextureCache::Load(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (SDL_Surface* image = IMG_Load(path.c_str())) {
        tex = SDL_CreateTextureFromSurface(renderer_, image);
        // Done while the surface still exists, as the check reads its pixels.
        if (tex) opaque_[tex] = AllOpaque(image);
        SDL_FreeSurface(image);
    }
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    else Log::Error("[Render] Cannot load image " + path + ": " + IMG_GetError());
    // Null is stored too, so a bad file is tried and logged once.
    textures_[path] = tex;
    return tex;
}

bool TextureCache::IsOpaque(SDL_Texture* texture) const {
    const auto it = opaque_.find(texture);
    return it != opaque_.end() && it->second;
}

}  // namespace engine
