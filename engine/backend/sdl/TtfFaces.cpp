/*
 * Opens fonts by file, pixel size and style, keeps them open for reuse, and picks one that has a
 * given character. A lookup tries the requested file first and then the fallbacks in order, all
 * through the same cache. The fonts stay owned here and are closed before SDL_ttf quits.
 */
#include "engine/backend/sdl/TtfFaces.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string> Existing(std::initializer_list<const char*> paths) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const char* p : paths)
        if (std::filesystem::exists(p, ec)) out.emplace_back(p);
    return out;
}

}  // namespace

TtfFaces::TtfFaces(std::vector<std::string> fallbacks) : fallbacks_(std::move(fallbacks)) {
    ok_ = TTF_Init() == 0;
    if (!ok_) Log::Error(std::string("[Text] Cannot start the font renderer: ") + TTF_GetError());
    // An empty list means the listed system fonts, as far as they are installed.
    if (fallbacks_.empty()) fallbacks_ = SystemFallbacks();
}

TtfFaces::~TtfFaces() {
    for (auto& [key, face] : faces_)
        if (face) TTF_CloseFont(face);
    if (ok_) TTF_Quit();
}

std::string TtfFaces::DefaultFontPath() {
    auto found = Existing({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/TTF/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"});
    return found.empty() ? std::string() : found.front();
}

std::vector<std::string> TtfFaces::SystemFallbacks() {
    return Existing({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                     "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                     "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
}

TTF_Font* TtfFaces::Face(const std::string& path, int pixelSize, int style) {
    if (!ok_ || path.empty()) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_tuple(path, pixelSize, style);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    // faces_ is keyed by size and style too, so a bad file is tried again for each new
    // combination; failed_ keeps that to one message per path.
    if (!face && !failed_[path]) {
        failed_[path] = true;
        Log::Error("[Text] Cannot open font " + path + ": " + TTF_GetError());
    }
    if (face) {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        // Style is a property of the open font, so each style needs its own entry.
        TTF_SetFontStyle(face, ((style & kBold) ? TTF_STYLE_BOLD : 0) | ((style & kItalic) ? TTF_STYLE_ITALIC : 0));
    }
    faces_[key] = face;
    return face;
}

TTF_Font* TtfFaces::FaceFor(const std::string& path, int pixelSize, char32_t codePoint, int style) {
    TTF_Font* own = Face(path, pixelSize, style);
    if (own && TTF_GlyphIsProvided32(own, codePoint)) return own;
    for (const std::string& fallback : fallbacks_) {
        if (fallback == path) continue;
        TTF_Font* face = Face(fallback, pixelSize, style);
        if (face && TTF_GlyphIsProvided32(face, codePoint)) return face;
    }
    // No font has the character: the requested one is returned to draw its missing-glyph mark, or
    // null if it could not be opened.
    return own;
}

}  // namespace engine
