#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = Rect()) LayoutRebuilder::MarkForRebuild(*rt);
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

AxisSettings StackLayoutGroup::Settings(int axis) const {
    AxisSettings s;
    s.paddingStart = axis == 0 ? padding.left : padding.top;
    s.paddingEnd = axis == 0 ? padding.right : padding.bottom;
    s.spacing = spacing;
    s.alignment = AlignmentAlong(axis);
    s.controlSize = axis == 0 ? childControlWidth : childControlHeight;
    s.forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    return s;
}

LayoutSizes StackLayoutGroup::CalculateSizes(int axis, const std::vector<AxisChild>& children) const {
    return GroupSizes(children, Settings(axis), axis == stackAxis_);
}

std::vector<AxisPlacement> StackLayoutGroup::Place(int axis, const std::vector<AxisChild>& children, float size) const {
    return axis == stackAxis_ ? PlaceAlongStack(children, Settings(axis), size) : PlaceAcrossStack(children, Settings(axis), size);
}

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
    const float width = Rect() ? ui::LocalRect(*Rect()).Width() : 0.0f;
    return GridSizesY(Settings(), n, width);
}

std::vector<AxisPlacement> GridLayoutGroup::Place(int axis, const std::vector<AxisChild>& children, float size) const {
    const UiRect own = Rect() ? ui::LocalRect(*Rect()) : UiRect{};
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
