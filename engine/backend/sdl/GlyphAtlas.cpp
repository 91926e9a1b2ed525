/*
 * Renders glyphs and smoothed discs on first request, packs them into texture pages and answers
 * later requests from two maps. Get and Disc both reserve room through Place, which opens a page
 * through NewPage when needed, then upload white pixels whose alpha carries the shape. Space is
 * never reclaimed or moved, so texture coordinates already handed out stay valid until the atlas
 * is destroyed.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/backend/sdl/TtfFaces.h"

namespace engine {

// Size is shifted clear of the low style bits, and the multiplication spreads neighbouring code
// points. Collisions only cost time, since Key's equality compares all four fields.
std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.path);
    h ^= (static_cast<std::size_t>(k.codePoint) * 0x9E3779B97F4A7C15ull) + (static_cast<std::size_t>(k.size) << 8) +
         static_cast<std::size_t>(k.style);
    return h;
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, std::shared_ptr<TtfFaces> faces, int pageSize)
    : renderer_(renderer), faces_(std::move(faces)), pageSize_(pageSize) {}

// The renderer must still exist here, because SDL frees a renderer's textures along with it.
GlyphAtlas::~GlyphAtlas() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

int GlyphAtlas::Ascent(const std::string& path, int pixelSize) {
    TTF_Font* face = faces_->Face(path, pixelSize);
    // Without a face, the ascent is estimated as four fifths of the size: 20 pixels gives 16.
    return face ? TTF_FontAscent(face) : pixelSize * 4 / 5;
}

const AtlasGlyph& GlyphAtlas::Get(const std::string& path, int pixelSize, int style, char32_t codePoint) {
    Key key{path, pixelSize, style, codePoint};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // Empty results are stored too, so a glyph that failed or has no ink isn't rendered again on
    // each draw. The returned reference survives later insertions, as unordered_map doesn't move
    // its elements.
    return glyphs_.emplace(key, Render(key)).first->second;
}

const AtlasGlyph& GlyphAtlas::Disc(int radius) {
    auto it = discs_.find(radius);
    if (it != discs_.end()) return it->second;
    AtlasGlyph disc;
    const int size = 2 * radius;
    Page* page = nullptr;
    int px = 0, py = 0;
    if (radius > 0 && Place(size, size, page, px, py)) {
        std::vector<Uint32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Coverage of the pixel by the disc, from its centre's distance to the edge.
                const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(radius);
                const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(radius);
                // Fades over one pixel across the edge. For radius 4, pixel (0, 3) is 3.54 from
                // the centre and gets 0.96, alpha 246; corner pixel (0, 0) is 4.95 away and clamps
                // to 0.
                const float cover = std::clamp(static_cast<float>(radius) - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                const auto alpha = static_cast<Uint32>(std::lround(cover * 255.0f));
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                    (alpha << 24) | 0x00FFFFFFu;
            }
        }
        const SDL_Rect dst{px, py, size, size};
        SDL_UpdateTexture(page->texture, &dst, pixels.data(), size * 4);
        disc.texture = page->texture;
        disc.x = px;
        disc.y = py;
        disc.width = size;
        disc.height = size;
    }
    // A radius of zero, or one that didn't fit, is remembered as an entry without texture.
    return discs_.emplace(radius, disc).first->second;
}

// Pages are only ever appended, so the front one remains the page with the white block. Null if no
// page could be created.
SDL_Texture* GlyphAtlas::WhitePage() {
    if (pages_.empty()) NewPage();
    return pages_.empty() ? nullptr : pages_.front().texture;
}

GlyphAtlas::Page* GlyphAtlas::NewPage() {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // A new texture's contents are undefined, so it is cleared to transparent, including the gaps
    // between shapes.
    std::vector<Uint32> clear(static_cast<std::size_t>(pageSize_) * pageSize_, 0u);
    SDL_UpdateTexture(tex, nullptr, clear.data(), pageSize_ * 4);
    Page page{tex};
    if (pages_.empty()) {
        const std::vector<Uint32> white(16, 0xFFFFFFFFu);
        // The block covers texels 1 to 4 each way, so sampling at 2.5 has white on all sides. The
        // cursor and shelf height set below keep later shapes off it.
        const SDL_Rect block{1, 1, 4, 4};
        SDL_UpdateTexture(tex, &block, white.data(), 16);
        page.cursorX = 5;
        page.shelfHeight = 5;
    }
    pages_.push_back(page);
    // The pointer is into a vector, so it is good only until another page is added.
    return &pages_.back();
}

// Fills shelves left to right and top to bottom, leaving a clear texel around shapes so that
// filtering doesn't pick up a neighbour. On a fresh first page a 10-wide glyph lands at x = 6, and
// the next one at 17.
bool GlyphAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
    if (width + 2 > pageSize_ || height + 2 > pageSize_) return false;
    page = pages_.empty() ? NewPage() : &pages_.back();
    if (!page) return false;
    if (page->cursorX + width + 1 > pageSize_) {  // next shelf
        page->shelfY += page->shelfHeight + 1;
        page->shelfHeight = 0;
        page->cursorX = 0;
    }
    // Only the newest page is ever filled; room left on earlier ones stays unused.
    if (page->shelfY + height + 1 > pageSize_) {
        page = NewPage();
        if (!page) return false;
    }
    x = page->cursorX + 1;
    y = page->shelfY + 1;
    page->cursorX += width + 1;
    page->shelfHeight = std::max(page->shelfHeight, height + 1);
    return true;
}

// Any failure along the way yields a glyph without texture, which callers skip.
AtlasGlyph GlyphAtlas::Render(const Key& key) {
    AtlasGlyph glyph;
    TTF_Font* face = faces_->FaceFor(key.path, key.size, key.codePoint, key.style);
    if (!face) return glyph;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, key.codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* surf = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surf) return glyph;
    SDL_LockSurface(surf);
    // Keep only the inked box: blank rows and columns cost fill time on every draw.
    int x0 = surf->w, y0 = surf->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surf->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < surf->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // With no inked pixel, x1 and y1 are still -1 and nothing is placed.
    if (x1 >= x0 && y1 >= y0) {
        const int w = x1 - x0 + 1;
        const int h = y1 - y0 + 1;
        Page* page = nullptr;
        int px = 0, py = 0;
        if (Place(w, h, page, px, py)) {
            SDL_Rect dst{px, py, w, h};
            // Starts at the first inked pixel but keeps the surface's full pitch, so the upload
            // steps over the trimmed columns.
            const auto* src = static_cast<const Uint8*>(surf->pixels) + y0 * surf->pitch + x0 * 4;
            SDL_UpdateTexture(page->texture, &dst, src, surf->pitch);
            glyph.texture = page->texture;
            glyph.x = px;
            glyph.y = py;
            glyph.width = w;
            glyph.height = h;
            glyph.left = x0;
            // Trimming is made up for here and in left: with an ascent of 20 and 6 blank rows on
            // top, the ink starts 14 pixels above the baseline.
            glyph.top = TTF_FontAscent(face) - y0;
        }
    }
    SDL_UnlockSurface(surf);
    SDL_FreeSurface(surf);
    return glyph;
}

}  // namespace engine
