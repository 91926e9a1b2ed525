#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace line_detail {

/// A thick polyline through points in the graphic's local space, with round caps and filled joins.
class LineGraphicBase : public engine::Graphic {
public:
    /// Half-width of the line; also the radius of caps and round joins.
    float thickness = 0.0f;
    /// Triangles per cap or round join; 0 draws neither.
    int lineRoundness = 0;

    /// The points the mesh is built from.
    std::vector<engine::Vector2>& LinePoints() { return linePoints; }
    /// A round fan at `pivot` towards the midpoint of the two points, spanning `angle` degrees.
    void FillGap(engine::UiMesh& mesh, engine::Vector2 point1, engine::Vector2 point2, engine::Vector2 pivot,
                 float angle) const;

protected:
    /// Copies the points, skipping each point equal to the one before it in `newPoints`.
    void CopyPoints(const std::vector<engine::Vector2>& newPoints);
    /// Builds the line; with `triangleJoins` a corner is filled by one triangle instead of a fan.
    void BuildLine(engine::UiMesh& mesh, bool triangleJoins) const;
    /// A fan of `lineRoundness` triangles at `centre`, from direction + angle/2 to direction - angle/2.
    void PopulateCircle(engine::UiMesh& mesh, engine::Vector2 centre, engine::Vector2 direction,
                        float angle) const;

    std::vector<engine::Vector2> linePoints;
};

}  // namespace line_detail
