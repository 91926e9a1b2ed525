#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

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

}  // namespace engine
