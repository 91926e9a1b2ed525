/*
 * Checks that a list of many rows shows only those in view and recycles their views. Rows supplies
 * the count, the sizes and the views; ListScroller asks it for them, and ScrollRect turns drags
 * into scroll positions. ScrollerFixture builds a vertical list of 1000 rows, each 100 high, in an
 * 800 high viewport. The tests scroll, jump or reload, run frames, and read back the active views.
 * The scroll position grows towards later rows.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using testing_ui::At;
using testing_ui::Fill;
using testing_ui::UiKit;

// Counts refresh calls, so a test can tell a refresh from a view that was left alone.
class RowView : public ListCellView {
public:
    void RefreshCellView() override { ++refreshes; }
    int refreshes = 0;
};

class Rows : public ListScrollerDelegate {
public:
    int count = 1000;
    float height = 100;
    // The factory runs when the scroller needs a new view; otherwise a pooled one is handed out
    // again.
    ListCellTemplate row{"row", [](RectTransform& parent) -> ListCellView* {
                             GameObject* go = GameObject::Create("row", &parent);
                             go->AddComponent<RectTransform>();
                             go->AddComponent<Image>();
                             return go->AddComponent<RowView>();
                         }};
    int GetNumberOfCells(ListScroller&) override { return count; }
    float GetCellViewSize(ListScroller&, int) override { return height; }
    ListCellView* GetCellView(ListScroller& s, int dataIndex, int) override {
        ++asked;
        ListCellView* v = s.GetCellView(row);
        // Recycled views carry the name of their former row, so the name is set again each time.
        // The draw test finds rows by this "row " prefix.
        if (v) ui::Go(*v->GetRectTransform()).SetName("row " + std::to_string(dataIndex));
        return v;
    }
    int asked = 0;
};

// The scroller keeps a pointer to the rows member, so a fixture must not be copied or moved.
struct ScrollerFixture {
    UiKit kit;
    Rows rows;
    RectTransform* view = nullptr;
    ListScroller* scroller = nullptr;
    ScrollRect* scroll = nullptr;

    ScrollerFixture() {
        view = &kit.Rect("list", kit.root(), At({}, {600, 800}));  // y 560 .. 1360
        kit.Add<Image>(*view);
        kit.Add<Mask>(*view);
        scroll = &kit.Add<ScrollRect>(*view);
        scroll->content = &kit.Rect("content", *view, Fill());
        scroller = &kit.Add<ListScroller>(*view);
        scroller->Delegate = &rows;
        // With no spacing, row n starts at exactly n * 100, which the expected positions rely on.
        scroller->spacing = 0;
        kit.Frame();
        // Delegate has to be set by now, because the reload takes the number of rows from it. The
        // frame after it brings the rows into place.
        scroller->ReloadData();
        kit.Frame();
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (ListCellView* v : scroller->ActiveCellViews()) out.push_back(v->dataIndex);
        return out;
    }
    // A row without an active view gives an empty rect at zero, not a failure.
    UiRect RowRect(int dataIndex) const {
        ListCellView* v = scroller->GetCellViewAtDataIndex(dataIndex);
        return v ? ScreenRectOf(*v->GetRectTransform()) : UiRect{};
    }
};

void ExpectContiguous(const std::vector<int>& shown, int first, int last) {
    // front() and back() are undefined on an empty vector. The assertion leaves this helper only;
    // the calling test goes on.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), first);
    EXPECT_EQ(shown.back(), last);
    EXPECT_EQ(static_cast<int>(shown.size()), last - first + 1);
}

TEST(ListScroller, ThousandRowsKeepAboutOneScreenfulOfViews) {
    ScrollerFixture f;
    EXPECT_EQ(f.scroller->NumberOfCells(), 1000);
    ExpectContiguous(f.Shown(), 0, 7);
    EXPECT_LE(f.scroller->CreatedViewCount(), 9);
    EXPECT_FLOAT_EQ(f.RowRect(0).yMax, 1360);
    EXPECT_FLOAT_EQ(f.RowRect(0).Width(), 600);
    EXPECT_FLOAT_EQ(f.RowRect(3).yMax, 1360 - 300);

    // A finger drags the list up by 250: rows 2 .. 10 are in sight, row 0 and 1 went back to the pool.
    f.kit.events().PointerDown(0, {540, 900});
    f.kit.Frame();
    for (int i = 1; i <= 5; ++i) {
        // At 250 the viewport shows 250 to 1050, which touches nine rows: row 2 starts at 200 and
        // row 10 at 1000.
        f.kit.events().PointerMove(0, {540, 900.0f + 50.0f * i});
        f.kit.Frame();
    }
    EXPECT_NEAR(f.scroller->GetScrollPosition(), 250, 1e-3);
    ExpectContiguous(f.Shown(), 2, 10);
    EXPECT_NEAR(f.RowRect(2).yMax, 1360 + 50, 1e-3);
    f.kit.events().PointerUp(0, {540, 1150});
    for (int i = 0; i < 300; ++i) f.kit.Frame();  // coast to a stop
    EXPECT_GT(f.scroller->GetScrollPosition(), 250);

    // Jumps anywhere reuse the same few views.
    for (int target : {500, 999, 0, 123}) {
        f.scroller->JumpToDataIndex(target, 0.5f, 0.5f, false);
        f.kit.Frame();
        SCOPED_TRACE(target);
        ASSERT_NE(f.scroller->GetCellViewAtDataIndex(target), nullptr);
        // Centring row 123 needs position 12350 - 400 = 11950, within reach. Rows 0 and 999 are
        // too near the ends: 999 would need 99550, and the last position is 99200.
        if (target == 123) {
            EXPECT_NEAR(f.RowRect(target).Center().y, 960, 1e-2);  // centred in the viewport
        }
    }
    EXPECT_FLOAT_EQ(f.RowRect(999).yMin, 0);  // unused after the jumps away: the row view is gone
    EXPECT_LE(f.scroller->CreatedViewCount(), 10);
    EXPECT_LE(f.scroller->ActiveCellViews().size(), 10u);
    // Pooled views stay children of the content, so the child count matches the created views and
    // not the active ones.
    EXPECT_EQ(ui::ChildCount(*f.scroll->content), f.scroller->CreatedViewCount());

    // Only views in sight are drawn; the rest wait inactive.
    const DrawList& list = f.kit.Draw();
    int drawnRows = 0;
    // rfind with position 0 matches only at the start of the name.
    for (const DrawItem& item : list.Items()) drawnRows += item.source.rfind("row ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(drawnRows, static_cast<int>(f.scroller->ActiveCellViews().size()));
}

TEST(ListScroller, HorizontalListFollowsAFingerToTheLeft) {
    UiKit kit;
    Rows rows;
    rows.count = 50;
    rows.height = 150;  // widths, for a horizontal list
    RectTransform& view = kit.Rect("strip", kit.root(), At({}, {600, 200}));  // x 240 .. 840
    kit.Add<Image>(view);
    ScrollRect& scroll = kit.Add<ScrollRect>(view);
    scroll.content = &kit.Rect("content", view, Fill());
    // No coasting after the drag, so the position can be compared with exactly 300.
    scroll.inertia = false;
    ListScroller& s = kit.Add<ListScroller>(view);
    s.vertical = false;
    s.spacing = 10;
    s.Delegate = &rows;
    kit.Frame();
    s.ReloadData();
    kit.Frame();
    // Rows start every 160 units. Row 3 starts at 480 and is partly in view; row 4 starts beyond
    // the edge.
    ASSERT_NE(s.GetCellViewAtDataIndex(3), nullptr);
    EXPECT_EQ(s.GetCellViewAtDataIndex(4), nullptr);  // 4 x 160 = 640 > 600
    EXPECT_FLOAT_EQ(ScreenRectOf(*s.GetCellViewAtDataIndex(1)->GetRectTransform()).xMin, 240 + 160);
    EXPECT_FLOAT_EQ(ScreenRectOf(*s.GetCellViewAtDataIndex(1)->GetRectTransform()).Height(), 200);
    kit.Drag({800, 960}, {500, 960}, 6);
    EXPECT_NEAR(s.GetScrollPosition(), 300, 1e-3);
    // Row 0 ends at 150 and is out of sight at position 300; row 2 starts at 320, 20 units inside
    // the left edge.
    EXPECT_EQ(s.GetCellViewAtDataIndex(0), nullptr);
    EXPECT_FLOAT_EQ(ScreenRectOf(*s.GetCellViewAtDataIndex(2)->GetRectTransform()).xMin, 240 + 320 - 300);
}

TEST(ListScroller, TweenedJumpReloadAndRefresh) {
    ScrollerFixture f;
    int completed = 0;
    f.scroller->JumpToDataIndex(100, 0, 0, true, ListScroller::TweenType::Linear, 0.5f, [&] { ++completed; });
    const float target = f.scroller->GetScrollPositionForDataIndex(100, 0, 0, true);
    EXPECT_FLOAT_EQ(target, 10000);
    // 15 frames of 1/60 are 0.25 s, half of the tween, so a linear one is at 5000. The 20 frames
    // after that pass the end, and the callback must still have run only once.
    for (int i = 0; i < 15; ++i) f.kit.Frame(1.0f / 60.0f);
    EXPECT_NEAR(f.scroller->GetScrollPosition(), target * 0.5f, 1.0f);
    EXPECT_TRUE(f.scroller->IsTweening());
    for (int i = 0; i < 20; ++i) f.kit.Frame(1.0f / 60.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(f.scroller->GetScrollPosition(), target);
    // The viewport spans exactly 10000 to 10800, so rows 99 and 108, which only touch its edges,
    // have no view.
    ExpectContiguous(f.Shown(), 100, 107);

    // Earlier binding may have counted refreshes too, so the counters start again from zero.
    for (ListCellView* v : f.scroller->ActiveCellViews()) static_cast<RowView*>(v)->refreshes = 0;
    f.scroller->RefreshActiveCellViews();
    for (ListCellView* v : f.scroller->ActiveCellViews()) EXPECT_EQ(static_cast<RowView*>(v)->refreshes, 1);

    f.rows.count = 3;
    f.scroller->ReloadData();
    f.kit.Frame();
    // Three rows are 300 high and fit in the viewport, so there is nothing to scroll and the old
    // position of 10000 has to fall back to 0.
    EXPECT_FLOAT_EQ(f.scroller->GetScrollPosition(), 0);
    ExpectContiguous(f.Shown(), 0, 2);
    f.scroller->JumpToDataIndex(50);  // past the end: clamps to the last reachable place
    EXPECT_FLOAT_EQ(f.scroller->GetScrollPosition(), 0);

    f.rows.count = 0;
    f.scroller->ReloadData();
    EXPECT_TRUE(f.Shown().empty());
    // Reloading with no rows empties the active list; ClearAll also gets rid of the pooled views,
    // so the content ends up without children.
    f.scroller->ClearAll();
    f.kit.Frame();
    EXPECT_EQ(ui::ChildCount(*f.scroll->content), 0);
}

}  // namespace
}  // namespace engine
