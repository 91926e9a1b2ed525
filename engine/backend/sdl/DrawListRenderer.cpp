/*
 * Turns a draw list into SDL calls, strictly in list order, in output pixels. Render resolves a
 * texture and clip for each quad or mesh, lets SetState submit the pending batch if either
 * differs, then appends vertices and indices that Flush sends together; text does the same glyph
 * by glyph. On a software renderer, plain rectangles and rounded ones take cheaper routes first
 * and fall back to geometry when those decline. Two queues share the current texture and clip, one
 * of fills and one of geometry, and at most one holds work at a time, which is what preserves
 * painting order.
 */
#include "engine/backend/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/TtfFaces.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// Clamps before scaling, so out-of-range channels saturate instead of wrapping in the 8-bit cast;
// 0.5 becomes 127.5 and rounds to 128.
SDL_Color ToSdl(const Color& c) {
    auto q = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// When the rectangles do not overlap, the result is a zero-sized one at a's corner. Intersecting
// that again stays empty, so a clip nested in an empty clip can't reopen.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
    return r;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Blank characters are skipped before the atlas is asked for them; the last two are the
// ideographic space and the no-break space.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000 || c == 0xA0; }

}  // namespace

// Sizes are raised to at least 1 so that the divisions are defined, even for a minimised window.
// The smaller ratio wins so the whole canvas fits: 540x960 in 1080x2400 gives min(2, 2.5) = 2, and
// the 480 spare rows put offsetY at 240. Offsets are floored so the canvas starts on a whole
// pixel.
CanvasView CanvasView::Fit(float referenceWidth, float referenceHeight, int outputWidth, int outputHeight) {
    CanvasView v;
    v.referenceWidth = std::max(referenceWidth, 1.0f);
    v.referenceHeight = std::max(referenceHeight, 1.0f);
    v.outputWidth = std::max(outputWidth, 1);
    v.outputHeight = std::max(outputHeight, 1);
    v.scale = std::min(v.outputWidth / v.referenceWidth, v.outputHeight / v.referenceHeight);
    v.offsetX = std::floor((v.outputWidth - v.referenceWidth * v.scale) * 0.5f);
    v.offsetY = std::floor((v.outputHeight - v.referenceHeight * v.scale) * 0.5f);
    return v;
}

SDL_Rect CanvasView::Viewport() const {
    return {static_cast<int>(offsetX), static_cast<int>(offsetY), static_cast<int>(std::lround(referenceWidth * scale)),
            static_cast<int>(std::lround(referenceHeight * scale))};
}

