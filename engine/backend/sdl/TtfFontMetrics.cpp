#include "engine/backend/sdl/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include "engine/backend/sdl/TtfFaces.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int kReferenceSize = 64;

}  // namespace

TtfFontMetrics::TtfFontMetrics(std::shared_ptr<TtfFaces> faces, std::string path)
    : faces_(std::move(faces)), path_(std::move(path)) {
    // If the face cannot be opened, the defaults 0.8, 0.2 and 1.0 from the header stay in force.
    if (TTF_Font* face = faces_->Face(path_, kReferenceSize)) {
        ascent_ = static_cast<float>(TTF_FontAscent(face)) / kReferenceSize;
        // SDL_ttf gives the descent as a negative offset from the baseline; it is stored here as a
        // positive distance.
        descent_ = static_cast<float>(-TTF_FontDescent(face)) / kReferenceSize;
        lineHeight_ = static_cast<float>(TTF_FontLineSkip(face)) / kReferenceSize;
    }
}

float TtfFontMetrics::Advance(char32_t codePoint, float size, FontStyle style) const {
    if (codePoint < 0x20 || codePoint == 0x200B || codePoint == 0xFEFF) return 0.0f;
    // The shift leaves the two low bits for the style: bold 'A' (0x41) becomes 0x104 | 1 = 0x105.
    const std::uint64_t key =
        static_cast<std::uint64_t>(codePoint) << 2 | (style.bold ? 1u : 0u) | (style.italic ? 2u : 0u);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        // Half an em stands in when no face opens or the glyph has no metrics, and it is cached
        // like a measured value.
        float advance = 0.5f;
        const int bits = (style.bold ? TtfFaces::kBold : 0) | (style.italic ? TtfFaces::kItalic : 0);
        if (TTF_Font* face = faces_->FaceFor(path_, kReferenceSize, codePoint, bits)) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
            if (TTF_GlyphMetrics32(face, codePoint, &minx, &maxx, &miny, &maxy, &adv) == 0)
                advance = static_cast<float>(adv) / kReferenceSize;
        }
        it = advances_.emplace(key, advance).first;
    }
    return it->second * size;
}

std::shared_ptr<const Font> TtfFontMetrics::MakeFont(std::shared_ptr<TtfFaces> faces, std::string name, std::string path) {
    if (path.empty()) path = faces->MainPath();
    auto metrics = std::make_shared<TtfFontMetrics>(std::move(faces), path);
    return std::make_shared<Font>(std::move(name), std::move(path), std::move(metrics));
}

}  // namespace engine
