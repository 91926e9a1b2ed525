#pragma once

#include <vector>

#include "engine/ui/LayoutMath.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// Base of components that place their children's rects.
class LayoutGroup : public UiBehaviour {
public:
    LayoutPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The group's own sizes along an axis from its children's (given in child order).
    virtual LayoutSizes CalculateSizes(int axis, const std::vector<AxisChild>& children) const = 0;
    /// Positions and sizes of the children along an axis, in a group of `size`; positions from the left
    /// edge (axis 0) or the top edge (axis 1).
    virtual std::vector<AxisPlacement> Place(int axis, const std::vector<AxisChild>& children, float size) const = 0;

    /// Marks the layout of the enclosing canvas for rebuilding before the next input or drawing.
    void SetDirty();

protected:
    /// The alignment as a fraction along an axis: 0 left or top, 1 right or bottom.
    float AlignmentAlong(int axis) const;
};

/// Stacks children side by side (horizontal) or top to bottom (vertical).
class StackLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes CalculateSizes(int axis, const std::vector<AxisChild>& children) const override;
    std::vector<AxisPlacement> Place(int axis, const std::vector<AxisChild>& children, float size) const override;

protected:
    explicit StackLayoutGroup(int stackAxis) : stackAxis_(stackAxis) {}

private:
    AxisSettings Settings(int axis) const;
    int stackAxis_;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup : public StackLayoutGroup {
public:
    HorizontalLayoutGroup() : StackLayoutGroup(0) {}
};

/// Children top to bottom.
class VerticalLayoutGroup : public StackLayoutGroup {
public:
    VerticalLayoutGroup() : StackLayoutGroup(1) {}
};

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
    GridSettings Settings() const;
};

}  // namespace engine
