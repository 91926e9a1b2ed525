/*
 * Pure arithmetic for stack and grid layouts, with no access to components. Stacks are handled one
 * axis at a time: `GroupSizes` totals the children's sizes, and `PlaceAlongStack` uses the same
 * totals to decide between shrinking children, sharing out extra room and aligning the block.
 * `PlaceAcrossStack` treats each child on its own. Grids derive their column and row counts from
 * the constraint, then position equal cells. Positions are measured from the left or top edge.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A child whose size the group does not control claims no flexible room; force-expanding groups treat
// every child as at least flexible 1, so extra room is shared out.
float FlexOf(const AxisChild& c, const AxisSettings& axis) {
    const float flex = axis.controlSize ? c.sizes.flexible : 0.0f;
    return axis.forceExpand ? std::max(flex, 1.0f) : flex;
}

// An uncontrolled child reports its current size as both minimum and preferred, so it never
// shrinks. For a controlled child, preferred is raised to at least the minimum, which keeps the
// interpolation in `PlaceAlongStack` from running backwards.
float SizeOf(const AxisChild& c, const AxisSettings& axis, bool pref) {
    if (!axis.controlSize) return c.currentSize;
    return pref ? std::max(c.sizes.preferred, c.sizes.min) : c.sizes.min;
}

// Rounds up for non-negative `a`: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. A divisor of
// zero or less yields 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

LayoutSizes GroupSizes(std::span<const AxisChild> children, const AxisSettings& axis, bool alongStack) {
    const float padding = axis.paddingStart + axis.paddingEnd;
    LayoutSizes total{0.0f, 0.0f, 0.0f};
    for (const AxisChild& c : children) {
        const float mn = SizeOf(c, axis, false);
        const float pf = SizeOf(c, axis, true);
        const float fx = FlexOf(c, axis);
        if (alongStack) {
            total.min += mn;
            total.preferred += pf;
            total.flexible += fx;
        } else {
            total.min = std::max(total.min, mn);
            total.preferred = std::max(total.preferred, pf);
            total.flexible = std::max(total.flexible, fx);
        }
    }
    // Gaps lie between children, so three children with spacing 10 add 20. Flexible is a weight
    // rather than a length and takes neither gaps nor padding.
    if (alongStack && children.size() > 1) {
        const float gaps = axis.spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += padding;
    total.preferred += padding;
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

std::vector<AxisPlacement> PlaceAlongStack(std::span<const AxisChild> children, const AxisSettings& axis, float size) {
    std::vector<AxisPlacement> out(children.size());
    const LayoutSizes total = GroupSizes(children, axis, true);
    float pos = axis.paddingStart;
    float minMaxLerp = 0.0f;
    float flexMultiplier = 0.0f;
    if (size < total.preferred) {
        // Not enough room for every preferred size: shrink each child between its minimum and preferred.
        const float range = total.preferred - total.min;
        // Two children with minimum 50 and preferred 100, no padding or spacing, in a size of 150:
        // (150 - 100) / 100 = 0.5, so each gets 75. Below the total minimum the factor stays 0 and
        // the children run past the end edge. A zero range means there is nothing to shrink and
        // would otherwise divide by zero.
        minMaxLerp = range > 0 ? std::clamp((size - total.min) / range, 0.0f, 1.0f) : 0.0f;
    } else {
        minMaxLerp = 1.0f;
        const float extra = size - total.preferred;
        // Extra room is split by weight: 60 spare units over weights 1 and 2 give a multiplier of
        // 20, so the children grow by 20 and 40. At or above the preferred total, flexible
        // children take up all the spare room, which is why the group alignment applies only
        // without them.
        if (total.flexible > 0) flexMultiplier = extra / total.flexible;
        else pos += extra * axis.alignment;  // no flexible child: the block as a whole is aligned
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const AxisChild& c = children[i];
        float s = 0.0f;
        if (axis.controlSize) {
            s = Lerp(SizeOf(c, axis, false), SizeOf(c, axis, true), minMaxLerp) + FlexOf(c, axis) * flexMultiplier;
        } else {
            s = c.currentSize;
            // An uncontrolled child given flexible room sits aligned within its share.
            const float share = FlexOf(c, axis) * flexMultiplier;
            out[i].position = pos + share * axis.alignment;
            out[i].size = s;
            // Advances by the whole share, not just the child's size, so the next child starts
            // after the room reserved for this one.
            pos += s + share + axis.spacing;
            continue;
        }
        out[i].position = pos;
        out[i].size = s;
        pos += s + axis.spacing;
    }
    return out;
}

std::vector<AxisPlacement> PlaceAcrossStack(std::span<const AxisChild> children, const AxisSettings& axis, float size) {
    std::vector<AxisPlacement> out(children.size());
    const float inner = size - axis.paddingStart - axis.paddingEnd;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const AxisChild& c = children[i];
        float s = c.currentSize;
        if (axis.controlSize) {
            const float mn = c.sizes.min;
            // The upper bound is never below the minimum, as `std::clamp` requires. With size 200,
            // padding 10 on both sides, minimum 40 and preferred 100, a child without flexible
            // weight gets 100, while a flexible one fills the inner 180.
            const float mx = FlexOf(c, axis) > 0 ? std::max(inner, mn) : std::max(c.sizes.preferred, mn);
            s = std::clamp(inner, mn, mx);
        }
        // With the inner 180, a child of 100 and alignment 0.5, the start is 10 + 80 * 0.5 = 50. A
        // child larger than the inner size makes the remainder negative and sticks out according
        // to the alignment.
        out[i].position = axis.paddingStart + (inner - s) * axis.alignment;
        out[i].size = s;
    }
    return out;
}

LayoutSizes GridSizesX(const GridSettings& g, int count) {
    const float pad = g.padding.left + g.padding.right;
    int minCols = 1;
    int prefCols = 1;
    if (g.constraint == GridConstraint::FixedColumnCount) {
        minCols = prefCols = std::max(1, g.constraintCount);
    } else if (g.constraint == GridConstraint::FixedRowCount) {
        minCols = prefCols = std::max(1, CeilDiv(count, std::max(1, g.constraintCount)));
    } else {
        // A flexible grid prefers a roughly square shape: 10 children give ceil(3.16) = 4 columns.
        // Its minimum stays at one column, since it can wrap.
        prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    auto width = [&](int cols) {
        return pad + g.cellSize.x * static_cast<float>(cols) + g.spacing.x * static_cast<float>(cols - 1);
    };
    return {width(minCols), width(prefCols), 0.0f};
}

LayoutSizes GridSizesY(const GridSettings& g, int count, float width) {
    const float pad = g.padding.top + g.padding.bottom;
    int rows = 1;
    if (g.constraint == GridConstraint::FixedColumnCount) {
        rows = CeilDiv(count, std::max(1, g.constraintCount));
    } else if (g.constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, g.constraintCount);
    } else {
        const float inner = width - g.padding.left - g.padding.right;
        const int cols = std::max(1, static_cast<int>(std::floor((inner + g.spacing.x + 0.001f) / (g.cellSize.x + g.spacing.x))));
        rows = CeilDiv(count, cols);
    }
    rows = std::max(rows, 0);
    // Without rows only the padding counts; the gap term would otherwise subtract one spacing.
    const float h = rows > 0 ? pad + g.cellSize.y * static_cast<float>(rows) + g.spacing.y * static_cast<float>(rows - 1) : pad;
    return {h, h, 0.0f};
}

GridPlacement PlaceGrid(const GridSettings& g, int count, Vector2 size) {
    GridPlacement out;
    if (count <= 0) return out;
    const Vector2 inner{size.x - g.padding.left - g.padding.right, size.y - g.padding.top - g.padding.bottom};
    auto fit = [](float space, float cell, float spacing) {
        // n cells need n * cell + (n - 1) * spacing, so one spacing is added to the space before
        // dividing. Cells of 100 with spacing 10 in 320 give 330 / 110 = 3. The small tolerance
        // keeps an exact fit from losing a cell to float rounding. At least one cell is reported,
        // even if it does not fit.
        return cell + spacing <= 0 ? 1 : std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
    };
    int cellsX = 1;
    int cellsY = 1;
    if (g.constraint == GridConstraint::FixedColumnCount) {
        cellsX = std::max(1, g.constraintCount);
        cellsY = std::max(1, CeilDiv(count, cellsX));
    } else if (g.constraint == GridConstraint::FixedRowCount) {
        cellsY = std::max(1, g.constraintCount);
        cellsX = std::max(1, CeilDiv(count, cellsY));
    } else {
        cellsX = fit(inner.x, g.cellSize.x, g.spacing.x);
        cellsY = fit(inner.y, g.cellSize.y, g.spacing.y);
    }
    const bool horizontal = g.startAxis == GridAxis::Horizontal;
    const int perMain = horizontal ? cellsX : cellsY;
    int actualX = 0;
    int actualY = 0;
    if (horizontal) {
        // Limits the block to the cells the children can fill, so alignment works on the used
        // area. Two children in a grid with room for 4 by 3, filled horizontally, make a 2 by 1
        // block.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
    } else {
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
    }
    out.columns = actualX;
    out.rows = actualY;
    const Vector2 required{actualX * g.cellSize.x + (actualX - 1) * g.spacing.x, actualY * g.cellSize.y + (actualY - 1) * g.spacing.y};
    const Vector2 start{g.padding.left + (inner.x - required.x) * g.alignment.x, g.padding.top + (inner.y - required.y) * g.alignment.y};
    const bool flipX = g.startCorner == GridCorner::UpperRight || g.startCorner == GridCorner::LowerRight;
    const bool flipY = g.startCorner == GridCorner::LowerLeft || g.startCorner == GridCorner::LowerRight;
    out.cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The index runs along the start axis first: with 3 columns filled horizontally, child 3
        // lands in column 0 of row 1. Starting from a right-hand corner mirrors that column to 3 -
        // 1 - 0 = 2.
        int px = horizontal ? i % perMain : i / perMain;
        int py = horizontal ? i / perMain : i % perMain;
        if (flipX) px = actualX - 1 - px;
        if (flipY) py = actualY - 1 - py;
        out.cells.push_back({start.x + (g.cellSize.x + g.spacing.x) * px, start.y + (g.cellSize.y + g.spacing.y) * py});
    }
    return out;
}

}  // namespace engine
