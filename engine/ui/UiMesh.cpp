#include "engine/ui/UiMesh.h"

namespace engine {

// Splits the quad along its v0-v2 diagonal. Indices count from the vertices already present, so
// with 4 in the mesh the triangles are 4,5,6 and 6,7,4.
void UiMesh::AddQuad(const DrawVertex& v0, const DrawVertex& v1, const DrawVertex& v2, const DrawVertex& v3) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(v0);
    vertices.push_back(v1);
    vertices.push_back(v2);
    vertices.push_back(v3);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
}

}  // namespace engine
