#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/framework/detail/LineGraphicBase.h"

namespace zentu {

/// The framework's line graphic: the puzzle line without smoothing (round joins everywhere).
class UILine : public line_detail::LineGraphicBase {
public:
    /// Replaces the points (consecutive duplicates dropped); the mesh is rebuilt before the next draw.
    void SetPoints(const std::vector<engine::Vector2>& newPoints);
    /// Call after changing `LinePoints()` in place.
    void LinePointsUpdated() { SetVerticesDirty(); }

protected:
    void OnPopulateMesh(engine::UiMesh& mesh, const engine::UiRect& rect) override;
};

}  // namespace zentu
