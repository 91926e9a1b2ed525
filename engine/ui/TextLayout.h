#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Font;

/// Where a block of text sits in its rect.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
/// Wrap: lines break at the rect's width. Overflow: lines run on past it.
enum class HorizontalOverflow { Wrap, Overflow };
/// Truncate: lines that do not fit the rect's height are dropped. Overflow: they are kept.
enum class VerticalOverflow { Truncate, Overflow };

/// Everything that decides how a string is laid out.
struct TextSettings {
    const Font* font = nullptr;  ///< null measures with the default font
    float fontSize = 14.0f;
    FontStyle style;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    Color color = Color::white();
};

/// One placed glyph in the label's local space (y up); a component may move `box` before drawing.
struct GlyphQuad {
    char32_t codePoint = 0;
    UiRect box;
    Color color = Color::white();
    int line = 0;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> glyphs;
    int lineCount = 0;
    /// True when lines were dropped to fit the rect's height.
    bool truncated = false;
};

/// Lays text out inside `extents` (the label's rect in local space): rich colour tags, wrapping, alignment.
TextLayoutResult LayoutText(std::u32string_view text, const TextSettings& settings, UiRect extents);

/// Width of the widest line without wrapping.
float PreferredTextWidth(std::u32string_view text, const TextSettings& settings);
/// Height of the block when wrapped at `width` (no wrapping when the settings overflow).
float PreferredTextHeight(std::u32string_view text, const TextSettings& settings, float width);

/// The text with rich colour tags removed, as a reader sees it.
std::u32string StripRichText(std::u32string_view text);

/// Parses "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...); false when it is neither.
bool ParseColorTag(std::u32string_view value, Color& out);

}  // namespace engine
