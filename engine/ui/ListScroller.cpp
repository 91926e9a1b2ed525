/*
 * Shows a long list with views for just the rows in sight. The delegate supplies row counts, sizes
 * and views; `Resize` turns the sizes into a layout and stretches the content to the full length,
 * and `UpdateViews` recycles rows that left the visible range and requests those that entered it.
 * The scroll position is kept here and synchronised both ways: jumps and tweens push it to the
 * content, while `LateUpdate` otherwise reads it back after drags. After the row count or sizes
 * change, `ReloadData` has to run before positions mean anything.
 */
#include "engine/ui/ListScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

float Ease(ListScroller::TweenType type, float t) {
    switch (type) {
        case ListScroller::TweenType::EaseIn: return t * t;
        case ListScroller::TweenType::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
        case ListScroller::TweenType::EaseInOut: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        default: return t;
    }
}

}  // namespace

ScrollRect* ListScroller::GetScrollRect() const { return ui::Find<ScrollRect>(Owner()); }

// Copies the direction to the scroll view once, so changing `vertical` afterwards does not reach
// it from here.
void ListScroller::Start() {
    ScrollRect* sr = GetScrollRect();
    if (!sr || hooked_) return;
    sr->vertical = vertical;
    sr->horizontal = !vertical;
    hooked_ = true;
}

float ListScroller::ViewportSize() const {
    ScrollRect* sr = GetScrollRect();
    RectTransform* view = sr ? sr->ViewRect() : nullptr;
    if (!view) return 0.0f;
    const UiRect r = ui::LocalRect(*view);
    return vertical ? r.Height() : r.Width();
}

float ListScroller::ScrollSize() const { return layout_.MaxScroll(ViewportSize()); }

float ListScroller::GetNormalizedScrollPosition() const {
    const float size = ScrollSize();
    // Content that fits in the viewport has no scroll range; reporting 0 avoids dividing by zero.
    return size > 0 ? scrollPosition_ / size : 0.0f;
}

float ListScroller::ReadScrollPosition() const {
    ScrollRect* sr = GetScrollRect();
    // Returning the stored position makes a missing view or content look like no movement, both to
    // `ApplyScroll` and to `LateUpdate`.
    if (!sr || !sr->content || !sr->ViewRect()) return scrollPosition_;
    const UiRect view = ui::LocalRect(*sr->ViewRect());
    const UiRect b = sr->ContentBounds();
    // Measures how far the content's start edge lies beyond the viewport's. With the viewport's
    // top at 0 and the content's at 120, a vertical list is scrolled by 120.
    return vertical ? b.yMax - view.yMax : view.xMin - b.xMin;
}

void ListScroller::ApplyScroll() {
    ScrollRect* sr = GetScrollRect();
    if (!sr || !sr->content) return;
    const float delta = scrollPosition_ - ReadScrollPosition();
    if (delta == 0.0f) return;
    Vector2 p = ui::AnchoredPosition(*sr->content);
    // Scrolling forward moves the content up in a vertical list but left in a horizontal one,
    // hence the opposite signs.
    if (vertical) p.y += delta;
    else p.x -= delta;
    ui::SetAnchoredPosition(*sr->content, p);
}

void ListScroller::Resize() {
    std::vector<float> sizes;
    const int n = Delegate ? std::max(0, Delegate->GetNumberOfCells(*this)) : 0;
    sizes.reserve(static_cast<std::size_t>(n));
    // Negative sizes count as 0, so a cell can't pull later ones backwards.
    for (int i = 0; i < n; ++i) sizes.push_back(std::max(0.0f, Delegate->GetCellViewSize(*this, i)));
    layout_.Build(sizes, spacing, paddingStart, paddingEnd);
    ScrollRect* sr = GetScrollRect();
    if (!sr || !sr->content) return;
    // The content hangs from the viewport's top (or left) edge and spans the other axis.
    const int axis = vertical ? 1 : 0;
    Vector2 mn = ui::AnchorMin(*sr->content);
    Vector2 mx = ui::AnchorMax(*sr->content);
    if (vertical) {
        mn = {0.0f, 1.0f};
        mx = {1.0f, 1.0f};
    } else {
        mn = {0.0f, 0.0f};
        mx = {0.0f, 1.0f};
    }
    ui::SetAnchors(*sr->content, mn, mx);
    Vector2 sd = ui::SizeDelta(*sr->content);
    (axis == 1 ? sd.x : sd.y) = 0.0f;
    ui::SetSizeDelta(*sr->content, sd);
    ui::SetSizeAlongAxis(*sr->content, axis, layout_.ContentSize());
}

