/*
 * Finds, opens and caches SDL_ttf fonts, and picks one that has a given character. The
 * constructors settle a main file, an ordered list of fallbacks and the bold file for each regular
 * one; ReadFaceList can supply that chain from a text file. FaceFor walks the chain through Face,
 * which prefers a real bold file, and Open, which caches by file, size and synthetic style. The
 * returned fonts are owned by faces_ and closed by the destructor, so callers must neither close
 * them nor keep them longer.
 */
#include "engine/backend/sdl/TtfFaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps the given order. With the error code overload, a path that cannot be checked counts as
// missing instead of throwing.
std::vector<std::string> Existing(std::initializer_list<const char*> paths) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const char* p : paths)
        if (std::filesystem::exists(p, ec)) out.emplace_back(p);
    return out;
}

// A name from the list must stay inside the fonts folder.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

// An empty list means the system's fallbacks. No bold files are known here, so bold is
// synthesised.
TtfFaces::TtfFaces(std::vector<std::string> fallbacks) : main_(DefaultFontPath()), fallbacks_(std::move(fallbacks)) {
    ok_ = TTF_Init() == 0;
    if (!ok_) Log::Error(std::string("[Text] Cannot start the font renderer: ") + TTF_GetError());
    if (fallbacks_.empty()) fallbacks_ = SystemFallbacks();
}

// The first entry with a regular file becomes the main face and later ones become fallbacks in
// list order: A, B, B gives main A and fallback B.
TtfFaces::TtfFaces(std::vector<FaceFiles> chain, bool systemLastResort) {
    ok_ = TTF_Init() == 0;
    if (!ok_) Log::Error(std::string("[Text] Cannot start the font renderer: ") + TTF_GetError());
    for (const FaceFiles& face : chain) {
        if (face.regular.empty()) continue;
        if (main_.empty())
            main_ = face.regular;
        else if (std::find(fallbacks_.begin(), fallbacks_.end(), face.regular) == fallbacks_.end())
            fallbacks_.push_back(face.regular);
        // emplace keeps the first bold file when a regular one is listed twice.
        if (!face.bold.empty()) boldFiles_.emplace(face.regular, face.bold);
    }
    if (!systemLastResort) return;
    if (main_.empty()) main_ = DefaultFontPath();
    // Appended after the listed faces, so a system font is used only for characters those lack.
    for (std::string& path : SystemFallbacks())
        if (path != main_ && std::find(fallbacks_.begin(), fallbacks_.end(), path) == fallbacks_.end())
            fallbacks_.push_back(std::move(path));
}

// Fonts must be closed before TTF_Quit, which is called only to match a TTF_Init that succeeded.
TtfFaces::~TtfFaces() {
    for (auto& [key, face] : faces_)
        if (face) TTF_CloseFont(face);
    if (ok_) TTF_Quit();
}

std::vector<FaceFiles> TtfFaces::ReadFaceList(const std::string& fontsDir) {
    namespace fs = std::filesystem;
    const fs::path listPath = fs::path(fontsDir) / "faces.txt";
    std::ifstream in(listPath);
    std::vector<FaceFiles> chain;
    if (!in) {
        Log::Warning("[Text] No font list at " + listPath.string() + "; text uses the system's fonts");
        return chain;
    }
    std::string line;
    int number = 0;
    std::error_code ec;
    while (std::getline(in, line)) {
        // Counted before anything is skipped, so the number in a warning matches the file, blank
        // and comment lines included.
        ++number;
        // Everything from # on is dropped: "A.ttf B.ttf # note" leaves two names.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> names;
        // Names are split at white space, so a file name with spaces counts as several words.
        for (std::string w; words >> w;) names.push_back(w);
        if (names.empty()) continue;
        const std::string where = listPath.string() + ":" + std::to_string(number);
        if (names.size() > 2 || !std::all_of(names.begin(), names.end(), PlainFileName)) {
            Log::Warning("[Text] Skipping line " + where + ": expected a regular and an optional bold file name");
            continue;
        }
        FaceFiles face;
        face.regular = (fs::path(fontsDir) / names[0]).string();
        // Without its regular file the whole line is skipped; a missing bold file below only
        // clears that field.
        if (!fs::is_regular_file(face.regular, ec)) {
            Log::Warning("[Text] Missing font " + face.regular + " (" + where + ")");
            continue;
        }
        if (names.size() == 2) {
            face.bold = (fs::path(fontsDir) / names[1]).string();
            if (!fs::is_regular_file(face.bold, ec)) {
                Log::Warning("[Text] Missing font " + face.bold + " (" + where + "); its bold is drawn emboldened");
                face.bold.clear();
            }
        }
        chain.push_back(std::move(face));
    }
    if (chain.empty()) Log::Warning("[Text] " + listPath.string() + " names no usable font; text uses the system's fonts");
    return chain;
}

// The first path that exists, or an empty string, for which Face returns null.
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

TTF_Font* TtfFaces::Open(const std::string& file, int pixelSize, int syntheticStyle) {
    // The style is part of the key because it is set on the font object itself; a shared object
    // would change style for its other users.
    auto key = std::make_tuple(file, pixelSize, syntheticStyle);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(file.c_str(), pixelSize);
    // Tracked per file and not per size, so a broken font is logged once however many sizes are
    // asked for.
    if (!face && !failed_[file]) {
        failed_[file] = true;
        Log::Error("[Text] Cannot open font " + file + ": " + TTF_GetError());
    }
    if (face) {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        TTF_SetFontStyle(face, ((syntheticStyle & kBold) ? TTF_STYLE_BOLD : 0) |
                                   ((syntheticStyle & kItalic) ? TTF_STYLE_ITALIC : 0));
    }
    // A failure is cached as null, so the file is not opened again for the same size and style.
    faces_[key] = face;
    return face;
}

TTF_Font* TtfFaces::Face(const std::string& path, int pixelSize, int style) {
    if (!ok_ || path.empty()) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    if (style & kBold) {
        auto bold = boldFiles_.find(path);
        // The bold bit is removed for a real bold file, or it would be emboldened a second time;
        // italic is still synthesised. If that file cannot be opened, the regular one is used with
        // synthetic bold.
        if (bold != boldFiles_.end())
            if (TTF_Font* face = Open(bold->second, pixelSize, style & ~kBold)) return face;
    }
    return Open(path, pixelSize, style);
}

// Tries the requested face, then the main one, then the fallbacks in order, each in the same size
// and style.
TTF_Font* TtfFaces::FaceFor(const std::string& path, int pixelSize, char32_t codePoint, int style) {
    TTF_Font* own = Face(path, pixelSize, style);
    if (own && TTF_GlyphIsProvided32(own, codePoint)) return own;
    if (path != main_) {
        TTF_Font* face = Face(main_, pixelSize, style);
        if (face && TTF_GlyphIsProvided32(face, codePoint)) return face;
    }
    for (const std::string& fallback : fallbacks_) {
        // Already tried as the requested face.
        if (fallback == path) continue;
        TTF_Font* face = Face(fallback, pixelSize, style);
        if (face && TTF_GlyphIsProvided32(face, codePoint)) return face;
    }
    // No face has the character, so the requested one is returned, or null if it could not be
    // opened.
    return own;
}

}  // namespace engine
