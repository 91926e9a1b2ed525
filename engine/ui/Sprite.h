#pragma once

#include <string>

#include "engine/ui/UiRect.h"

namespace engine {

/// A picture an image shows: a region of a texture, with optional nine-slice borders.
struct Sprite {
    std::string name;
    std::string texturePath;  ///< what a renderer loads
    float width = 0.0f;       ///< region size in texture pixels
    float height = 0.0f;
    UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};  ///< the region in texture coordinates
    float borderLeft = 0.0f;             ///< nine-slice borders in texture pixels
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;
    float pixelsPerUnit = 100.0f;  ///< texture pixels per 100 canvas units; 100 draws pixel for unit

    /// Size in canvas units at its native resolution.
    float NativeWidth() const { return width * 100.0f / pixelsPerUnit; }
    float NativeHeight() const { return height * 100.0f / pixelsPerUnit; }
};

}  // namespace engine
