#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/framework/detail/LineGraphicBase.h"

namespace Glyphor {

/// The selection line of the letter wheel: a thick polyline, optionally smoothed into a curve.
class UILine : public line_detail::LineGraphicBase {
public:
    /// Smooth the points first; corners then get single join triangles instead of fans.
    bool cubicSpline = false;
    /// Points the smoothing produces; raised to the input count when smaller, and stays raised.
    int cubicSplinePoints = 0;

    /// Replaces the points (consecutive duplicates dropped, then smoothed when asked); the mesh is
    /// rebuilt before the next draw.
    void SetPoints(const std::vector<engine::Vector2>& newPoints);

protected:
    void OnPopulateMesh(engine::UiMesh& mesh, const engine::UiRect& rect) override;
};

}  // namespace Glyphor
