/*
 * Passes the group's fields and child count to the shared grid functions and picks one axis out of
 * their answers. The children's own sizes play no part.
 */
#include "engine/ui/GridLayoutGroup.h"

namespace engine {

GridSettings GridLayoutGroup::Settings() const {
    GridSettings g;
    g.padding = padding;
    g.cellSize = cellSize;
    g.spacing = spacing;
    g.startCorner = startCorner;
    g.startAxis = startAxis;
    g.alignment = {AlignmentAlong(0), AlignmentAlong(1)};
    g.constraint = constraint;
    g.constraintCount = constraintCount;
    return g;
}

LayoutSizes GridLayoutGroup::CalculateSizes(int axis, const std::vector<AxisChild>& children) const {
    const int n = static_cast<int>(children.size());
    if (axis == 0) return GridSizesX(Settings(), n);
    // The height can depend on how many columns fit the width, so the rect's width must already be
    // settled when axis 1 is asked for.
    const float width = GetRectTransform() ? ui::LocalRect(*GetRectTransform()).Width() : 0.0f;
    return GridSizesY(Settings(), n, width);
}

std::vector<AxisPlacement> GridLayoutGroup::Place(int axis, const std::vector<AxisChild>& children, float size) const {
    const UiRect own = GetRectTransform() ? ui::LocalRect(*GetRectTransform()) : UiRect{};
    // The size being laid out replaces the rect's own; the other axis keeps its current one.
    Vector2 groupSize{own.Width(), own.Height()};
    if (axis == 0) groupSize.x = size;
    else groupSize.y = size;
    const GridPlacement p = PlaceGrid(Settings(), static_cast<int>(children.size()), groupSize);
    std::vector<AxisPlacement> out;
    out.reserve(p.cells.size());
    for (const Vector2& c : p.cells) out.push_back({axis == 0 ? c.x : c.y, axis == 0 ? cellSize.x : cellSize.y});
    return out;
}

}  // namespace engine
