#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine {

/// Open TrueType faces by file and pixel size, with fallback files for scripts the main face lacks.
/// Holds SDL_ttf open for its lifetime. Main thread only.
class TtfFaces {
public:
    /// `fallbacks` are tried in order for code points a face does not have; empty means the system's.
    explicit TtfFaces(std::vector<std::string> fallbacks = {});
    ~TtfFaces();
    TtfFaces(const TtfFaces&) = delete;
    TtfFaces& operator=(const TtfFaces&) = delete;

    /// Style bits of a face (each styled face is opened on its own so glyph caches stay warm).
    enum Style { kBold = 1, kItalic = 2 };
    /// The face of `path` at a pixel size and style, or null when it cannot be opened (logged once per file).
    _TTF_Font* Face(const std::string& path, int pixelSize, int style = 0);
    /// The face that draws `codePoint`: the file's own, else the first fallback that has it, else the file's.
    _TTF_Font* FaceFor(const std::string& path, int pixelSize, char32_t codePoint, int style = 0);

    /// The first existing file of the usual sans-serif locations.
    static std::string DefaultFontPath();
    /// The usual locations of faces for CJK and other scripts, existing ones only.
    static std::vector<std::string> SystemFallbacks();

private:
    bool ok_ = false;
    std::vector<std::string> fallbacks_;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> faces_;
    std::map<std::string, bool> failed_;
};

}  // namespace engine
