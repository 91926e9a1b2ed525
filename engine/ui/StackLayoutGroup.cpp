/*
 * Gathers the public layout fields into per-axis settings and hands them to the shared layout
 * functions. Axis 0 is horizontal and 1 vertical; the axis equal to stackAxis_ lays children one
 * after another, the other lines them up across the stack.
 */
#include "engine/ui/StackLayoutGroup.h"

namespace engine {

AxisSettings StackLayoutGroup::Settings(int axis) const {
    AxisSettings s;
    // Vertical padding starts at the top, so the start of axis 1 is the upper edge.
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

}  // namespace engine