// Prefers a pooled view made from the same template and creates one only when none is left. A
// reused view comes back inactive and still carries its former indices; `UpdateViews` sets both
// after the delegate returns it.
ListCellView* ListScroller::GetCellView(const ListCellTemplate& t) {
    for (Pool& p : pools_) {
        if (p.identifier != t.identifier) continue;
        // Views destroyed by someone else read as null and are skipped.
        while (!p.views.empty()) {
            ListCellView* v = p.views.back().Get();
            p.views.pop_back();
            if (v) return v;
        }
    }
    ScrollRect* sr = GetScrollRect();
    RectTransform* parent = sr && sr->content ? sr->content.Get() : GetRectTransform();
    if (!parent || !t.create) return nullptr;
    ListCellView* v = t.create(*parent);
    if (!v) return nullptr;
    v->cellIdentifier = t.identifier;
    ++created_;
    return v;
}

// Does not touch `active_`; the callers drop the view from that list themselves, otherwise it
// would be both pooled and shown.
void ListScroller::Recycle(ListCellView* v) {
    v->active = false;
    ui::SetActive(v->Owner(), false);
    for (Pool& p : pools_) {
        if (p.identifier == v->cellIdentifier) {
            p.views.emplace_back(v);
            return;
        }
    }
    pools_.push_back({v->cellIdentifier, {Ref<ListCellView>(v)}});
}

void ListScroller::PlaceView(ListCellView& v, int index) {
    RectTransform* rt = v.GetRectTransform();
    if (!rt) return;
    const int axis = vertical ? 1 : 0;
    ui::SetInsetAndSize(*rt, axis, layout_.CellStart(index), layout_.CellSize(index));
    ui::StretchAlongAxis(*rt, 1 - axis);
}

void ListScroller::UpdateViews(bool force) {
    int first = 0;
    int last = -1;
    layout_.VisibleRange(scrollPosition_, ViewportSize(), first, last);
    // Most frames stay within the same range and end here. `force` is for reloads, where the range
    // may match although the rows behind it have changed.
    if (!force && first == first_ && last == last_) return;
    first_ = first;
    last_ = last;
    std::vector<Ref<ListCellView>> keep;
    for (const Ref<ListCellView>& r : active_) {
        ListCellView* v = r.Get();
        if (!v) continue;
        // Going from rows 3 to 7 to rows 4 to 8 keeps 4 to 7 and pools the view of row 3. This
        // happens before new views are requested, so row 8 can reuse it at once.
        if (v->dataIndex >= first && v->dataIndex <= last) keep.push_back(r);
        else Recycle(v);
    }
    active_.swap(keep);
    if (!Delegate) return;
    for (int i = first; i <= last; ++i) {
        if (GetCellViewAtDataIndex(i)) continue;
        ListCellView* v = Delegate->GetCellView(*this, i, i);
        // A null view leaves the row empty. The range is already stored, so the row is not asked
        // for again until the range changes or an update is forced.
        if (!v) continue;
        v->dataIndex = i;
        v->cellIndex = i;
        v->active = true;
        ui::SetActive(v->Owner(), true);
        PlaceView(*v, i);
        active_.push_back(v);
    }
    // The comparison below dereferences both refs, so views that were destroyed meanwhile have to
    // be removed first.
    std::erase_if(active_, [](const Ref<ListCellView>& r) { return !r; });
    std::sort(active_.begin(), active_.end(),
              [](const Ref<ListCellView>& a, const Ref<ListCellView>& b) { return a->dataIndex < b->dataIndex; });
}

std::vector<ListCellView*> ListScroller::ActiveCellViews() const {
    std::vector<ListCellView*> out;
    out.reserve(active_.size());
    for (const Ref<ListCellView>& r : active_) {
        if (ListCellView* v = r.Get()) out.push_back(v);
    }
    return out;
}

ListCellView* ListScroller::GetCellViewAtDataIndex(int dataIndex) const {
    for (const Ref<ListCellView>& r : active_) {
        if (ListCellView* v = r.Get(); v && v->dataIndex == dataIndex) return v;
    }
    return nullptr;
}

