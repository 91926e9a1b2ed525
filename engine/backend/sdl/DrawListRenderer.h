#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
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
    DrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFaces> faces);

    void SetView(const CanvasView& view) { view_ = view; }
    const CanvasView& view() const { return view_; }
    /// Font file for text items whose font has none.
    void SetDefaultFontPath(std::string path) { defaultFont_ = std::move(path); }
    /// Draws flat colours from a white texel of the glyph atlas, so they batch with text. Pays on
    /// GPU renderers; the software renderer fills untextured triangles faster.
    void SetFlatFromAtlas(bool enabled) { flatFromAtlas_ = enabled; }

    /// The first time a face shows at a pixel size, puts its common letters (A-Z, a-z, 0-9) into
    /// the atlas with it, so that letters appearing later at that size add nothing mid-play.
    void SetPrefillLetters(bool enabled) { prefillLetters_ = enabled; }

    /// Draws the list over whatever the target holds (no clear, no present).
    void Render(const DrawList& list);
    /// Waits until everything submitted so far is drawn, by reading one pixel back: a GPU
    /// renderer otherwise returns from a frame before it has drawn it.
    void FinishDrawing();
    /// Geometry calls made by the last Render.
    int drawCalls() const { return drawCalls_; }

    GlyphAtlas& glyphs() { return glyphs_; }
    TextureCache& textures() { return textures_; }

private:
    void SetState(SDL_Texture* texture, const SDL_Rect& clip);
    void Flush();
    /// Draws the opaque flat rects gathered so far in one call.
    void FlushFills();
    /// A texture and the map from a sprite's uv (0..1, y up) to the texture's (y down).
    struct Source {
        SDL_Texture* texture = nullptr;
        float u0 = 0.0f, su = 1.0f, v0 = 1.0f, sv = -1.0f;
        SDL_FPoint Map(float u, float v) const { return {u0 + u * su, v0 + v * sv}; }
    };
    void Quad(const DrawItem& item, const Source& source);
    /// Software renderer: an opaque flat quad as a plain fill, a textured one as a copy, which
    /// SDL's software renderer does far faster than filling triangles. False to draw it as geometry.
    bool QuadAsRect(const DrawItem& item, const Source& source);
    void Mesh(const DrawList& list, const DrawItem& item, const Source& source);
    /// Software renderer: a flat rounded rectangle from the atlas's disc quadrants and flat bands; false when the
    /// disc does not fit the atlas (the caller draws the mesh).
    bool RoundedRect(const DrawItem& item);
    /// Appends an axis-aligned quad in output pixels with texture coordinates u0..u1, v0..v1.
    void PixelQuad(float x0, float y0, float x1, float y1, SDL_Color c, float u0, float v0, float u1, float v1);
    void Text(const DrawList& list, const DrawItem& item);
    SDL_Rect ClipFor(const DrawItem& item) const;
    Source SourceOf(const DrawItem& item);

    SDL_Renderer* renderer_;
    GlyphAtlas glyphs_;
    TextureCache textures_;
    CanvasView view_;
    std::string defaultFont_;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FRect> fills_;
    SDL_Color fillColor_{};
    SDL_Texture* texture_ = nullptr;
    SDL_Rect clip_{};
    std::vector<SDL_Rect> clipStack_;
    // Faces (file, pixel size, style) whose common letters are in the atlas already.
    std::vector<std::tuple<std::string, int, int>> prefilled_;
    int drawCalls_ = 0;
    bool flatFromAtlas_ = false;
    bool prefillLetters_ = false;
    bool software_ = false;
};

}  // namespace engine
