#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A picture or a part of one, as loaded from the assets. The drawing backend makes the texture
/// from texturePath when it first draws the sprite and may keep its own data in backendHandle.
struct Sprite {
    std::string name;
    std::string texturePath;
    /// Pixel rectangle inside the texture; zero size when the image size could not be read.
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    /// Nine-slice borders in pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};
    float pixelsPerUnit = 100.0f;
    std::shared_ptr<void> backendHandle;
};

/// A named set of sprites loaded together (a folder of images in the assets).
struct SpriteAtlas {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> sprites;

    /// The sprite of that name, or null.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const {
        for (const auto& s : sprites)
            if (s->name == spriteName) return s;
        return nullptr;
    }
    int spriteCount() const { return static_cast<int>(sprites.size()); }
};

/// A sound, as loaded from the assets; the audio backend decodes it from path.
struct AudioClip {
    std::string name;
    std::string path;
    /// Seconds; read from WAV headers, otherwise 0 until the audio backend fills it.
    float length = 0.0f;
    std::shared_ptr<void> backendHandle;
};

}  // namespace engine