// faces is copied into the atlas, not moved, because defaultFont_ is initialised after it and
// still reads from the pointer.
DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<TtfFaces> faces)
    : renderer_(renderer), glyphs_(renderer, faces), textures_(renderer), defaultFont_(faces->MainPath()) {
    // The first atlas page is made now, at start-up, not in the first frame that shows text.
    glyphs_.WhitePage();
    SDL_RendererInfo info;
    // If the query fails, the renderer counts as a GPU one and everything goes out as geometry.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The result lies inside the innermost pushed clip, or inside the viewport when none is pushed, so
// items never paint the letterbox bars.
SDL_Rect DrawListRenderer::ClipFor(const DrawItem& item) const {
    SDL_Rect clip = clipStack_.empty() ? view_.Viewport() : clipStack_.back();
    if (!item.clipped) return clip;
    // Canvas y points up and output y down, so yMax gives the top edge. Rounding the corners
    // outwards keeps pixels that the clip covers only in part: an edge from 10.3 to 20.2 becomes
    // 10 to 21.
    const SDL_FPoint a = view_.ToOutput(item.clip.xMin, item.clip.yMax);
    const SDL_FPoint b = view_.ToOutput(item.clip.xMax, item.clip.yMin);
    const int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
    const SDL_Rect own{x0, y0, static_cast<int>(std::ceil(b.x)) - x0, static_cast<int>(std::ceil(b.y)) - y0};
    return Intersect(clip, own);
}

// An item with no sprite, or whose texture fails to load, ends up as a flat colour: either no
// texture at all or the atlas's white block.
DrawListRenderer::Source DrawListRenderer::SourceOf(const DrawItem& item) {
    Source s;
    if (item.sprite && !item.sprite->texturePath.empty()) {
        if (SDL_Texture* tex = textures_.Load(item.sprite->texturePath)) {
            s.texture = tex;
            int w = 0, h = 0;
            TextureCache::Size(tex, w, h);
            const Rect& r = item.sprite->rect;
            // A sprite's rect is measured from the texture's bottom-left; zero size means all of it.
            if (w > 0 && h > 0 && r.width > 0 && r.height > 0) {
                s.u0 = r.x / w;
                s.su = r.width / w;
                // Flips the bottom-up sprite rect into top-down texture space. With y = 0 and
                // height 32 in a 128-pixel texture, v0 is 1 and sv is -0.25, so the sprite's top
                // (v = 1) maps to 0.75 and its bottom to 1.
                s.v0 = 1.0f - r.y / h;
                s.sv = -r.height / h;
            }
            return s;
        }
    }
    if (flatFromAtlas_) {
        s.texture = glyphs_.WhitePage();
        s.u0 = s.v0 = glyphs_.WhiteUv();
        // Zero scales send every uv to the same white texel, whatever uv the item carries.
        s.su = s.sv = 0.0f;
    }
    return s;
}

// Must be called before vertices are appended, since a batch has one texture and one clip. Pending
// fills go out even when the state is unchanged, because the geometry that follows has to land on
// top of them.
void DrawListRenderer::SetState(SDL_Texture* texture, const SDL_Rect& clip) {
    FlushFills();
    if (texture == texture_ && SameRect(clip, clip_)) return;
    // The queued vertices belong to the old texture and clip, so they are submitted before either
    // is replaced.
    Flush();
    texture_ = texture;
    if (!SameRect(clip, clip_)) {
        clip_ = clip;
        SDL_RenderSetClipRect(renderer_, &clip_);
    }
}

void DrawListRenderer::FlushFills() {
    if (fills_.empty()) return;
    // Only fully opaque colours are queued as fills, so blending can be skipped. It is switched
    // back on below because untextured geometry takes its blend mode from the renderer.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, fillColor_.r, fillColor_.g, fillColor_.b, fillColor_.a);
    SDL_RenderFillRectsF(renderer_, fills_.data(), static_cast<int>(fills_.size()));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
    fills_.clear();
}

void DrawListRenderer::Flush() {
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

// Corners go in clockwise from the top left and form two triangles sharing the diagonal from top
// left to bottom right. Indices are offset by the vertices already in the batch: with 4 queued,
// they are 4, 5, 6, 4, 6, 7.
void DrawListRenderer::Quad(const DrawItem& item, const Source& source) {
    const SDL_Color c = ToSdl(item.color);
    if (c.a == 0) return;
    const int base = static_cast<int>(vertices_.size());
    const SDL_FPoint tl = view_.ToOutput(item.rect.xMin, item.rect.yMax);
    const SDL_FPoint br = view_.ToOutput(item.rect.xMax, item.rect.yMin);
    vertices_.push_back({{tl.x, tl.y}, c, source.Map(item.uv.xMin, item.uv.yMax)});
    vertices_.push_back({{br.x, tl.y}, c, source.Map(item.uv.xMax, item.uv.yMax)});
    vertices_.push_back({{br.x, br.y}, c, source.Map(item.uv.xMax, item.uv.yMin)});
    vertices_.push_back({{tl.x, br.y}, c, source.Map(item.uv.xMin, item.uv.yMin)});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void DrawListRenderer::PixelQuad(float x0, float y0, float x1, float y1, SDL_Color c, float u0, float v0, float u1,
                                 float v1) {
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{x0, y0}, c, {u0, v0}});
    vertices_.push_back({{x1, y0}, c, {u1, v0}});
    vertices_.push_back({{x1, y1}, c, {u1, v1}});
    vertices_.push_back({{x0, y1}, c, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// True means the item is dealt with, including when it is transparent or rounds to nothing. False
// is returned before anything is queued, so the caller's mesh doesn't paint over a half-drawn
// shape.
bool DrawListRenderer::RoundedRect(const DrawItem& item) {
    const SDL_Color c = ToSdl(item.color);
    if (c.a == 0) return true;
    // Whole pixels, so that the pieces meet without a gap or an overlap (which would show
    // through a translucent colour).
    const SDL_FPoint tl = view_.ToOutput(item.rect.xMin, item.rect.yMax);
    const SDL_FPoint br = view_.ToOutput(item.rect.xMax, item.rect.yMin);
    const float x0 = std::round(tl.x), y0 = std::round(tl.y), x1 = std::round(br.x), y1 = std::round(br.y);
    if (x1 <= x0 || y1 <= y0) return true;
    // The radius is limited to half the shorter side so that opposite corners can't overlap; a
    // side of 41 pixels allows at most 20.
    const int radius = std::clamp(static_cast<int>(std::lround(item.cornerRadius * view_.scale)), 0,
                                  static_cast<int>(std::min(x1 - x0, y1 - y0)) / 2);
    const AtlasGlyph& disc = glyphs_.Disc(radius);
    if (radius > 0 && !disc.texture) return false;
    const SDL_Rect clip = ClipFor(item);
    const auto r = static_cast<float>(radius);
    // The bands between the corners: flat, from the white texel when flat colours batch with the atlas.
    Source flat;
    if (flatFromAtlas_) {
        flat.texture = glyphs_.WhitePage();
        flat.u0 = flat.v0 = glyphs_.WhiteUv();
    }
    SetState(flat.texture, clip);
    const float w = flat.u0;
    // The middle band runs the full height and the side bands fill in between the corners. A
    // 100x40 box with radius 10 gives one 80x40 band, two 10x20 bands and four 10x10 corners.
    // Bands without area are left out, as in a full circle.
    if (x1 - x0 > 2 * r) PixelQuad(x0 + r, y0, x1 - r, y1, c, w, w, w, w);
    if (y1 - y0 > 2 * r && r > 0) {
        PixelQuad(x0, y0 + r, x0 + r, y1 - r, c, w, w, w, w);
        PixelQuad(x1 - r, y0 + r, x1, y1 - r, c, w, w, w, w);
    }
    if (radius == 0) return true;
    SetState(disc.texture, clip);
    const float inv = 1.0f / static_cast<float>(glyphs_.pageSize());
    const float du0 = static_cast<float>(disc.x) * inv, dv0 = static_cast<float>(disc.y) * inv;
    // dum and dvm are the disc's centre in texture coordinates. Each corner takes one quadrant of
    // r by r texels onto r by r pixels, so the smoothed edge isn't rescaled.
    const float dum = (static_cast<float>(disc.x) + r) * inv, dvm = (static_cast<float>(disc.y) + r) * inv;
    const float du1 = static_cast<float>(disc.x + disc.width) * inv, dv1 = static_cast<float>(disc.y + disc.height) * inv;
    PixelQuad(x0, y0, x0 + r, y0 + r, c, du0, dv0, dum, dvm);
    PixelQuad(x1 - r, y0, x1, y0 + r, c, dum, dv0, du1, dvm);
    PixelQuad(x0, y1 - r, x0 + r, y1, c, du0, dvm, dum, dv1);
    PixelQuad(x1 - r, y1 - r, x1, y1, c, dum, dvm, du1, dv1);
    return true;
}

// Returns false only for a translucent flat colour, which needs blending that the fill queue
// doesn't do. Items that are transparent or have no area count as handled.
bool DrawListRenderer::QuadAsRect(const DrawItem& item, const Source& source) {
    const SDL_Color c = ToSdl(item.color);
    if (c.a == 0) return true;
    if (!source.texture && c.a != 255) return false;
    const SDL_FPoint tl = view_.ToOutput(item.rect.xMin, item.rect.yMax);
    const SDL_FPoint br = view_.ToOutput(item.rect.xMax, item.rect.yMin);
    const SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    if (dst.w <= 0 || dst.h <= 0) return true;
    const SDL_Rect clip = ClipFor(item);
    if (!source.texture) {
        // Neighbouring fills of one colour and clip go out together.
        const bool same = fillColor_.r == c.r && fillColor_.g == c.g && fillColor_.b == c.b && fillColor_.a == c.a;
        // fillColor_ and clip_ describe the queued fills, so a fill differing in either starts a
        // new run. While a run continues, SetState is not called, since it would flush the run.
        if (!fills_.empty() && (!same || !SameRect(clip, clip_))) FlushFills();
        if (fills_.empty()) {
            // SetState returns early when the texture is already null and the clip unchanged,
            // leaving geometry queued; hence the explicit Flush after it.
            SetState(nullptr, clip);
            Flush();  // what came before is drawn first
            fillColor_ = c;
        }
        fills_.push_back(dst);
        return true;
    }
    SetState(source.texture, clip);
    // The copy below is issued at once, so geometry still queued with this same texture and clip
    // has to go first or it would end up on top.
    Flush();
    ++drawCalls_;
    int w = 0, h = 0;
    TextureCache::Size(source.texture, w, h);
    const SDL_FPoint a = source.Map(item.uv.xMin, item.uv.yMax);
    const SDL_FPoint b = source.Map(item.uv.xMax, item.uv.yMin);
    int flip = SDL_FLIP_NONE;
    float sx0 = a.x * static_cast<float>(w), sx1 = b.x * static_cast<float>(w);
    float sy0 = a.y * static_cast<float>(h), sy1 = b.y * static_cast<float>(h);
    // SDL wants a source rectangle of positive size, so mirrored uvs are swapped and expressed as
    // a flip. A 64-pixel-wide sprite with uv.xMin = 1 and uv.xMax = 0 gives 64 and 0, which become
    // 0 and 64 plus a horizontal flip.
    if (sx1 < sx0) {
        std::swap(sx0, sx1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (sy1 < sy0) {
        std::swap(sy0, sy1);
        flip |= SDL_FLIP_VERTICAL;
    }
    const SDL_Rect src{static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
                       static_cast<int>(std::lround(sx1 - sx0)), static_cast<int>(std::lround(sy1 - sy0))};
    if (src.w <= 0 || src.h <= 0) return true;
    // Blending is skipped only if both the tint and the texture are opaque.
    const bool opaque = c.a == 255 && textures_.IsOpaque(source.texture);
    SDL_SetTextureColorMod(source.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(source.texture, c.a);
    SDL_SetTextureBlendMode(source.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, source.texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // These settings stay on the shared texture. Left at no blending, later geometry using it
    // would overwrite what lies beneath instead of blending.
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(source.texture, 255);
    return true;
}

// Colours come from the mesh's vertices, not from the item. An item whose ranges run past the
// list's arrays is dropped whole.
void DrawListRenderer::Mesh(const DrawList& list, const DrawItem& item, const Source& source) {
    const auto& verts = list.Vertices();
    const auto& idx = list.Indices();
    if (item.firstVertex + item.vertexCount > verts.size() || item.firstIndex + item.indexCount > idx.size()) return;
    const int base = static_cast<int>(vertices_.size());
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
        const DrawVertex& v = verts[item.firstVertex + i];
        const SDL_FPoint p = view_.ToOutput(v.position.x, v.position.y);
        vertices_.push_back({p, ToSdl(v.color), source.Map(v.uv.x, v.uv.y)});
    }
    for (std::uint32_t i = 0; i < item.indexCount; ++i) {
        const std::uint32_t k = idx[item.firstIndex + i];
        if (k >= item.vertexCount) {  // a broken mesh draws nothing rather than reading stray vertices
            vertices_.resize(static_cast<std::size_t>(base));
            // Exactly i indices of this mesh were appended before the bad one, so this restores
            // the batch to its earlier state and keeps the items queued before it.
            indices_.resize(indices_.size() - i);
            return;
        }
        // Mesh indices count from the item's own first vertex, so they are shifted to where its
        // vertices sit in the batch.
        indices_.push_back(base + static_cast<int>(k));
    }
}

void DrawListRenderer::Text(const DrawList& list, const DrawItem& item) {
    const Font& font = item.font ? *item.font : *Font::Default();
    const std::string& path = font.Path().empty() ? defaultFont_ : font.Path();
    if (path.empty()) return;
    // Glyphs are rendered at output size, not canvas size: font size 16 at scale 2 asks for 32
    // pixels.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(item.fontSize * view_.scale)));
    const int style = (item.bold ? TtfFaces::kBold : 0) | (item.italic ? TtfFaces::kItalic : 0);
    const float ascent = font.Metrics().Ascent(item.fontSize);
    // Text laid out with stand-in metrics has boxes of one width; centring each glyph in its box
    // keeps it legible until the font is given real metrics.
    const bool measured = dynamic_cast<const TtfFontMetrics*>(&font.Metrics()) != nullptr;
    const SDL_Rect clip = ClipFor(item);
    // Bounded, since animated text passes through many sizes.
    constexpr std::size_t kPrefilledFaces = 48;
    // Once the limit is reached, new faces are no longer prefilled, but their glyphs are still
    // rendered on demand below.
    if (prefillLetters_ && prefilled_.size() < kPrefilledFaces &&
        std::find(prefilled_.begin(), prefilled_.end(), std::tuple(path, pixelSize, style)) == prefilled_.end()) {
        prefilled_.emplace_back(path, pixelSize, style);
        for (const char32_t c : std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"))
            glyphs_.Get(path, pixelSize, style, c);
    }
    const auto& glyphs = list.Glyphs();
    for (std::uint32_t i = 0; i < item.glyphCount && item.firstGlyph + i < glyphs.size(); ++i) {
        const DrawGlyph& g = glyphs[item.firstGlyph + i];
        if (IsBlank(g.codePoint)) continue;
        const SDL_Color c = ToSdl(g.color);
        if (c.a == 0) continue;
        const AtlasGlyph& a = glyphs_.Get(path, pixelSize, style, g.codePoint);
        if (!a.texture) continue;
        // Asked per glyph because glyphs of one string can lie on different atlas pages; while the
        // page stays the same, the run remains one batch.
        SetState(a.texture, clip);
        // The pen is the left end of the baseline, one ascent below the top of the box.
        const SDL_FPoint pen = view_.ToOutput(g.box.xMin, g.box.yMax - ascent);
        // Whole pixels keep small text sharp.
        float x = std::round(pen.x) + static_cast<float>(a.left);
        // Centres the inked width in the scaled box: a box 10 units wide at scale 2 with a
        // 12-pixel glyph starts (20 - 12) / 2 = 4 pixels in.
        if (!measured) x = std::round(pen.x + ((g.box.xMax - g.box.xMin) * view_.scale - a.width) * 0.5f);
        // top counts pixels above the baseline, and output y grows downwards: baseline 200 with
        // top 14 starts at row 186.
        const float y = std::round(pen.y) - static_cast<float>(a.top);
        const float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
        const float inv = 1.0f / static_cast<float>(glyphs_.pageSize());
        const float u0 = a.x * inv, v0 = a.y * inv, u1 = (a.x + a.width) * inv, v1 = (a.y + a.height) * inv;
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back({{x, y}, c, {u0, v0}});
        vertices_.push_back({{x + w, y}, c, {u1, v0}});
        vertices_.push_back({{x + w, y + h}, c, {u1, v1}});
        vertices_.push_back({{x, y + h}, c, {u0, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
}

void DrawListRenderer::FinishDrawing() {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    // The pixel's value is discarded; 4 is the byte length of the one-pixel row.
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

void DrawListRenderer::Render(const DrawList& list) {
    drawCalls_ = 0;
    clipStack_.clear();
    texture_ = nullptr;
    // clip_ and the renderer's clip are set together, because SetState skips the SDL call when
    // clip_ already matches.
    clip_ = view_.Viewport();
    SDL_RenderSetClipRect(renderer_, &clip_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.Items()) {
        switch (item.kind) {
            case DrawKind::Quad: {
                const Source source = SourceOf(item);
                if (software_ && QuadAsRect(item, source)) break;
                SetState(source.texture, ClipFor(item));
                Quad(item, source);
                break;
            }
            case DrawKind::Mesh: {
                // A GPU fills the fan of triangles at no cost and batches it with the rest.
                if (software_ && item.cornerRadius > 0 && !item.sprite && RoundedRect(item)) break;
                const Source source = SourceOf(item);
                SetState(source.texture, ClipFor(item));
                Mesh(list, item, source);
                break;
            }
            case DrawKind::Text: Text(list, item); break;
            case DrawKind::PushClip: {
                DrawItem probe;
                probe.clipped = true;
                probe.clip = item.rect;
                // Stored already intersected with the enclosing clip, so the top of the stack
                // alone is enough for later items. Nothing is flushed here; the next item's
                // SetState notices the change.
                clipStack_.push_back(ClipFor(probe));
                break;
            }
            case DrawKind::PopClip:
                // A pop without a matching push is ignored.
                if (!clipStack_.empty()) clipStack_.pop_back();
                break;
        }
    }
    FlushFills();
    Flush();
    // Lifts the clip so that later drawing on this renderer isn't confined to the last item's
    // area.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
