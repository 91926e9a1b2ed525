/*
 * Turns code points into positioned, coloured glyph boxes. Style resolves the colour tags into
 * characters with colours, BreakLines splits those into index ranges, and LayoutText drops lines
 * that do not fit, aligns the rest and emits one box per character. The two preferred-size
 * functions share the first two steps, so measuring and drawing agree on where lines break.
 * Nothing is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>

#include "engine/ui/Font.h"

namespace engine {
namespace {

struct StyledChar {
    char32_t cp;
    Color color;
};

// A half-open range of characters. A newline, or the space a line was broken at, belongs to no
// line.
struct Line {
    std::size_t begin = 0;  // into the styled characters
    std::size_t end = 0;    // one past the last drawn character
    float width = 0.0f;
};

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Folds ASCII capitals in the first argument only, so the second must be given in lower case.
bool Equals(std::u32string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char32_t c = a[i];
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        if (c != static_cast<char32_t>(b[i])) return false;
    }
    return true;
}

bool StartsWith(std::u32string_view text, std::size_t at, std::string_view prefix) {
    // Subtracting keeps the test free of overflow, but needs `at` to be no greater than the text's
    // size.
    if (text.size() - at < prefix.size()) return false;
    return Equals(text.substr(at, prefix.size()), prefix);
}

// Reads the characters with their colours; tags are consumed only when well formed, else shown as typed.
std::vector<StyledChar> Style(std::u32string_view text, const TextSettings& s) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // The bottom entry is the label's own colour and is never popped, so back() is valid
    // throughout.
    std::vector<Color> stack{s.color};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (s.richText && text[i] == U'<') {
            if (StartsWith(text, i, "<color=")) {
                const std::size_t close = text.find(U'>', i);
                Color c;
                if (close != std::u32string_view::npos) {
                    // The prefix "<color=" has 7 characters and no '>', so close is at least i + 7
                    // and the length cannot go negative.
                    std::u32string_view value = text.substr(i + 7, close - (i + 7));
                    if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"') value = value.substr(1, value.size() - 2);
                    if (ParseColorTag(value, c)) {
                        // A tag's alpha scales with the label's: an alpha of 0.5 in the tag on a
                        // label at 0.5 gives 0.25, so fading the label fades tagged text too.
                        c.a *= s.color.a;
                        stack.push_back(c);
                        // Moves to the '>' and lets the loop's own step pass it.
                        i = close;
                        continue;
                    }
                }
            } else if (StartsWith(text, i, "</color>")) {
                // A closing tag without an opening one is still removed from the text but leaves
                // the base colour in place.
                if (stack.size() > 1) stack.pop_back();
                // Seven here plus the loop's step skips the 8 characters of "</color>".
                i += 7;
                continue;
            }
        }
        out.push_back({text[i], stack.back()});
    }
    return out;
}

float AdvanceOf(const FontMetrics& m, const TextSettings& s, char32_t cp) {
    if (cp == U'\n') return 0.0f;
    return m.Advance(cp, s.fontSize, s.style);
}

// Fills each line greedily. With advances of 10 and a maximum of 35, "ab cd" reaches width 30
// after the space; 'c' would make 40, so the line ends before the space with width 20 and "cd"
// starts the next. Empty text yields one empty line, and a trailing newline adds one.
std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, const FontMetrics& m, const TextSettings& s, bool wrap,
                             float maxWidth) {
    std::vector<Line> lines;
    Line line;
    std::size_t lastSpace = SIZE_MAX;  // index of the last space on the current line
    float widthAtSpace = 0.0f;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t cp = chars[i].cp;
        if (cp == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = Line{i + 1, i + 1, 0.0f};
            lastSpace = SIZE_MAX;
            continue;
        }
        const float adv = AdvanceOf(m, s, cp);
        // Spaces never start a break, so they may hang past the edge. The small tolerance absorbs
        // float rounding when text fits exactly, and the check on line.begin puts at least one
        // character on a line, so a zero width still makes progress.
        if (wrap && cp != U' ' && line.width + adv > maxWidth + 1e-3f && i > line.begin) {
            if (lastSpace != SIZE_MAX) {
                // Break at the last space; the space itself is not drawn.
                lines.push_back(Line{line.begin, lastSpace, widthAtSpace});
                const std::size_t next = lastSpace + 1;
                float w = 0.0f;
                // Characters already accepted after the space move down to the new line, so their
                // width is summed again.
                for (std::size_t k = next; k < i; ++k) w += AdvanceOf(m, s, chars[k].cp);
                line = Line{next, next, w};
            } else {
                // A word wider than the rect breaks between characters.
                line.end = i;
                lines.push_back(line);
                line = Line{i, i, 0.0f};
            }
            lastSpace = SIZE_MAX;
        }
        if (cp == U' ') {
            lastSpace = i;
            widthAtSpace = line.width;
        }
        line.width += adv;
        line.end = i + 1;
    }
    line.end = chars.size();
    lines.push_back(line);
    return lines;
}

// The spacing factor applies between lines and not to the first: with a line height of 20 and
// spacing 1.5, three lines take 20 + 2 * 30 = 80.
float BlockHeight(const FontMetrics& m, const TextSettings& s, int lineCount) {
    if (lineCount <= 0) return 0.0f;
    const float lh = m.LineHeight(s.fontSize);
    return lh + static_cast<float>(lineCount - 1) * lh * s.lineSpacing;
}

const FontMetrics& MetricsOf(const TextSettings& s) {
    return s.font ? s.font->Metrics() : Font::Default()->Metrics();
}

}  // namespace

// Writes `out` on success only, so a failed parse leaves the caller's colour as it was.
bool ParseColorTag(std::u32string_view value, Color& out) {
    if (!value.empty() && value[0] == U'#') {
        const std::size_t n = value.size() - 1;
        if (n != 6 && n != 8) return false;
        // Alpha starts at 1 and keeps that value for the six-digit form. "#FF8000" gives 1, 128 /
        // 255 (about 0.502) and 0.
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t k = 0; k < n / 2; ++k) {
            const int hi = HexDigit(value[1 + 2 * k]);
            const int lo = HexDigit(value[2 + 2 * k]);
            if (hi < 0 || lo < 0) return false;
            ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    struct Named {
        const char* name;
        Color color;
    };
    // Names must be lower case here, as Equals folds just the typed value.
    static const Named names[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},   {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}},
    };
    for (const Named& n : names) {
        if (Equals(value, n.name)) {
            out = n.color;
            return true;
        }
    }
    return false;
}

std::u32string StripRichText(std::u32string_view text) {
    // Default settings have rich text on, which is what makes Style consume the tags; the colours
    // it finds are ignored.
    TextSettings s;
    std::u32string out;
    for (const StyledChar& c : Style(text, s)) out.push_back(c.cp);
    return out;
}

TextLayoutResult LayoutText(std::u32string_view text, const TextSettings& s, UiRect extents) {
    TextLayoutResult result;
    const FontMetrics& m = MetricsOf(s);
    const std::vector<StyledChar> chars = Style(text, s);
    const bool wrap = s.horizontalOverflow == HorizontalOverflow::Wrap;
    std::vector<Line> lines = BreakLines(chars, m, s, wrap, extents.Width());

    const float lh = m.LineHeight(s.fontSize);
    const float step = lh * s.lineSpacing;
    if (s.verticalOverflow == VerticalOverflow::Truncate) {
        // Counts how many lines fit from the top. At line height 20, spacing 1 and a rect 50 high,
        // two lines need 40 and fit, while a third would need 60.
        std::size_t fit = 0;
        while (fit < lines.size() && BlockHeight(m, s, static_cast<int>(fit + 1)) <= extents.Height() + 1e-3f) ++fit;
        if (fit < lines.size()) {
            result.truncated = true;
            lines.resize(fit);
        }
    }
    result.lineCount = static_cast<int>(lines.size());
    // Reached when not even the first line fits: no glyphs and a count of 0, with truncated set.
    if (lines.empty()) return result;

    const int anchor = static_cast<int>(s.alignment);
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so column 2 and
    // row 1.
    const int column = anchor % 3;  // 0 left, 1 centre, 2 right
    const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
    const float block = BlockHeight(m, s, result.lineCount);
    // The y axis points up, so the block hangs down from `top`. In a rect from 0 to 100, a block
    // 40 high starts at 100, 70 or 40 for the upper, middle and lower rows.
    float top = extents.yMax;
    if (row == 1) top = extents.Center().y + block * 0.5f;
    if (row == 2) top = extents.yMin + block;

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Spaces inside the line's range count here, so trailing ones shift centred and
        // right-aligned text to the left.
        float width = 0.0f;
        for (std::size_t i = line.begin; i < line.end; ++i) width += AdvanceOf(m, s, chars[i].cp);
        float x = extents.xMin;
        if (column == 1) x = extents.Center().x - width * 0.5f;
        if (column == 2) x = extents.xMax - width;
        const float lineTop = top - static_cast<float>(li) * step;
        const float baseline = lineTop - m.Ascent(s.fontSize);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float adv = AdvanceOf(m, s, chars[i].cp);
            GlyphQuad& g = result.glyphs.emplace_back();
            g.codePoint = chars[i].cp;
            // Each box spans the full advance, ascent and descent of the font, not the visible
            // ink, so boxes on a line share their top and bottom.
            g.box = {x, baseline - m.Descent(s.fontSize), x + adv, baseline + m.Ascent(s.fontSize)};
            g.color = chars[i].color;
            g.line = static_cast<int>(li);
            x += adv;
        }
    }
    return result;
}

float PreferredTextWidth(std::u32string_view text, const TextSettings& s) {
    const FontMetrics& m = MetricsOf(s);
    const std::vector<StyledChar> chars = Style(text, s);
    float best = 0.0f;
    // With wrapping off the maximum width is ignored, so only explicit newlines split the text.
    for (const Line& l : BreakLines(chars, m, s, false, 0.0f)) best = std::max(best, l.width);
    return best;
}

float PreferredTextHeight(std::u32string_view text, const TextSettings& s, float width) {
    const FontMetrics& m = MetricsOf(s);
    const std::vector<StyledChar> chars = Style(text, s);
    const bool wrap = s.horizontalOverflow == HorizontalOverflow::Wrap;
    const auto lines = BreakLines(chars, m, s, wrap, width);
    // Vertical truncation is not applied, so this is the height needed to show every line.
    return BlockHeight(m, s, static_cast<int>(lines.size()));
}

}  // namespace engine
