#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/MeshGraphic.h"

namespace Glyphor {

/// The wheel's selection line: a thick polyline through points in its own rect space (which the
/// wheel shares), one quad per segment.
class LetterWheelLine : public engine::MeshGraphic {
public:
    /// Half the line's width, in local units.
    float thickness = 10.0f;

    /// Replaces the points; an empty list draws nothing.
    void SetPoints(std::vector<engine::Vector2> points);
    const std::vector<engine::Vector2>& LinePoints() const { return linePoints; }

private:
    std::vector<engine::Vector2> linePoints;
};

}  // namespace Glyphor
