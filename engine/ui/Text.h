#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A component beside a text label that moves its glyph quads after layout (circular captions and the like).
class GlyphModifier {
public:
    virtual ~GlyphModifier() = default;
    /// Called with the label's glyphs in its rect space; the quads may be moved, recoloured or dropped.
    virtual void ModifyGlyphs(std::vector<GlyphQuad>& glyphs) = 0;
};

/// A text label: UTF-8 text with optional rich colour tags, laid out in its rect with its font's metrics.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<const Font>& GetFont() const { return font_; }
    /// Null uses the default font.
    void SetFont(std::shared_ptr<const Font> font);
    float GetFontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return settings_.style; }
    void SetFontStyle(FontStyle style);
    TextAnchor GetAlignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment);
    float GetLineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool GetRichText() const { return settings_.richText; }
    void SetRichText(bool rich);
    HorizontalOverflow GetHorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow o);
    VerticalOverflow GetVerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow o);

    /// Width of the text on one line per explicit line break, tags removed.
    float PreferredWidth();
    /// Height of the text wrapped at the rect's current width.
    float PreferredHeight();
    /// Height of the text wrapped at a width.
    float PreferredHeightFor(float width);

    /// The glyph quads as they will be drawn (after any glyph modifiers), in the rect's space.
    const std::vector<GlyphQuad>& Glyphs();
    /// Lines laid out in the last build, and whether lines were cut off by the rect's height.
    int LineCount();
    bool Truncated();

    bool LayoutInput(int axis, const UiRect& rect, LayoutSizes& out) override;
    void Draw(DrawContext& ctx) override;

    /// Rebuilds the glyphs before the next draw (for glyph modifiers whose settings changed).
    void SetGlyphsDirty() { glyphsDirty_ = true; }

private:
    void Rebuild();
    void Rebuild(const UiRect& rect);
    void Changed();

    std::string text_;
    std::u32string codePoints_;
    std::shared_ptr<const Font> font_;
    TextSettings settings_;
    std::vector<GlyphQuad> glyphs_;
    int lineCount_ = 0;
    bool truncated_ = false;
    bool glyphsDirty_ = true;
    UiRect builtRect_;
    Color builtColor_;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float preferredHeightFor_ = -1.0f;
};

}  // namespace engine
