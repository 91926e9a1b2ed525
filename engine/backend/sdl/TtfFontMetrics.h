#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/FontMetrics.h"

namespace engine {

class Font;
class TtfFaces;

/// Measures text with a real TrueType face (and its fallbacks), so layout matches what is drawn.
/// Measured at one reference size and scaled; advances are cached per code point and style.
class TtfFontMetrics final : public FontMetrics {
public:
    TtfFontMetrics(std::shared_ptr<TtfFaces> faces, std::string path);

    float Advance(char32_t codePoint, float size, FontStyle style) const override;
    float Ascent(float size) const override { return ascent_ * size; }
    float Descent(float size) const override { return descent_ * size; }
    float LineHeight(float size) const override { return lineHeight_ * size; }

    /// A font asset over a file, measured by its face; the default face when `path` is empty.
    static std::shared_ptr<const Font> MakeFont(std::shared_ptr<TtfFaces> faces, std::string name, std::string path = {});

private:
    std::shared_ptr<TtfFaces> faces_;
    std::string path_;
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
    float lineHeight_ = 1.0f;
    mutable std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace engine
