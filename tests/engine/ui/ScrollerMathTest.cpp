/*
 * Checks the scroll arithmetic on a list built of 1000 equal cells: where cells start, which ones
 * a 500-unit viewport shows, and where a jump to a cell lands. No scene is needed; the layout is
 * built once and queried.
 */
#include "engine/ui/ScrollerMath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScrollerMath, VisibleRangeAndJumps) {
    ScrollerLayout l;
    // Cell i starts at 5 + 110 * i, so cell 0 covers 5 to 105 and has left the view at exactly
    // 105.
    l.Build(std::vector<float>(1000, 100.0f), 10, 5, 5);
    EXPECT_FLOAT_EQ(l.CellStart(3), 5 + 3 * 110);
    EXPECT_FLOAT_EQ(l.ContentSize(), 5 + 1000 * 100 + 999 * 10 + 5);
    struct Case {
        float position;
        int first;
        int last;
    } cases[] = {{0, 0, 4}, {104, 0, 5}, {105, 1, 5}, {106, 1, 5}, {l.MaxScroll(500), 995, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        int first = 0;
        int last = 0;
        l.VisibleRange(c.position, 500, first, last);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
    // Cell 10's centre in the viewport's middle; the ends clamp to the scrollable range.
    EXPECT_FLOAT_EQ(l.JumpPosition(10, 500, 0.5f, 0.5f, false), 5 + 10 * 110 + 50 - 250);
    EXPECT_FLOAT_EQ(l.JumpPosition(10, 500, 0, 0, true), 5 + 10 * 110 - 5);
    EXPECT_FLOAT_EQ(l.JumpPosition(0, 500, 0.5f, 0, false), 0);
    EXPECT_FLOAT_EQ(l.JumpPosition(999, 500, 0, 0, false), l.MaxScroll(500));

    ScrollerLayout empty;
    // With no cells, first > last is the empty-range signal, so a loop over the range runs zero
    // times.
    empty.Build({}, 0, 0, 0);
    int first = 0;
    int last = 0;
    empty.VisibleRange(0, 500, first, last);
    EXPECT_GT(first, last);
}

}  // namespace
}  // namespace engine
