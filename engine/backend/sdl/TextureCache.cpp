/*
 * Loads an image on its first request and hands out the same texture until the cache is destroyed.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

// Must run while the renderer still exists, since destroying that frees its textures too.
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
    SDL_Texture* tex = IMG_LoadTexture(renderer_, path.c_str());
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    else Log::Error("[Render] Cannot load image " + path + ": " + IMG_GetError());
    // Failures are stored as null as well, so they are not retried.
    textures_[path] = tex;
    return tex;
}

}  // namespace engine
