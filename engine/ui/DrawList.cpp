/*
 * Stores a frame's drawing steps in order, with vertices, indices and glyphs in shared arrays that
 * items refer to by first element and count.
 */
#include "engine/ui/DrawList.h"

#include "engine/ui/Utf8.h"

namespace engine {

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    glyphs_.clear();
}

// The reference is valid only until the next item is added, as the vector may then move its
// elements.
DrawItem& DrawList::Add(DrawKind kind) {
    DrawItem& item = items_.emplace_back();
    item.kind = kind;
    return item;
}

DrawItem& DrawList::AddMesh(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    DrawItem& item = Add(DrawKind::Mesh);
    // The start is taken before appending: with 4 vertices stored, a new mesh begins at 4. Indices
    // are copied unchanged, without firstVertex added.
    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    item.firstIndex = static_cast<std::uint32_t>(indices_.size());
    item.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    return item;
}

DrawItem& DrawList::AddText(const std::vector<DrawGlyph>& glyphs) {
    DrawItem& item = Add(DrawKind::Text);
    item.firstGlyph = static_cast<std::uint32_t>(glyphs_.size());
    item.glyphCount = static_cast<std::uint32_t>(glyphs.size());
    glyphs_.insert(glyphs_.end(), glyphs.begin(), glyphs.end());
    return item;
}

const DrawItem* DrawList::Find(const std::string& source) const {
    for (const DrawItem& item : items_) {
        if (item.source == source) return &item;
    }
    return nullptr;
}

std::string DrawList::TextOf(const DrawItem& item) const {
    std::string out;
    // Reads the glyphs back through the item's range, so the item must come from this list and
    // predate any Clear.
    for (std::uint32_t i = 0; i < item.glyphCount; ++i) AppendUtf8(out, glyphs_[item.firstGlyph + i].codePoint);
    return out;
}

}  // namespace engine
