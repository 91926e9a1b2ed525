/*
 * Feeds a list scroller from _data, the row list shared by loading, cell building and lookups.
 * ShowScroller records the board type, installs this object as the scroller's delegate, loads the
 * rows, reloads and starts a jump. The scroller calls back for the count, height and view of its
 * rows, and building a view also writes the rank into the row. Lookups of displayed rows go
 * through the scroller's active views, so their answers change as the list scrolls.
 */
#include "game/boards/LeaderboardScrollerController.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/boards/FakeLeaderboardDataController.h"
#include "game/boards/LeaderboardCellView.h"

namespace Glyphor {

void LeaderboardScrollerController::Start() {
    InitScroller();
}

void LeaderboardScrollerController::InitScroller() {
    // ShowScroller and ReloadData repeat this, so a board shown before Start has run still finds
    // its delegate in place.
    if (myScroller) myScroller->Delegate = this;
}

void LeaderboardScrollerController::ShowScroller(BoardDisplayTypes type,
                                                 const std::function<void()>& success) {
    BoardDisplayType = type;
    InitScroller();
    // UpdateData runs this function at once, so rows and views are reloaded before success is
    // called. The jumps only start a routine here and land in a later frame.
    UpdateData([this, type] {
        ReloadData(-1.0f);
        if (type == BoardDisplayTypes::WEEKLY) {
            JumpToSelf();
        } else {
            JumpToFirst();
        }
    });
    if (success) success();
}

void LeaderboardScrollerController::UpdateData(const std::function<void()>& complete) {
    // Only the weekly type fetches rows here; with another type the list keeps what SetData or an
    // earlier load left in it.
    if (BoardDisplayType == BoardDisplayTypes::WEEKLY) _data = FakeLeaderboardDataController::GetDataWeekly();
    if (complete) complete();
}

void LeaderboardScrollerController::ClearScroller() {
    // The active views go before their rows, and the closing reload lets the scroller pick up a
    // count of 0.
    if (myScroller) myScroller->ClearActive();
    _data.clear();
    ReloadData(-1.0f);
}

void LeaderboardScrollerController::ReloadData(float spf) {
    if (!myScroller) return;
    InitScroller();
    myScroller->ReloadData(0.0f);
    // Position 0 is a real place to restore, so a caller with none to give passes a negative
    // number such as -1.
    if (spf >= 0.0f) {
        myScroller->SetScrollPosition(spf);
    } else {
        myScroller->RefreshActiveCellViews();
    }
}

void LeaderboardScrollerController::ReloadDataKeepPlace() {
    if (myScroller) ReloadData(myScroller->GetScrollPosition());
}

void LeaderboardScrollerController::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                                    bool useSpacing,
                                                    engine::ListScroller::TweenType tweenType,
                                                    float tweenTime, std::function<void()> jumpComplete,
                                                    engine::ListScroller::LoopJumpDirection loopJumpDirection,
                                                    bool forceCalculateRange) {
    // An index past the end is ignored, while a negative one becomes 0: with 10 rows, 10 does
    // nothing and -1 goes to the first row. JumpToIndexTimed gets here after its wait, so a list
    // emptied in the meantime drops the jump.
    if (!myScroller || _data.empty() || dataIndex >= static_cast<int>(_data.size())) return;
    myScroller->JumpToDataIndex(std::max(dataIndex, 0), scrollerOffset, cellOffset, useSpacing, tweenType,
                                tweenTime, std::move(jumpComplete), loopJumpDirection, forceCalculateRange);
}

engine::Routine LeaderboardScrollerController::JumpToIndexTimed(int index, float offset) {
    co_await engine::NextFrame{};
    // The flag is tested after the first wait, not when the jump is requested, so of two jumps
    // started in the same frame just one takes the extra frame.
    if (isfirstjump) {
        isfirstjump = false;
        co_await engine::NextFrame{};
    }
    JumpToDataIndex(index, offset, 0.0f, true, engine::ListScroller::TweenType::Immediate, 0.0f, {},
                    engine::ListScroller::LoopJumpDirection::Closest, false);
}

void LeaderboardScrollerController::JumpToIndex(int index, float offset) {
    StartRoutine(JumpToIndexTimed(index, offset));
}

void LeaderboardScrollerController::JumpToFirst() {
    JumpToIndex(0, 0.0f);
}

void LeaderboardScrollerController::JumpToEnd() {
    // An empty list gives index -1, which JumpToDataIndex drops as long as the list is still empty
    // when the routine gets there.
    JumpToIndex(GetDataCount() - 1, 0.0f);
}

