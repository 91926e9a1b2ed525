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

}  // namespace engine
