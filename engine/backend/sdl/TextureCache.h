#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Images loaded once per file through SDL_image (PNG, JPEG, ...), as textures of one renderer.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of an image file, or null (logged once) when it cannot be read.
    SDL_Texture* Load(const std::string& path);
    /// Pixel size of a loaded texture (0 x 0 for null).
    static void Size(SDL_Texture* texture, int& width, int& height);
    /// True when every pixel of the loaded texture is opaque, so it may be copied without blending.
    bool IsOpaque(SDL_Texture* texture) const;

private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;
    std::map<SDL_Texture*, bool> opaque_;
};

}  // namespace engine
