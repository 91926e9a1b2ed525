#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine {

/// One face of a chain: its regular file and, when one is given, its own bold file.
struct FaceFiles {
    std::string regular;
    std::string bold;
};

/// Open TrueType faces by file and pixel size, with fallback files for scripts the main face lacks.
/// Holds SDL_ttf open for its lifetime. Main thread only.
class TtfFaces {
public:
    /// `fallbacks` are tried in order for code points a face does not have; empty means the system's.
    explicit TtfFaces(std::vector<std::string> fallbacks = {});
    /// `chain` is tried in order for each code point, its first entry being the main face; the
    /// system's faces follow it when `systemLastResort` (and stand in for the main face when the
    /// chain is empty).
    TtfFaces(std::vector<FaceFiles> chain, bool systemLastResort);
    ~TtfFaces();
    TtfFaces(const TtfFaces&) = delete;
    TtfFaces& operator=(const TtfFaces&) = delete;

    /// Style bits of a face (each styled face is opened on its own so glyph caches stay warm).
    enum Style { kBold = 1, kItalic = 2 };
    /// The face of `path` at a pixel size and style, or null when it cannot be opened (logged once per file).
    /// Bold uses the chain's bold file for `path` where there is one, else the regular face emboldened.
    _TTF_Font* Face(const std::string& path, int pixelSize, int style = 0);
    /// The face that draws `codePoint`: the file's own, else the first fallback that has it, else the file's.
    _TTF_Font* FaceFor(const std::string& path, int pixelSize, char32_t codePoint, int style = 0);

    /// The file text is drawn with when a font names none: the chain's first, else the system's.
    const std::string& MainPath() const { return main_; }
    /// The files tried after the main face, in order.
    const std::vector<std::string>& Fallbacks() const { return fallbacks_; }

    /// The chain listed in `<fontsDir>/faces.txt` (one face a line: its regular file, then
    /// optionally its bold file; '#' starts a comment), files that exist only. Empty, with a
    /// log line, when the list is missing or names nothing usable.
    static std::vector<FaceFiles> ReadFaceList(const std::string& fontsDir);
    /// The first existing file of the usual sans-serif locations.
    static std::string DefaultFontPath();
    /// The usual locations of faces for CJK and other scripts, existing ones only.
    static std::vector<std::string> SystemFallbacks();

private:
    bool ok_ = false;
    std::string main_;
    std::vector<std::string> fallbacks_;
    std::map<std::string, std::string> boldFiles_;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> faces_;
    std::map<std::string, bool> failed_;

    _TTF_Font* Open(const std::string& file, int pixelSize, int syntheticStyle);
};

}  // namespace engine
