/*
 * Lays out short strings with simple metrics and compares the resulting glyphs, line breaks, boxes
 * and colours with values worked out by hand. The settings and a rect go into the layout call, and
 * the tests read the returned glyph list, often folded back into a string with bars between lines.
 * Rects are given as left, bottom, right, top, with y growing upwards, so text starts at the top
 * edge and runs down.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Default stand-in metrics: advance 0.5 x size, ascent 0.8, descent 0.2; at size 10 a glyph is 5 wide, lines 10 high.
TextSettings Settings() {
    TextSettings s;
    s.fontSize = 10;
    return s;
}

// Puts a bar wherever the line number changes between neighbouring glyphs. A line without glyphs
// leaves no bar of its own, so blank lines can't be checked this way.
std::string Lines(const TextLayoutResult& r) {
    std::string out;
    int line = 0;
    for (const GlyphQuad& g : r.glyphs) {
        if (g.line != line) {
            out += '|';
            line = g.line;
        }
        AppendUtf8(out, g.codePoint);
    }
    return out;
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
    TextSettings s = Settings();
    struct Case {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"ab cd", 100, "ab cd"},
        {"ab cd", 15, "ab|cd"},
        {"abcdef", 15, "abc|def"},
        {"ab\ncd", 100, "ab|cd"},
        {"ab cd ef", 20, "ab|cd|ef"},
    };
    // A width of 15 holds three glyphs. "ab cd" needs 25, so it breaks at the space, which is
    // dropped, while "abcdef" has no space and is cut after the third glyph.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(LayoutText(DecodeUtf8(c.text), s, {0, -100, c.width, 0})), c.lines);
    }
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    EXPECT_EQ(Lines(LayoutText(U"ab cd", s, {0, -100, 15, 0})), "ab cd");
}

TEST(TextLayout, AlignmentPlacesTheBlock) {
    TextSettings s = Settings();
    const UiRect rect{-50, -20, 50, 20};
    s.alignment = TextAnchor::MiddleCenter;
    // Four glyphs are 20 wide and one line is 10 high, so centring on the origin gives x from -10
    // to 10 and y from -5 to 5.
    TextLayoutResult r = LayoutText(U"abcd", s, rect);
    EXPECT_FLOAT_EQ(r.glyphs.front().box.xMin, -10);
    EXPECT_FLOAT_EQ(r.glyphs.back().box.xMax, 10);
    EXPECT_FLOAT_EQ(r.glyphs.front().box.yMax, 5);
    EXPECT_FLOAT_EQ(r.glyphs.front().box.yMin, -5);
    s.alignment = TextAnchor::LowerRight;
    r = LayoutText(U"ab", s, rect);
    EXPECT_FLOAT_EQ(r.glyphs.back().box.xMax, 50);
    EXPECT_FLOAT_EQ(r.glyphs.back().box.yMin, -20);
    s.alignment = TextAnchor::UpperLeft;
    s.lineSpacing = 2;
    r = LayoutText(U"a\nb", s, rect);
    EXPECT_FLOAT_EQ(r.glyphs[0].box.yMax, 20);
    EXPECT_FLOAT_EQ(r.glyphs[1].box.yMax, 0);  // one line step of 2 x 10
}

TEST(TextLayout, RichColourTags) {
    TextSettings s = Settings();
    s.color = {1, 1, 1, 0.5f};
    // Closing the inner tag must bring back the outer green, not the base colour. The tags name no
    // alpha, and the 0.5 of the settings stays on every glyph.
    const TextLayoutResult r = LayoutText(U"a<color=#00FF00>b<color=red>c</color>d</color>e<color=nope>", s, {0, -10, 500, 0});
    EXPECT_EQ(Lines(r), "abcde<color=nope>");  // a malformed tag is shown as typed
    EXPECT_EQ(r.glyphs[0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(r.glyphs[1].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(r.glyphs[2].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(r.glyphs[3].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(r.glyphs[4].color, (Color{1, 1, 1, 0.5f}));
    s.richText = false;
    EXPECT_EQ(Lines(LayoutText(U"<color=red>x</color>", s, {0, -10, 500, 0})), "<color=red>x</color>");
    EXPECT_EQ(EncodeUtf8(StripRichText(U"Status <color=#00FF00>Logged In</color>")), "Status Logged In");
}

TEST(TextLayout, PreferredSizeAndTruncation) {
    TextSettings s = Settings();
    // Tags take no width and the widest line counts: 20 for "abcd" against 10 for "ab".
    EXPECT_FLOAT_EQ(PreferredTextWidth(U"<color=red>abcd</color>\nab", s), 20);
    EXPECT_FLOAT_EQ(PreferredTextHeight(U"ab cd ef", s, 20), 30);
    // The rect is 25 high: two lines use 20, and a third would need 30, so it is cut.
    const TextLayoutResult r = LayoutText(U"ab cd ef", s, {0, -25, 20, 0});
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(Lines(r), "ab|cd");
    s.verticalOverflow = VerticalOverflow::Overflow;
    EXPECT_EQ(LayoutText(U"ab cd ef", s, {0, -25, 20, 0}).lineCount, 3);
}

TEST(TextLayout, CustomMetricsAndUtf8) {
    struct Wide : FontMetrics {
        float Advance(char32_t cp, float size, FontStyle) const override { return cp == U'é' ? size : size * 0.25f; }
        float Ascent(float size) const override { return size; }
        float Descent(float) const override { return 0; }
    };
    const Font font("wide", {}, std::make_shared<Wide>());
    TextSettings s = Settings();
    s.font = &font;
    EXPECT_FLOAT_EQ(PreferredTextWidth(DecodeUtf8("aé"), s), 12.5f);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("x\xff" "é")), "x\xEF\xBF\xBD" "é");
}

}  // namespace
}  // namespace engine
