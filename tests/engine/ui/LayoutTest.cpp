/*
 * Runs the layout components on real objects and checks the resulting screen rects. The tests
 * build a panel with a layout group and children, let Frame() or LayoutRebuilder::RebuildImmediate
 * do the layout, and compare edges measured from the panel's own rect. Since screen y points up,
 * children further down the layout have a smaller yMax.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using testing_ui::At;
using testing_ui::UiKit;

TEST(Layout, GridOfThreeByFourCellsWithSpacingSizedByItsFitter) {
    UiKit kit;
    RectTransform& panel = kit.Rect("board", kit.root(), At({}, {10, 10}));
    GridLayoutGroup& grid = kit.Add<GridLayoutGroup>(panel);
    grid.cellSize = {100, 80};
    grid.spacing = {10, 20};
    grid.padding = {5, 5, 5, 5};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    ContentSizeFitter& fit = kit.Add<ContentSizeFitter>(panel);
    // The fitter replaces the panel's 10 x 10 with the grid's preferred size: 5 + 300 + 20 + 5 =
    // 330 wide and 5 + 320 + 60 + 5 = 390 high.
    fit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 12; ++i) {
        cells.push_back(&kit.Rect("cell_" + std::to_string(i), panel, At({}, {30, 30})));
        kit.Add<Image>(*cells.back());
    }
    kit.Frame();
    const UiRect board = ScreenRectOf(panel);
    EXPECT_FLOAT_EQ(board.Width(), 330);
    EXPECT_FLOAT_EQ(board.Height(), 390);
    EXPECT_FLOAT_EQ(board.xMin, 540 - 165);
    // The first cell, one in the middle (row 2, column 1) and the last (row 3, column 2). The
    // steps of 110 and 100 are cell size plus spacing.
    for (int i : {0, 7, 11}) {
        SCOPED_TRACE(i);
        const int row = i / 3;
        const int col = i % 3;
        const UiRect r = ScreenRectOf(*cells[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(r.xMin, board.xMin + 5 + 110 * col);
        EXPECT_FLOAT_EQ(r.yMax, board.yMax - 5 - 100 * row);
        EXPECT_FLOAT_EQ(r.Width(), 100);
        EXPECT_FLOAT_EQ(r.Height(), 80);
    }
    // A cell switched off leaves the layout; the rest close up.
    ui::SetActive(ui::Go(*cells[0]), false);
    kit.Frame();
    EXPECT_FLOAT_EQ(ScreenRectOf(*cells[1]).xMin, board.xMin + 5);
    // Eleven cells still need four rows, so the height holds. With nine left, three rows remain
    // and the fitter shrinks the panel to 5 + 240 + 40 + 5 = 290.
    EXPECT_FLOAT_EQ(ScreenRectOf(panel).Height(), 390);
    ui::SetActive(ui::Go(*cells[10]), false);
    ui::SetActive(ui::Go(*cells[11]), false);
    kit.Frame();
    EXPECT_FLOAT_EQ(ScreenRectOf(panel).Height(), 290);
}

TEST(Layout, VerticalStackMeasuresWrappedTextAfterSettingWidths) {
    UiKit kit;
    // The pivot is on the top edge, so the panel's top is at 960 + 500 = 1460 and the children are
    // stacked down from there.
    RectTransform& panel = kit.Rect("column", kit.root(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 500}, {400, 1000}});
    VerticalLayoutGroup& v = kit.Add<VerticalLayoutGroup>(panel);
    v.padding = {0, 0, 20, 0};
    v.spacing = 10;
    v.childControlWidth = true;
    v.childControlHeight = true;
    v.childForceExpandWidth = false;
    v.childForceExpandHeight = false;
    RectTransform& label = kit.Rect("label", panel, At({}, {10, 10}));
    Text& text = kit.Add<Text>(label);
    text.SetFontSize(40);  // 20 units a character, lines 40 high
    // 24 characters make 480 units on one line. At 400 wide the first four words take 380 and the
    // fifth wraps, so the height is right only if the width is set before it is measured.
    text.SetText("aaaa bbbb cccc dddd eeee");
    RectTransform& bar = kit.Rect("bar", panel, At({}, {10, 10}));
    LayoutElement& e = kit.Add<LayoutElement>(bar);
    e.preferredHeight = 50;
    e.flexibleWidth = 1;
    RectTransform& badge = kit.Rect("badge", panel, At({0, -300}, {30, 30}));
    // The badge sits between bar and last among the siblings, yet it takes no room and adds no
    // second spacing.
    kit.Add<LayoutElement>(badge).ignoreLayout = true;
    RectTransform& last = kit.Rect("last", panel, At({}, {10, 10}));
    kit.Add<LayoutElement>(last).preferredHeight = 30;
    kit.Frame();
    const float top = ScreenRectOf(panel).yMax;
    EXPECT_FLOAT_EQ(ScreenRectOf(label).Width(), 400);  // preferred 480, held to the column
    EXPECT_FLOAT_EQ(ScreenRectOf(label).Height(), 80);  // two lines at that width
    EXPECT_FLOAT_EQ(ScreenRectOf(label).yMax, top - 20);
    EXPECT_FLOAT_EQ(ScreenRectOf(bar).yMax, top - 20 - 80 - 10);
    EXPECT_FLOAT_EQ(ScreenRectOf(bar).Width(), 400);
    // The bar contributes its preferred 50 and the label its wrapped 80, so an error in an earlier
    // height would show up here as well.
    EXPECT_FLOAT_EQ(ScreenRectOf(last).yMax, top - 20 - 80 - 10 - 50 - 10);
    EXPECT_FLOAT_EQ(ScreenRectOf(badge).Center().y, ScreenRectOf(panel).Center().y - 300);  // left alone
    EXPECT_EQ(text.LineCount(), 2);

    // Laid out at once, outside any frame.
    text.SetText("a");
    // The new text needs one line, and both the label's height and the bar's place must follow
    // without a Frame() call. The panel itself does not change, so top is still valid.
    LayoutRebuilder::RebuildImmediate(panel);
    EXPECT_FLOAT_EQ(ScreenRectOf(label).Height(), 40);
    EXPECT_FLOAT_EQ(ScreenRectOf(bar).yMax, top - 20 - 40 - 10);
}

}  // namespace
}  // namespace engine
