#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/ui/DrawList.h"

namespace engine {

class TtfFaces;
struct Sprite;

/// Where the reference canvas lands in the output: scaled to fit and centred, the rest letterboxed.
struct CanvasView {
    float referenceWidth = 540.0f;
    float referenceHeight = 960.0f;
    int outputWidth = 540;
    int outputHeight = 960;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static CanvasView Fit(float referenceWidth, float referenceHeight, int outputWidth, int outputHeight);
    /// Canvas point (y up) to output pixel (y down), and back.
    SDL_FPoint ToOutput(float x, float y) const { return {offsetX + x * scale, offsetY + (referenceHeight - y) * scale}; }
    Vector2 ToCanvas(float outputX, float outputY) const {
        return {(outputX - offsetX) / scale, referenceHeight - (outputY - offsetY) / scale};
    }
    /// The canvas area in output pixels.
    SDL_Rect Viewport() const;
};

/// Draws a frame's draw list with SDL_RenderGeometry, batching neighbouring items that share a
/// texture and clip rect into one call.
class DrawListRenderer {
public:
    /// Maps a sprite to its texture; the UI toolkit's sprite type is its own.
    using SpriteResolver = std::function<SDL_Texture*(const Sprite&)>;

    DrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFaces> faces);

    void SetView(const CanvasView& view) { view_ = view; }
    const CanvasView& view() const { return view_; }
    void SetSpriteResolver(SpriteResolver resolver) { spriteResolver_ = std::move(resolver); }
    /// Font file for text items whose font has none.
    void SetDefaultFontPath(std::string path) { defaultFont_ = std::move(path); }

    /// Draws the list over whatever the target holds (no clear, no present).
    void Render(const DrawList& list);
    /// Geometry calls made by the last Render.
    int drawCalls() const { return drawCalls_; }

    GlyphAtlas& glyphs() { return glyphs_; }
    TextureCache& textures() { return textures_; }

private:
    void SetState(SDL_Texture* texture, const SDL_Rect& clip);
    void Flush();
    void Quad(const DrawItem& item);
    void Mesh(const DrawList& list, const DrawItem& item);
    void Text(const DrawList& list, const DrawItem& item);
    SDL_Rect ClipFor(const DrawItem& item) const;
    SDL_Texture* TextureOf(const DrawItem& item) const;

    SDL_Renderer* renderer_;
    GlyphAtlas glyphs_;
    TextureCache textures_;
    CanvasView view_;
    SpriteResolver spriteResolver_;
    std::string defaultFont_;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect clip_{};
    std::vector<SDL_Rect> clipStack_;
    int drawCalls_ = 0;
};

}  // namespace engine
