#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

/// A graphic drawn from a mesh given by code: vertices in the rect's space, their colours and triangles.
/// Subclasses that build their own mesh override `OnPopulateMesh` instead and call `SetVerticesDirty`.
class MeshGraphic : public Graphic {
public:
    /// Replaces the mesh. Colours missing at the end take the graphic's colour; triangles that name a
    /// vertex out of range are dropped.
    void SetMesh(std::vector<Vector2> positions, std::vector<Color> colors, std::vector<std::uint32_t> triangles);

protected:
    void OnPopulateMesh(UiMesh& mesh, const UiRect& rect) override;

private:
    std::vector<Vector2> positions_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace engine
