/*
 * Checks the layout arithmetic on plain numbers, without a scene. The grid tests compute the size
 * a grid wants and then place cells in a group of a given size; the stack tests place children
 * along and across the stacking axis. Positions start at the group's upper left corner and y grows
 * downwards, unlike screen coordinates.
 */
#include "engine/ui/LayoutMath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GridLayoutMath, ThreeColumnsByFourRowsWithSpacing) {
    GridSettings g;
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    // The order is left, right, top, bottom; 20 goes into the width and 30 into the height.
    g.padding = {20, 20, 30, 30};
    g.constraint = GridConstraint::FixedColumnCount;
    g.constraintCount = 3;
    EXPECT_FLOAT_EQ(GridSizesX(g, 12).preferred, 20 + 300 + 20 + 20);
    EXPECT_FLOAT_EQ(GridSizesY(g, 12, 360).preferred, 30 + 200 + 15 + 30);

    // The group is exactly the preferred 360 x 275, so there is no slack for the alignment to
    // share out.
    const GridPlacement p = PlaceGrid(g, 12, {360, 275});
    ASSERT_EQ(p.cells.size(), 12u);
    EXPECT_EQ(p.columns, 3);
    EXPECT_EQ(p.rows, 4);
    // Row by row from the upper left: index 5 is row 1, column 2.
    EXPECT_FLOAT_EQ(p.cells[0].x, 20);
    EXPECT_FLOAT_EQ(p.cells[0].y, 30);
    EXPECT_FLOAT_EQ(p.cells[5].x, 20 + 2 * 110);
    EXPECT_FLOAT_EQ(p.cells[5].y, 30 + 55);
    EXPECT_FLOAT_EQ(p.cells[11].y, 30 + 3 * 55);
}

TEST(GridLayoutMath, AlignmentCornerAndAxis) {
    GridSettings g;
    g.cellSize = {10, 10};
    g.constraint = GridConstraint::FixedColumnCount;
    g.constraintCount = 2;
    g.alignment = {0.5f, 0.5f};
    // Three cells in a 100 x 100 group: a 20 x 20 block centred.
    GridPlacement p = PlaceGrid(g, 3, {100, 100});
    // The slack is 100 - 20 = 80 on each axis, and half of it lies before the block. The third
    // cell wraps to the second row, 10 further down.
    EXPECT_FLOAT_EQ(p.cells[0].x, 40);
    EXPECT_FLOAT_EQ(p.cells[0].y, 40);
    EXPECT_FLOAT_EQ(p.cells[2].y, 50);

    g.alignment = {};
    // The start corner flips the order inside the 20 x 20 block only. The block stays at the
    // group's upper left, so the first cell is at 10, 10 and not at 90, 90.
    g.startCorner = GridCorner::LowerRight;
    p = PlaceGrid(g, 4, {100, 100});
    EXPECT_FLOAT_EQ(p.cells[0].x, 10);  // first cell at the right, bottom row
    EXPECT_FLOAT_EQ(p.cells[0].y, 10);

    g.startCorner = GridCorner::UpperLeft;
    g.startAxis = GridAxis::Vertical;
    g.constraint = GridConstraint::FixedRowCount;
    p = PlaceGrid(g, 4, {100, 100});
    EXPECT_FLOAT_EQ(p.cells[1].x, 0);  // fills down the column first
    EXPECT_FLOAT_EQ(p.cells[1].y, 10);
}

struct StackCase {
    const char* name;
    AxisSettings axis;
    float size;
    std::vector<float> positions;
    std::vector<float> sizes;
};

TEST(StackLayoutMath, AlongTheStack) {
    // Each child lists minimum, preferred and flexible size, then its present size, which counts
    // only when the group does not control sizes.
    const std::vector<AxisChild> children{{{10, 40, 0}, 25}, {{10, 60, 1}, 30}};
    // First case: 200 - 10 padding - 10 spacing leaves 180, and the 80 beyond the preferred 100 go
    // to the flexible child. Third: 60 lies halfway between the minimum total 20 and the preferred
    // 100, so each child gets half its own range, 10 + 15 and 10 + 25. Last: the block is 25 + 10
    // + 30 = 65 long and ends at 200, so it starts at 135.
    const StackCase cases[] = {
        {"preferred sizes fit, extra to the flexible child", {5, 5, 10, 0, true, false}, 200, {5, 55}, {40, 140}},
        {"force expand shares the extra evenly", {0, 0, 0, 0, true, true}, 200, {0, 90}, {90, 110}},
        {"too small: between minimum and preferred", {0, 0, 0, 0, true, false}, 60, {0, 25}, {25, 35}},
        {"uncontrolled keeps sizes and aligns the block", {0, 0, 10, 1, false, false}, 200, {135, 170}, {25, 30}},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto placed = PlaceAlongStack(children, c.axis, c.size);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_FLOAT_EQ(placed[i].position, c.positions[i]);
            EXPECT_FLOAT_EQ(placed[i].size, c.sizes[i]);
        }
    }
    // Along the stack the children's sizes add up, with the spacing counted once for two children.
    const LayoutSizes total = GroupSizes(children, {5, 5, 10, 0, true, false}, true);
    EXPECT_FLOAT_EQ(total.min, 5 + 10 + 10 + 10 + 5);
    EXPECT_FLOAT_EQ(total.preferred, 5 + 40 + 10 + 60 + 5);
}

TEST(StackLayoutMath, AcrossTheStack) {
    const std::vector<AxisChild> children{{{10, 40, 0}, 25}, {{10, 60, 1}, 30}};
    // Padding leaves 100 of the 120. The first child takes 40 and is centred in the remaining 60;
    // force expand below stretches it even though it is not flexible.
    const auto placed = PlaceAcrossStack(children, {10, 10, 0, 0.5f, true, false}, 120);
    EXPECT_FLOAT_EQ(placed[0].size, 40);   // preferred, not stretched
    EXPECT_FLOAT_EQ(placed[0].position, 10 + 30);
    EXPECT_FLOAT_EQ(placed[1].size, 100);  // flexible: fills the inner height
    const auto expanded = PlaceAcrossStack(children, {0, 0, 0, 0, true, true}, 120);
    EXPECT_FLOAT_EQ(expanded[0].size, 120);
}

}  // namespace
}  // namespace engine