void ListScroller::ReloadData(float factor) {
    // Stops a running tween without calling its completion function.
    tweening_ = false;
    ClearActive();
    Resize();
    // The factor is relative to the new scroll range, so `Resize` must come first: 0 is the start,
    // 1 the end, and 0.5 with a range of 800 gives 400.
    scrollPosition_ = std::clamp(factor, 0.0f, 1.0f) * ScrollSize();
    if (ScrollRect* sr = GetScrollRect()) sr->StopMovement();
    ApplyScroll();
    UpdateViews(true);
}

void ListScroller::RefreshActiveCellViews() {
    // A refresh may change the list it walks; work on a copy.
    for (ListCellView* v : ActiveCellViews()) v->RefreshCellView();
}

void ListScroller::ClearActive() {
    for (ListCellView* v : ActiveCellViews()) Recycle(v);
    active_.clear();
    // An empty range, last before first, makes the next update see a change as soon as any row is
    // visible.
    first_ = 0;
    last_ = -1;
}

void ListScroller::ClearAll() {
    // Moves shown views into the pools first, so the loop below destroys them together with the
    // spare ones.
    ClearActive();
    for (Pool& p : pools_) {
        for (const Ref<ListCellView>& r : p.views) {
            if (ListCellView* v = r.Get()) ui::Destroy(v->Owner());
        }
    }
    pools_.clear();
    created_ = 0;
}

void ListScroller::SetScrollPosition(float position) {
    scrollPosition_ = std::clamp(position, 0.0f, ScrollSize());
    ApplyScroll();
    UpdateViews(false);
    scrollerScrolled.Invoke(*this, scrollPosition_);
}

float ListScroller::GetScrollPositionForDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const {
    return layout_.JumpPosition(dataIndex, ViewportSize(), scrollerOffset, cellOffset, useSpacing);
}

void ListScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, TweenType tweenType,
                                   float tweenTime, std::function<void()> jumpComplete, LoopJumpDirection, bool forceCalculateRange) {
    if (forceCalculateRange) Resize();
    const float target = layout_.Count() > 0 ? GetScrollPositionForDataIndex(dataIndex, scrollerOffset, cellOffset, useSpacing) : 0.0f;
    if (ScrollRect* sr = GetScrollRect()) sr->StopMovement();
    // A duration of zero or less also jumps at once, which keeps `LateUpdate` from dividing by it.
    if (tweenType == TweenType::Immediate || tweenTime <= 0.0f) {
        tweening_ = false;
        SetScrollPosition(target);
        if (jumpComplete) jumpComplete();
        return;
    }
    // Only records the tween; `LateUpdate` moves it. A tween still running is replaced, starting
    // from the current position, and its completion function is overwritten uncalled.
    tweening_ = true;
    tweenFrom_ = scrollPosition_;
    tweenTo_ = target;
    tweenTime_ = tweenTime;
    tweenElapsed_ = 0.0f;
    tweenType_ = tweenType;
    tweenComplete_ = std::move(jumpComplete);
}

void ListScroller::LateUpdate() {
    if (tweening_) {
        tweenElapsed_ += ui::UnscaledDeltaTime();
        const float t = std::min(1.0f, tweenElapsed_ / tweenTime_);
        // Repeated on each tween step so that leftover coasting does not work against the tween.
        if (ScrollRect* sr = GetScrollRect()) sr->StopMovement();
        SetScrollPosition(tweenFrom_ + (tweenTo_ - tweenFrom_) * Ease(tweenType_, t));
        if (t >= 1.0f) {
            tweening_ = false;
            // The tween is marked finished and its function moved out before the call, because
            // that function may start another jump. Clearing these fields afterwards would cancel
            // the new tween.
            std::function<void()> done = std::move(tweenComplete_);
            tweenComplete_ = nullptr;
            if (done) done();
        }
        return;
    }
    // Follow the scroll view: drags and coasting move the content, the views follow.
    const float pos = ReadScrollPosition();
    if (std::fabs(pos - scrollPosition_) > 1e-4f) {
        // Stored unclamped, unlike in `SetScrollPosition`, so content pulled past an end gives a
        // position below 0 or beyond the scroll range.
        scrollPosition_ = pos;
        UpdateViews(false);
        scrollerScrolled.Invoke(*this, scrollPosition_);
    } else {
        // The viewport can change size without any scrolling, so the range is checked here too,
        // but no scroll event is raised.
        UpdateViews(false);
    }
}

}  // namespace engine
