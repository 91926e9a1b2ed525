#pragma once

namespace engine {

/// Style flags a font may draw differently.
struct FontStyle {
    bool bold = false;
    bool italic = false;
};

/// Measures glyphs of one font face; the window backend answers from the real font, tests from the fallback.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// Horizontal advance of a code point at a pixel size.
    virtual float Advance(char32_t codePoint, float size, FontStyle style) const = 0;
    /// Distance above the baseline at a pixel size.
    virtual float Ascent(float size) const = 0;
    /// Distance below the baseline (positive) at a pixel size.
    virtual float Descent(float size) const = 0;
    /// Baseline-to-baseline distance at line spacing 1.
    virtual float LineHeight(float size) const { return Ascent(size) + Descent(size); }
};

/// Deterministic stand-in: every code point advances a fixed fraction of the size.
class FixedAdvanceFontMetrics final : public FontMetrics {
public:
    /// `advance`, `ascent` and `descent` are fractions of the pixel size.
    explicit FixedAdvanceFontMetrics(float advance = 0.5f, float ascent = 0.8f, float descent = 0.2f)
        : advance_(advance), ascent_(ascent), descent_(descent) {}

    float Advance(char32_t codePoint, float size, FontStyle style) const override;
    float Ascent(float size) const override { return ascent_ * size; }
    float Descent(float size) const override { return descent_ * size; }

private:
    float advance_;
    float ascent_;
    float descent_;
};

}  // namespace engine
