/*
 * Declares a layout group that gives each child the same cell size and works from the number of
 * children alone.
 */
#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    LayoutSizes CalculateSizes(int axis, const std::vector<AxisChild>& children) const override;
    std::vector<AxisPlacement> Place(int axis, const std::vector<AxisChild>& children, float size) const override;

private:
    // Collected again on each call, so edited fields count from the next calculation.
    GridSettings Settings() const;
};

}  // namespace engine
