/*
 * Stores vertices, colours and index triples and replays them into the UI mesh in OnPopulateMesh,
 * tinted by the graphic's own colour.
 */
#include "engine/ui/MeshGraphic.h"

namespace engine {

void MeshGraphic::SetMesh(std::vector<Vector2> positions, std::vector<Color> colors, std::vector<std::uint32_t> triangles) {
    positions_ = std::move(positions);
    colors_ = std::move(colors);
    triangles_ = std::move(triangles);
    SetVerticesDirty();
}

void MeshGraphic::OnPopulateMesh(UiMesh& mesh, const UiRect&) {
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const Color c = i < colors_.size() ? colors_[i] : color_;
        mesh.AddVertex(positions_[i], {c.r * color_.r, c.g * color_.g, c.b * color_.b, c.a * color_.a});
    }
    const auto n = static_cast<std::uint32_t>(positions_.size());
    // A trailing group of fewer than three indices is ignored: seven indices give two triangles.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        // An index past the vertices skips only its own triangle.
        if (triangles_[i] >= n || triangles_[i + 1] >= n || triangles_[i + 2] >= n) continue;
        mesh.AddTriangle(triangles_[i], triangles_[i + 1], triangles_[i + 2]);
    }
}

}  // namespace engine
