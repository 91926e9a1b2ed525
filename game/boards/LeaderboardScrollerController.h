#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ListScroller.h"
#include "game/boards/LeaderboardCellData.h"

namespace engine {
class Transform;
}

namespace Glyphor {

/// The data source of a board's virtualised list: loads a board's rows into its own list, answers
/// the scroller (count, row height, row view) and offers jumps and lookups of the visible rows.
class LeaderboardScrollerController : public engine::Behaviour, public engine::ListScrollerDelegate {
public:
    using BoardDisplayTypes = Glyphor::BoardDisplayTypes;
    static constexpr float CellHeight = 128.5f;

    BoardDisplayTypes BoardDisplayType = BoardDisplayTypes::GLOBAL;
    engine::Ref<engine::ListScroller> myScroller;
    engine::ListCellTemplate globalCellTemplate;
    engine::ListCellTemplate weeklyCellTemplate;
    bool isfirstjump = true;

    void InitScroller();
    /// Loads the board of that type, reloads, jumps (to the player's row on a weekly board), then
    /// calls success.
    void ShowScroller(BoardDisplayTypes type, const std::function<void()>& success = {});
    void UpdateData(const std::function<void()>& complete);
    void ClearScroller();
    /// Reloads to the top, then to the scroll position `spf` when it is 0 or more, else refreshes the views.
    void ReloadData(float spf);
    void ReloadDataKeepPlace();
    void JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                         engine::ListScroller::TweenType tweenType, float tweenTime,
                         std::function<void()> jumpComplete,
                         engine::ListScroller::LoopJumpDirection loopJumpDirection, bool forceCalculateRange);
    void JumpToIndex(int index, float offset);
    void JumpToFirst();
    void JumpToEnd();
    /// A jump to the player's row one frame later (two on the first jump).
    void JumpToSelf();
    void TransitionIndexes(int to, float time);
    void SetData(LeaderboardRows data);
    const LeaderboardRows& GetData() const { return _data; }
    int GetDataCount() const { return static_cast<int>(_data.size()); }
    void SetScrollPositionImmediately(float pos);
    /// The first player row of the list, or null.
    LeaderboardRow GetSelfUserData() const;
    /// The transform of the visible view of the player's row, or null.
    engine::Transform* GetSelfLocation() const;
    engine::Transform* GetLocationOfdataIndex(int dataIndex) const;
    int GetDisplayedMaxRank() const;
    int GetDisplayedMinRank() const;

    int GetNumberOfCells(engine::ListScroller& scroller) override;
    float GetCellViewSize(engine::ListScroller& scroller, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListScroller& scroller, int dataIndex, int cellIndex) override;

protected:
    void Start() override;

private:
    engine::Routine JumpToIndexTimed(int index, float offset);

    LeaderboardRows _data;
};

}  // namespace Glyphor
