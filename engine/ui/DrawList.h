#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct Sprite;
class Font;

/// One vertex of a drawn mesh, in screen pixels (y up), colour with the final alpha applied.
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::white();
};

/// One glyph of a text run: its box in screen pixels, its code point and colour.
struct DrawGlyph {
    char32_t codePoint = 0;
    UiRect box;
    Color color = Color::white();
};

enum class DrawKind : std::uint8_t { Quad, Mesh, Text, PushClip, PopClip };

/// One step of a frame's drawing. Fields that a kind does not use stay at their defaults.
struct DrawItem {
    DrawKind kind = DrawKind::Quad;
    /// The sprite to sample, or null for a flat colour.
    std::shared_ptr<const Sprite> sprite;
    /// Quad: the tint (final alpha included). Text: the run's base colour.
    Color color = Color::white();
    /// Quad and clip: the rectangle in screen pixels. Text: the label's rect.
    UiRect rect;
    /// Quad: the part of the sprite to show, in the sprite's own rect (0..1); mesh vertices carry the
    /// same kind of coordinates. A renderer maps them into the texture through the sprite's pixel rect.
    UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    /// Mesh: above 0 when the mesh is the rectangle `rect` in the one colour `color`, its corners
    /// rounded by this radius (screen pixels); a renderer may draw that shape its own way.
    float cornerRadius = 0.0f;
    /// Mesh: ranges into the list's vertices and indices (triangles).
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// Text: range into the list's glyphs, and the font and pixel size to draw them with.
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
    std::shared_ptr<const Font> font;
    float fontSize = 0.0f;
    bool bold = false;
    bool italic = false;
    /// The clip rect in force (screen pixels); `clipped` false means the whole screen.
    bool clipped = false;
    UiRect clip;
    /// Name of the object that drew it, so tests and tools can find items.
    std::string source;
};

/// What a renderer draws for one frame, in order, back to front.
class DrawList {
public:
    void Clear();
    DrawItem& Add(DrawKind kind);
    /// Appends a mesh item and returns it; the vertices are copied.
    DrawItem& AddMesh(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices);
    DrawItem& AddText(const std::vector<DrawGlyph>& glyphs);

    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawGlyph>& Glyphs() const { return glyphs_; }

    /// First item drawn by the named object, or null.
    const DrawItem* Find(const std::string& source) const;
    /// The text of a text item, as UTF-8.
    std::string TextOf(const DrawItem& item) const;

private:
    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawGlyph> glyphs_;
};

}  // namespace engine
