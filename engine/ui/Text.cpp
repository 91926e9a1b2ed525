/*
 * Holds a label's string and settings, and caches the measurements and glyphs made from them. The
 * setters ignore an unchanged value and otherwise call Changed, which marks the caches stale; the
 * work itself waits until a size, a glyph list or a draw is asked for. Draw lays out in the
 * context's rect, while the glyph and line queries use the component's own rect.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Utf8.h"

namespace engine {

// The value -1 marks a stale measurement, since a width of 0 or more cannot match it. Each setter
// that affects layout must end here, or old sizes and glyphs stay in use.
void Text::Changed() {
    glyphsDirty_ = true;
    preferredWidth_ = -1.0f;
    preferredHeightFor_ = -1.0f;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Decoded once per change, so measuring and layout work on whole code points.
    codePoints_ = DecodeUtf8(text_);
    Changed();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(float size) {
    if (size == settings_.fontSize) return;
    settings_.fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style.bold == settings_.style.bold && style.italic == settings_.style.italic) return;
    settings_.style = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == settings_.alignment) return;
    settings_.alignment = alignment;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == settings_.lineSpacing) return;
    settings_.lineSpacing = spacing;
    Changed();
}

void Text::SetRichText(bool rich) {
    if (rich == settings_.richText) return;
    settings_.richText = rich;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalOverflow o) {
    if (o == settings_.horizontalOverflow) return;
    settings_.horizontalOverflow = o;
    Changed();
}

void Text::SetVerticalOverflow(VerticalOverflow o) {
    if (o == settings_.verticalOverflow) return;
    settings_.verticalOverflow = o;
    Changed();
}

float Text::PreferredWidth() {
    if (preferredWidth_ < 0) {
        // The settings hold a plain pointer that SetFont does not touch, so it is refreshed from
        // the owning font_ before each use. Null selects the default font.
        settings_.font = font_.get();
        preferredWidth_ = PreferredTextWidth(codePoints_, settings_);
    }
    return preferredWidth_;
}

float Text::PreferredHeight() { return PreferredHeightFor(GetRectTransform() ? ui::LocalRect(*GetRectTransform()).Width() : 0.0f); }

float Text::PreferredHeightFor(float width) {
    // Wrapped height depends on the width, so the cache holds for the last width asked for;
    // alternating between two widths measures anew each time.
    if (preferredHeightFor_ != width) {
        settings_.font = font_.get();
        preferredHeight_ = PreferredTextHeight(codePoints_, settings_, width);
        preferredHeightFor_ = width;
    }
    return preferredHeight_;
}

void Text::Rebuild() { Rebuild(GetRectTransform() ? ui::LocalRect(*GetRectTransform()) : UiRect{}); }

void Text::Rebuild(const UiRect& r) {
    // Colour is compared here because it is baked into each glyph at layout, so a new colour needs
    // a rebuild even if nothing moved.
    if (!glyphsDirty_ && r == builtRect_ && color_ == builtColor_) return;
    settings_.font = font_.get();
    settings_.color = color_;
    TextLayoutResult result = LayoutText(codePoints_, settings_, r);
    glyphs_ = std::move(result.glyphs);
    lineCount_ = result.lineCount;
    truncated_ = result.truncated;
    std::vector<GlyphModifier*> modifiers;
    ui::ComponentsWith(Owner(), modifiers);
    // Modifiers run in turn on freshly laid out glyphs, each seeing the changes of the one before.
    // Their effects do not pile up across rebuilds. The line count and truncation flag above keep
    // the values from before them.
    for (GlyphModifier* m : modifiers) m->ModifyGlyphs(glyphs_);
    builtRect_ = r;
    builtColor_ = color_;
    glyphsDirty_ = false;
}

const std::vector<GlyphQuad>& Text::Glyphs() {
    Rebuild();
    return glyphs_;
}

int Text::LineCount() {
    Rebuild();
    return lineCount_;
}

bool Text::Truncated() {
    Rebuild();
    return truncated_;
}

bool Text::LayoutInput(int axis, const UiRect& rect, LayoutSizes& out) {
    out = {};
    // The height is measured at the rect's width, so the width must be settled before axis 1 is
    // asked for.
    out.preferred = axis == 0 ? PreferredWidth() : PreferredHeightFor(rect.Width());
    return true;
}

void Text::Draw(DrawContext& ctx) {
    Rebuild(ctx.rect);
    if (glyphs_.empty()) return;
    // Kept between calls to reuse its memory, hence the clear before filling.
    thread_local std::vector<DrawGlyph> placed;
    placed.clear();
    for (const GlyphQuad& g : glyphs_) {
        // The glyph colour already includes the label's colour or a rich text tag, so just the
        // tint and the inherited alpha are added here.
        const Color c = ApplyTint(g.color, Tint(), ctx.alpha);
        placed.push_back({g.codePoint, ctx.toScreen.ApplyBounds(g.box), c});
    }
    DrawItem& item = ctx.list->AddText(placed);
    item.color = ApplyTint(color_, Tint(), ctx.alpha);
    item.rect = ctx.toScreen.ApplyBounds(ctx.rect);
    item.font = font_ ? font_ : Font::Default();
    // Glyph boxes are in screen pixels, so the run's size is scaled with them.
    item.fontSize = settings_.fontSize * std::sqrt(std::fabs(ctx.toScreen.Determinant()));
    item.bold = settings_.style.bold;
    item.italic = settings_.style.italic;
    item.clipped = ctx.clipped;
    item.clip = ctx.clip;
    item.source = ui::NameOf(Owner());
}

}  // namespace engine