void LeaderboardScrollerController::JumpToSelf() {
    if (_data.empty()) return;
    // The index stays 0 when no row is marked as the user's, so such a board opens at its first
    // row.
    int index = 0;
    for (std::size_t i = 0; i < _data.size(); ++i) {
        if (_data[i]->IsUser) {
            index = static_cast<int>(i);
            break;
        }
    }
    JumpToIndex(index, 0.4f);
}

void LeaderboardScrollerController::TransitionIndexes(int to, float time) {
    if (!myScroller) return;
    // Goes straight to the scroller, with neither the frame wait nor the range check of the other
    // jumps, so the caller must pass an index that is in the list.
    myScroller->JumpToDataIndex(to, 0.5f, 0.0f, true, engine::ListScroller::TweenType::Linear, time, {},
                                engine::ListScroller::LoopJumpDirection::Closest, true);
}

void LeaderboardScrollerController::SetData(LeaderboardRows data) {
    // Replaces the rows without telling the scroller; a reload has to follow before the views
    // match them.
    _data = std::move(data);
}

void LeaderboardScrollerController::SetScrollPositionImmediately(float pos) {
    if (myScroller) myScroller->SetScrollPositionImmediately(pos);
}

LeaderboardRow LeaderboardScrollerController::GetSelfUserData() const {
    for (const LeaderboardRow& row : _data)
        if (row->IsUser) return row;
    return nullptr;
}

// Null also means that the player's row is scrolled out of sight, which UISelfLocationSetter takes
// as the sign to park its marker at a limit.
engine::Transform* LeaderboardScrollerController::GetSelfLocation() const {
    if (_data.empty() || !myScroller) return nullptr;
    for (engine::ListCellView* view : myScroller->ActiveCellViews()) {
        // Tested before _data is indexed, because views can lag behind a list that SetData has
        // replaced. The first mismatch ends the search.
        if (view->dataIndex < 0 || view->dataIndex >= static_cast<int>(_data.size())) return nullptr;
        if (_data[static_cast<std::size_t>(view->dataIndex)]->IsUser) return view->transform();
    }
    return nullptr;
}

engine::Transform* LeaderboardScrollerController::GetLocationOfdataIndex(int dataIndex) const {
    if (!myScroller) return nullptr;
    engine::ListCellView* view = myScroller->GetCellViewAtDataIndex(dataIndex);
    return view != nullptr ? view->transform() : nullptr;
}

// The largest rank number on display belongs to the lowest visible row: views of ranks 4 to 11
// give 11. Cells of another type or without data are skipped, and -1 means none was found.
int LeaderboardScrollerController::GetDisplayedMaxRank() const {
    if (!myScroller) return -1;
    int best = -1;
    for (engine::ListCellView* view : myScroller->ActiveCellViews()) {
        auto* cell = dynamic_cast<LeaderboardCellView*>(view);
        if (cell != nullptr && cell->data) best = std::max(best, cell->data->Rank);
    }
    return best;
}

// The counterpart for the topmost visible row: views of ranks 4 to 11 give 4, and no views at all
// give -1.
int LeaderboardScrollerController::GetDisplayedMinRank() const {
    if (!myScroller) return -1;
    const auto views = myScroller->ActiveCellViews();
    if (views.empty()) return -1;
    int least = std::numeric_limits<int>::max();
    for (engine::ListCellView* view : views) {
        auto* cell = dynamic_cast<LeaderboardCellView*>(view);
        if (cell != nullptr && cell->data) least = std::min(least, cell->data->Rank);
    }
    return least;
}

int LeaderboardScrollerController::GetNumberOfCells(engine::ListScroller&) {
    return GetDataCount();
}

float LeaderboardScrollerController::GetCellViewSize(engine::ListScroller&, int) {
    // One height serves both templates and all rows, so weekly and global cells must both fit it.
    return CellHeight;
}

engine::ListCellView* LeaderboardScrollerController::GetCellView(engine::ListScroller& scroller,
                                                                 int dataIndex, int) {
    // The index is not checked here: it relies on the scroller asking only below the count from
    // GetNumberOfCells.
    LeaderboardRow& row = _data[static_cast<std::size_t>(dataIndex)];
    // The order of _data alone decides the shown rank: index 0 becomes rank 1, whatever the row
    // held before. Sorting therefore has to happen before the views are built.
    row->Rank = dataIndex + 1;
    const engine::ListCellTemplate& tmpl =
        BoardDisplayType == BoardDisplayTypes::WEEKLY ? weeklyCellTemplate : globalCellTemplate;
    engine::ListCellView* view = scroller.GetCellView(tmpl);
    if (auto* cell = dynamic_cast<LeaderboardCellView*>(view)) {
        cell->data = row;
        cell->ReloadData();
    }
    return view;
}

}  // namespace Glyphor
