#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"

namespace engine {

/// Vertices and triangles of a graphic in its rect's local space; graphics fill it when their mesh is dirty.
class UiMesh {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Adds a vertex and returns its index.
    std::uint32_t AddVertex(Vector2 position, Color color, Vector2 uv = {}) {
        vertices.push_back({position, uv, color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    /// Adds a quad from four vertices in winding order.
    void AddQuad(const DrawVertex& v0, const DrawVertex& v1, const DrawVertex& v2, const DrawVertex& v3);
    std::size_t VertexCount() const { return vertices.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
