/*
 * Puts recyclable and expandable lists into a real scroll view and checks which rows exist at each
 * scroll position. Each data item has a placeholder that keeps its place in the layout, and only
 * placeholders in view hold a row object, which moves on to another item when it scrolls out. The
 * numbers follow from rows 100 high in a view 800 high. Row callbacks report through one set of
 * global counters that is cleared before each test.
 */
#include "game/framework/ExpandableListHandler.h"
#include "game/framework/RecyclableListHandler.h"

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StackLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

struct Counters {
    int initialized = 0;
    int setups = 0;
    int removed = 0;
    int collapsed = 0;
};
// Global because the handler creates the rows from a prefab, so a test has no chance to hand them
// an object of its own.
Counters counters;

// Initialize runs once per row object and Setup whenever the row is given data, so recycling
// raises setups but not initialized.
class Row : public zentu::RecyclableListItem<int> {
public:
    int shown = -1;
    void Initialize(const int&) override { ++counters.initialized; }
    void Setup(const int& data) override {
        shown = data;
        ++counters.setups;
    }
    void Removed() override { ++counters.removed; }
};

// Open lets a test start an expansion from the row's side, as a row would do for itself, and not
// through the handler.
class OpeningRow : public zentu::ExpandableListItem<int> {
public:
    void Collapsed() override { ++counters.collapsed; }
    void Open(float extra) { Expand(extra); }
};

// Rows are 400 x 100 in a view 800 high, so eight fit exactly and nine show when the scroll
// position falls between two rows.
template <class RowT>
engine::Prefab RowTemplate() {
    return {"row", [](GameObject& go) {
                go.AddComponent<RectTransform>()->SetSizeDelta({400, 100});
                go.AddComponent<RowT>();
            }};
}

// A 400 x 800 scroll view whose content stacks its children from the top.
struct ListFixture : ::testing::Test {
    engine::TestHost host;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;

    void SetUp() override {
        counters = {};
        view = GameObject::Create("Scroll")->AddComponent<RectTransform>();
        view->SetSizeDelta({400, 800});
        content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
        // Anchored and pivoted at the top edge, the content grows downwards and a positive y
        // scrolls down: row i has its top at i * 100 - y below the view's top.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        // Rows keep their own height, and the fitter makes the content as tall as their sum, for
        // example 3 rows give 300.
        layout->childForceExpandHeight = false;
        content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without limits or inertia the content stays exactly where ScrollTo puts it.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
    }

    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        // The frame gives the scroll view and the handler a chance to react to the new position.
        host.RunFrame();
    }

    template <class H>
    std::vector<int> RowsShown(H& list) {
        // A placeholder with a child currently holds a row object; the indices come out in
        // ascending order.
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(list.listItemPlaceholders.size()); ++i)
            if (list.listItemPlaceholders[static_cast<std::size_t>(i)]->childCount() > 0) out.push_back(i);
        return out;
    }
};

// Both ends are included, so Range(0, 7) has eight entries.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

using RecyclableListHandlerTest = ListFixture;

TEST_F(RecyclableListHandlerTest, AThousandItemsMakeRowsOnlyForTheVisibleOnes) {
    zentu::RecyclableListHandler<int> list(Range(0, 999), RowTemplate<Row>(), content, scroll);
    int createdEvents = 0;
    list.OnListItemCreated = [&](zentu::RecyclableListItem<int>&) { ++createdEvents; };
    list.Setup();
    EXPECT_EQ(list.listItemPlaceholders.size(), 1000u);
    EXPECT_EQ(content->rect().height, 100000.0f);
    EXPECT_EQ(RowsShown(list), Range(0, 7));
    EXPECT_EQ(list.RowObjectCount(), 8u);
    EXPECT_EQ(createdEvents, 8);
    EXPECT_EQ(counters.initialized, 8);

    // The view now covers 100 to 900. Row 0 ends exactly at 100 and no longer counts as visible,
    // while row 8 comes in at the bottom.
    ScrollTo(100);
    EXPECT_EQ(RowsShown(list), Range(1, 8));
    EXPECT_EQ(list.topItemIndex, 1);
    EXPECT_EQ(list.bottomItemIndex, 8);
    EXPECT_EQ(list.RowObjectCount(), 8u);  // the top row's object went to the new bottom row
    EXPECT_EQ(counters.removed, 1);
    EXPECT_EQ(counters.initialized, 8);
    auto* bottom = list.listItemPlaceholders[8]->GetChild(0)->gameObject()->GetComponent<Row>();
    EXPECT_EQ(bottom->shown, 8);
    EXPECT_EQ(bottom->Index, 8);

    // The view covers 50 to 850, cutting rows 0 and 8 in half, so nine rows are needed.
    ScrollTo(50);  // half a row back up: row 0 comes back on top
    EXPECT_EQ(RowsShown(list), Range(0, 8));
}

TEST_F(RecyclableListHandlerTest, AFarJumpFindsTheVisibleRowsFromTheLastKnownIndex) {
    zentu::RecyclableListHandler<int> list(Range(0, 999), RowTemplate<Row>(), content, scroll);
    list.Setup();
    // 50000 / 100 puts row 500 at the top, far from any row shown before, so the handler cannot
    // assume that neighbours of the old rows are visible.
    ScrollTo(50000);
    EXPECT_EQ(RowsShown(list), Range(500, 507));
    ScrollTo(1000);
    EXPECT_EQ(RowsShown(list), Range(10, 17));
    // Jumps reuse row objects too: nine, the most the view can show at once, is the limit.
    EXPECT_LE(list.RowObjectCount(), 9u);
}

