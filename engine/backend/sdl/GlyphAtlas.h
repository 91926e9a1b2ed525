#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TtfFaces;

/// A rendered glyph in an atlas page: where it is, and where it sits against the pen and baseline.
struct AtlasGlyph {
    SDL_Texture* texture = nullptr;  ///< null for glyphs with no ink (spaces)
    int x = 0, y = 0, width = 0, height = 0;
    /// Left edge right of the pen, and top edge above the baseline, in pixels.
    int left = 0;
    int top = 0;
};

/// Glyph cache: each (font file, pixel size, style, code point) is rendered once, white, into
/// shelf-packed texture pages and tinted when drawn.
class GlyphAtlas {
public:
    GlyphAtlas(SDL_Renderer* renderer, std::shared_ptr<TtfFaces> faces, int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// `style` holds TtfFaces style bits.
    const AtlasGlyph& Get(const std::string& path, int pixelSize, int style, char32_t codePoint);
    /// A white disc of the radius in pixels, its edge smoothed, drawn once into a page: rounded
    /// corners and circles are tinted from its quadrants. No texture when it does not fit a page.
    const AtlasGlyph& Disc(int radius);
    /// Pixels from the top of a line of the face to its baseline.
    int Ascent(const std::string& path, int pixelSize);
    int pageSize() const { return pageSize_; }
    /// The first page, which holds a white block at `WhiteUv`: flat colours drawn from it batch with text.
    SDL_Texture* WhitePage();
    /// Texture coordinate of the middle of the white block.
    float WhiteUv() const { return 2.5f / static_cast<float>(pageSize_); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };
    struct Key {
        std::string path;
        int size;
        int style;
        char32_t codePoint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    AtlasGlyph Render(const Key& key);
    bool Place(int width, int height, Page*& page, int& x, int& y);
    Page* NewPage();

    SDL_Renderer* renderer_;
    std::shared_ptr<TtfFaces> faces_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::unordered_map<int, AtlasGlyph> discs_;
};

}  // namespace engine
