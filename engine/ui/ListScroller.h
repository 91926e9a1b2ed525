#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ListCellView.h"
#include "engine/ui/ScrollerMath.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ListScroller;
class ScrollRect;

/// The data behind a virtualised list.
class ListScrollerDelegate {
public:
    virtual ~ListScrollerDelegate() = default;
    virtual int GetNumberOfCells(ListScroller& scroller) = 0;
    /// Size of a row along the scroll axis.
    virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
    /// The view for a row: take one with `scroller.GetCellView(template)`, fill it and return it.
    virtual ListCellView* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) = 0;
};

/// How a row view is made: the identifier views are recycled by, and a function that builds one
/// under the given parent (for instance by instantiating a prefab) and returns its view.
struct ListCellTemplate {
    std::string identifier;
    std::function<ListCellView*(RectTransform& parent)> create;
};

/// A scroll view that makes views only for the rows in sight and reuses them as rows scroll out.
/// It sits on an object with a `ScrollRect`; the scroll rect's content holds the views.
class ListScroller : public UiBehaviour {
public:
    enum class TweenType { Immediate, Linear, EaseIn, EaseOut, EaseInOut };
    /// Looping lists are not supported; the direction is accepted for callers written for them.
    enum class LoopJumpDirection { Closest, Up, Down };

    ListScrollerDelegate* Delegate = nullptr;
    bool vertical = true;
    float spacing = 0.0f;
    float paddingStart = 0.0f;  ///< top, or left
    float paddingEnd = 0.0f;    ///< bottom, or right
    /// Raised when the scroll position changes.
    UiEvent<ListScroller&, float> scrollerScrolled;

    /// A recycled view of the template, or a new one; the delegate calls this from GetCellView.
    ListCellView* GetCellView(const ListCellTemplate& cellTemplate);

    /// Asks the delegate for the rows again, recycles every view, and scrolls to `scrollPositionFactor`
    /// (0 top, 1 bottom) of the scrollable range.
    void ReloadData(float scrollPositionFactor = 0.0f);
    /// Calls `RefreshCellView` on every active view.
    void RefreshActiveCellViews();
    /// Recycles every active view (the rows stay; the next update makes views again).
    void ClearActive();
    /// Recycles and destroys every view, active or waiting.
    void ClearAll();

    /// Distance in content units from the first row's edge to the viewport's edge.
    float GetScrollPosition() const { return scrollPosition_; }
    /// Moves to a position (clamped) and brings the views up to date.
    void SetScrollPosition(float position);
    void SetScrollPositionImmediately(float position) { SetScrollPosition(position); }
    /// The scrollable range: the content's length beyond the viewport.
    float ScrollSize() const;
    float GetNormalizedScrollPosition() const;
    /// Scroll position of a row's edge (`cellOffset` 0 start, 1 end) at `scrollerOffset` of the viewport.
    float GetScrollPositionForDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f,
                                        bool useSpacing = true) const;

    /// Scrolls a row into place: its point `cellOffset` at `scrollerOffset` of the viewport, at once or over
    /// `tweenTime` seconds (unscaled), then calls `jumpComplete`. With `forceCalculateRange` the rows' sizes
    /// are asked for again first. An index out of range is clamped.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                         TweenType tweenType = TweenType::Immediate, float tweenTime = 0.0f,
                         std::function<void()> jumpComplete = {}, LoopJumpDirection loopJumpDirection = LoopJumpDirection::Closest,
                         bool forceCalculateRange = false);
    bool IsTweening() const { return tweening_; }

    /// The views on show, in row order.
    std::vector<ListCellView*> ActiveCellViews() const;
    /// The active view of a row, or null.
    ListCellView* GetCellViewAtDataIndex(int dataIndex) const;
    int NumberOfCells() const { return layout_.Count(); }
    /// Views made so far (active and waiting), for checking that views are reused.
    int CreatedViewCount() const { return created_; }
    int StartDataIndex() const { return first_; }
    int EndDataIndex() const { return last_; }
    ScrollRect* GetScrollRect() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Pool {
        std::string identifier;
        std::vector<Ref<ListCellView>> views;
    };
    void Resize();
    void UpdateViews(bool force);
    void Recycle(ListCellView* view);
    void PlaceView(ListCellView& view, int index);
    void ApplyScroll();
    float ViewportSize() const;
    float ReadScrollPosition() const;

    ScrollerLayout layout_;
    std::vector<Ref<ListCellView>> active_;
    std::vector<Pool> pools_;
    int created_ = 0;
    int first_ = 0;
    int last_ = -1;
    float scrollPosition_ = 0.0f;
    bool hooked_ = false;
    bool applying_ = false;

    bool tweening_ = false;
    float tweenFrom_ = 0.0f;
    float tweenTo_ = 0.0f;
    float tweenTime_ = 0.0f;
    float tweenElapsed_ = 0.0f;
    TweenType tweenType_ = TweenType::Immediate;
    std::function<void()> tweenComplete_;
};

}  // namespace engine