TEST_F(RecyclableListHandlerTest, ClicksRefreshAndNewData) {
    zentu::RecyclableListHandler<int> list(Range(0, 99), RowTemplate<Row>(), content, scroll);
    int clicked = -1;
    list.OnListItemClicked = [&](const int& data) { clicked = data; };
    list.Setup();
    auto* third = list.listItemPlaceholders[2]->GetChild(0)->gameObject()->GetComponent<Row>();
    third->OnListItemClicked(third->Index, third->Data);
    EXPECT_EQ(clicked, 2);

    list.dataObjects[2] = 42;
    // Item 50 is out of view, so Refresh sets up only the eight visible rows and this change
    // causes no extra setup.
    list.dataObjects[50] = 43;
    const int before = counters.setups;
    list.Refresh();
    EXPECT_EQ(counters.setups - before, 8);
    EXPECT_EQ(third->shown, 42);

    list.UpdateDataObjects(Range(0, 2));
    EXPECT_EQ(RowsShown(list), Range(0, 2));
    // The list shrank from 100 items to 3. Placeholder 3 still exists but is inactive, so it adds
    // nothing to the content height.
    EXPECT_FALSE(list.listItemPlaceholders[3]->gameObject()->activeSelf());
    EXPECT_EQ(content->rect().height, 300.0f);
}

using ExpandableListHandlerTest = ListFixture;

// Gives null when item i has no row at the moment; i must be a valid index, as it is not checked.
OpeningRow* RowAt(zentu::ExpandableListHandler<int>& list, int i) {
    auto* p = list.listItemPlaceholders[static_cast<std::size_t>(i)];
    return p->childCount() ? p->GetChild(0)->gameObject()->GetComponent<OpeningRow>() : nullptr;
}

TEST_F(ExpandableListHandlerTest, OpeningARowWhileAnotherIsOpenClosesItFirst) {
    zentu::ExpandableListHandler<int> list(Range(0, 29), RowTemplate<OpeningRow>(), content, scroll, 0.25f);
    list.Setup();
    EXPECT_EQ(RowsShown(list), Range(0, 7));
    RowAt(list, 2)->Open(100);
    EXPECT_TRUE(list.IsExpandingOrCollapsing());
    EXPECT_FALSE(scroll->enabled());
    list.ExpandListItem(4, 100);  // ignored while animating
    list.CollapseListItem(2, false);
    // Three frames make 0.375 s, enough for the 0.25 s animation to finish.
    host.RunFrames(3, 0.125f);
    EXPECT_FALSE(list.IsExpandingOrCollapsing());
    EXPECT_TRUE(scroll->enabled());
    EXPECT_EQ(list.expandedItemIndex, 2);
    EXPECT_EQ(list.listItemPlaceholders[2]->rect().height, 200.0f);
    EXPECT_TRUE(RowAt(list, 2)->IsExpanded);
    EXPECT_EQ(list.listItemPlaceholders[4]->rect().height, 100.0f);

    // Row 2 is marked closed at once, but its height and the Collapsed call are checked after the
    // animation. Row 5's centre ends at 500 + 100 = 600, and taking off half the view, 400, gives
    // the scroll position of 200 expected below.
    list.ExpandListItem(5, 100);
    EXPECT_FALSE(RowAt(list, 2)->IsExpanded);
    host.RunFrames(3, 0.125f);
    EXPECT_EQ(counters.collapsed, 1);
    EXPECT_EQ(list.listItemPlaceholders[2]->rect().height, 100.0f);
    EXPECT_EQ(list.listItemPlaceholders[5]->rect().height, 200.0f);
    EXPECT_EQ(list.expandedItemIndex, 5);
    EXPECT_TRUE(scroll->enabled());
    // Row 5 (top 500 once row 2 has closed, now 200 high) is about centred in the 800-high view; rows
    // re-added above during the move shift the content by their size change.
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 20.0f);
    EXPECT_EQ(RowsShown(list).front(), list.topItemIndex);

    list.CollapseListItem(5, false);
    host.RunFrames(3, 0.125f);
    EXPECT_EQ(list.expandedItemIndex, -1);
    EXPECT_EQ(counters.collapsed, 2);
    EXPECT_EQ(list.listItemPlaceholders[5]->rect().height, 100.0f);
}

TEST_F(ExpandableListHandlerTest, HandlerGoneBeforeItsRowsAndScrollView) {
    // Held by pointer so the handler can be destroyed in the middle of an expansion while the row
    // and scroll view live on.
    auto list = std::make_unique<zentu::ExpandableListHandler<int>>(Range(0, 29), RowTemplate<OpeningRow>(),
                                                                    content, scroll, 0.25f);
    list->Setup();
    OpeningRow* row = RowAt(*list, 1);
    list->ExpandListItem(1, 50);
    list.reset();
    row->Open(10);  // no handler any more: nothing happens
    ScrollTo(300);
    host.RunFrames(3, 0.125f);
    // Reaching this point is the result: neither the row nor the scroll view called into the
    // destroyed handler.
    SUCCEED();
}

}  // namespace
