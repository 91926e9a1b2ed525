#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Minimum, preferred and flexible size of an element along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

/// Inner padding of a layout group, in local units.
struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// One child as a layout sees it along one axis.
struct AxisChild {
    LayoutSizes sizes;
    float currentSize = 0.0f;  ///< its size now, kept when the group does not control it
};

/// Where a child goes along one axis: distance from the start edge (left, or top) and its size.
struct AxisPlacement {
    float position = 0.0f;
    float size = 0.0f;
};

/// Settings of one axis of a horizontal or vertical group.
struct AxisSettings {
    float paddingStart = 0.0f;  ///< left, or top
    float paddingEnd = 0.0f;    ///< right, or bottom
    float spacing = 0.0f;       ///< only along the stacking axis
    float alignment = 0.0f;     ///< 0 start, 0.5 centre, 1 end
    bool controlSize = false;
    bool forceExpand = false;
};

/// The group's own sizes along an axis: summed with spacing along the stack, largest across it.
LayoutSizes GroupSizes(std::span<const AxisChild> children, const AxisSettings& axis, bool alongStack);

/// Places children along the stacking axis inside a group of `size`.
std::vector<AxisPlacement> PlaceAlongStack(std::span<const AxisChild> children, const AxisSettings& axis, float size);
/// Places children across the stacking axis inside a group of `size`.
std::vector<AxisPlacement> PlaceAcrossStack(std::span<const AxisChild> children, const AxisSettings& axis, float size);

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridSettings {
    LayoutPadding padding;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    Vector2 alignment;  ///< 0..1 per axis: x from the left, y from the top
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

/// Cell positions of a grid: each child's top-left corner as (distance from left, distance from top).
struct GridPlacement {
    int columns = 0;
    int rows = 0;
    std::vector<Vector2> cells;
};

/// Lays `count` children out in a grid of `size` (the group's width and height).
GridPlacement PlaceGrid(const GridSettings& grid, int count, Vector2 size);
/// The grid's own sizes per axis (x, then y); the height depends on the width for flexible grids.
LayoutSizes GridSizesX(const GridSettings& grid, int count);
LayoutSizes GridSizesY(const GridSettings& grid, int count, float width);

}  // namespace engine
