/*
 * Shows a list in which each data item has a placeholder in the scrolled container, while row
 * objects are lent to placeholders as needed. Setup creates the placeholders and Reset fills the
 * view; AddRow sizes a placeholder and binds a row to its data. A row's Expand or Collapse goes to
 * the handler, which tweens the placeholder's height and the container's position together while
 * scrolling is frozen. Until EndAnimation runs, animating_ turns away further requests and
 * FollowUp refreshes layout and rows each frame.
 */
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/zentu/UIAnimation.h"
#include "game/framework/detail/ListHandlerCore.h"
#include "game/framework/RoutineStarter.h"

namespace zentu {

template <class T>
class ExpandableListHandler;

/// A row of an `ExpandableListHandler<T>`, which it can ask to open taller or close again.
template <class T>
class ExpandableListItem : public engine::Behaviour {
public:
    int Index = 0;
    /// The handler that shows it; null once that handler is gone.
    ExpandableListHandler<T>* expandableListHandler = nullptr;
    bool IsExpanded = false;
    engine::RectTransform* RectT() const { return dynamic_cast<engine::RectTransform*>(transform()); }

    // Called once per row object, with the first item it shows; a reused row gets only Setup, so
    // whatever depends on the item belongs there.
    virtual void Initialize(const T& dataObject) { (void)dataObject; }
    virtual void Setup(const T& dataObject, bool isExpanded) {
        (void)dataObject;
        (void)isExpanded;
    }
    /// After its close animation ended.
    virtual void Collapsed() {}
    virtual void Removed() {}

protected:
    /// Opens this row `extraHeight` taller than a plain row.
    void Expand(float extraHeight) {
        if (expandableListHandler) expandableListHandler->ExpandListItem(Index, extraHeight);
    }
    void Collapse() {
        if (expandableListHandler) expandableListHandler->CollapseListItem(Index, false);
    }
};

/// A recycling list whose rows can open to a taller height with an animation, one at a time; the list
/// scrolls so the changing row sits in the middle of the view.
template <class T>
class ExpandableListHandler : public list_detail::ListHandlerCore {
public:
    ExpandableListHandler(std::vector<T> data, engine::Prefab rowTemplate, engine::RectTransform* container,
                          engine::ScrollRect* scroll, float animDuration)
        : ListHandlerCore(std::move(rowTemplate), container, scroll),
          dataObjects(std::move(data)),
          expandAnimDuration(animDuration) {}
    ~ExpandableListHandler() override {
        *alive_ = false;
        // Rows may outlive the handler; Expand and Collapse test this pointer before they use it.
        for (engine::GameObject* go : listItemPool->Instances())
            if (auto* item = go->GetComponent<ExpandableListItem<T>>()) item->expandableListHandler = nullptr;
    }

    std::vector<T> dataObjects;
    float expandAnimDuration = 0.0f;
    int expandedItemIndex = -1;
    // The open row's whole height, not just the extra part; it has a meaning only while
    // expandedItemIndex is not -1.
    float expandedHeight = 0.0f;
    /// Raised once per new row object, before its `Initialize`.
    std::function<void(ExpandableListItem<T>&)> OnItemCreated;

    bool IsExpandingOrCollapsing() const { return animating_; }

    void Setup() {
        ListenToScrolling();
        while (listItemPlaceholders.size() < dataObjects.size()) CreatePlaceholder();
        RebuildLayout();
        Reset();
    }
    void Reset() {
        listContainer->SetAnchoredPosition({0.0f, 0.0f});
        ReturnAllRows();
        RebuildLayout();
        // Cleared before UpdateList, because AddRow takes a row's height and IsExpanded from it.
        expandedItemIndex = -1;
        UpdateList(true);
    }
    void Refresh() {
        for (int i = topItemIndex; i <= bottomItemIndex; ++i)
            if (auto* item = ItemAt(i)) {
                item->IsExpanded = i == expandedItemIndex;
                item->Setup(dataObjects[static_cast<std::size_t>(i)], item->IsExpanded);
            }
    }

    void ExpandListItem(int index, float extraHeight) {
        if (animating_ || !ValidIndex(index)) return;
        // Must come before animating_ is set, or CollapseListItem would return at once. Passing
        // true leaves the scrolling, expandedItemIndex and the end of the animation to this
        // method.
        if (expandedItemIndex != -1 && expandedItemIndex != index) CollapseListItem(expandedItemIndex, true);
        animating_ = true;
        const float target = templateSize.y + extraHeight;
        engine::RectTransform* p = Placeholder(index);
        // Runs while expandedItemIndex and expandedHeight still describe the old row, whose
        // closing it has to allow for.
        ScrollToMiddle(*p, target, index);
        expandedItemIndex = index;
        expandedHeight = target;
        UIAnimation* a = HeightTween(*p, target);
        FreezeScrolling();
        a->OnAnimationFinished.AddListener([this, alive = alive_](engine::GameObject*) {
            if (*alive) EndAnimation();
        });
        a->Play();
        StartFollowUp();
        if (auto* item = ItemAt(index)) item->IsExpanded = true;
    }

    void CollapseListItem(int index, bool isExpandingNewItem) {
        // With no row open, an index of -1 equals expandedItemIndex, so the range test is still
        // needed.
        if (animating_ || index != expandedItemIndex || !ValidIndex(index)) return;
        animating_ = true;
        engine::RectTransform* p = Placeholder(index);
        UIAnimation* a = HeightTween(*p, templateSize.y);
        a->OnAnimationFinished.AddListener([this, alive = alive_, index](engine::GameObject*) {
            if (!*alive) return;
            // Looked up only when the animation ends: the placeholder may have no row by then, and
            // Collapsed is not called.
            if (auto* item = ItemAt(index)) item->Collapsed();
        });
        if (!isExpandingNewItem) {
            ScrollToMiddle(*p, templateSize.y, index);
            expandedItemIndex = -1;
            FreezeScrolling();
            a->OnAnimationFinished.AddListener([this, alive = alive_](engine::GameObject*) {
                if (*alive) EndAnimation();
            });
            StartFollowUp();
        }
        a->Play();
        if (auto* item = ItemAt(index)) item->IsExpanded = false;
    }

protected:
    // Counts placeholders, while AddRow indexes dataObjects without a check, so dataObjects must
    // not become shorter than the placeholder list.
    int ItemCount() const override { return static_cast<int>(listItemPlaceholders.size()); }

    void AddRow(int index, bool onTop) override {
        bool created = false;
        engine::GameObject* row = TakeRow(index, created);
        auto* item = row ? row->GetComponent<ExpandableListItem<T>>() : nullptr;
        if (!item) return;
        SizePlaceholder(index, onTop);
        if (auto* rt = item->RectT()) {
            // Stretched over the placeholder without margins, so the row follows the height tween,
            // which acts on the placeholder.
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetOffsetMin({0, 0});
            rt->SetOffsetMax({0, 0});
        }
        item->Index = index;
        item->expandableListHandler = this;
        const T& data = dataObjects[static_cast<std::size_t>(index)];
        if (created) {
            if (OnItemCreated) OnItemCreated(*item);
            item->Initialize(data);
        }
        item->IsExpanded = index == expandedItemIndex;
        item->Setup(data, item->IsExpanded);
    }

    void RowRemoved(engine::GameObject& row) override {
        if (auto* item = row.GetComponent<ExpandableListItem<T>>()) item->Removed();
    }

private:
    bool ValidIndex(int index) const {
        return index >= 0 && index < static_cast<int>(listItemPlaceholders.size());
    }
    engine::RectTransform* Placeholder(int index) const {
        return listItemPlaceholders[static_cast<std::size_t>(index)];
    }
    ExpandableListItem<T>* ItemAt(int index) const {
        engine::GameObject* row = RowIn(index);
        return row ? row->GetComponent<ExpandableListItem<T>>() : nullptr;
    }

    void SizePlaceholder(int index, bool onTop) {
        engine::RectTransform* p = Placeholder(index);
        const float height = index == expandedItemIndex ? expandedHeight : templateSize.y;
        if (onTop) {
            // Rows added above the view push the content down by the change, so nothing in view jumps.
            engine::Vector2 c = listContainer->anchoredPosition();
            // Needs the old height, so it comes before SetSizeDelta: a placeholder growing from
            // 100 to 300 moves the content by 200, one of unchanged height by 0.
            c.y += height - p->rect().height;
            listContainer->SetAnchoredPosition(c);
        }
        p->SetSizeDelta({p->sizeDelta().x, height});
        RebuildLayout();
    }

    UIAnimation* HeightTween(engine::RectTransform& p, float height) {
        UIAnimation* a = UIAnimation::Height(&p, height, expandAnimDuration);
        a->style = UIAnimation::Style::EaseOut;
        a->startOnFirstFrame = true;
        a->OnAnimationFinished.RemoveAllListeners();
        return a;
    }

    void FreezeScrolling() {
        if (!listScrollRect) return;
        listScrollRect->StopMovement();
        listScrollRect->SetEnabled(false);
    }

    void EndAnimation() {
        if (listScrollRect) listScrollRect->SetEnabled(true);
        animating_ = false;
    }

    // Takes p's anchored y as the row's centre, negative going down. With a view of 600 scrolled
    // to 200, and a row whose top is at 500 opening to 300, d is 650 and e is 650 - 500 = 150. The
    // container ends at 350, where the view's middle is 650.
    void ScrollToMiddle(engine::RectTransform& p, float newHeight, int index) {
        const float a = listContainer->anchoredPosition().y;
        const float v = ViewportHeight();
        float d = newHeight / 2 - (p.anchoredPosition().y + p.rect().height / 2);
        // An open row above is about to shrink, which moves this one up by that row's extra
        // height.
        if (expandedItemIndex != -1 && expandedItemIndex < index) d -= expandedHeight - templateSize.y;
        float e = d - (a + v / 2);
        // True only when newHeight exceeds the view; the row's top is then aligned instead of its
        // middle. With a view of 600 scrolled to 900, a top at 1000 and newHeight 800, e drops
        // from 200 to 100 and the scroll ends at 1000.
        if (d - newHeight / 2 - e < a) e -= a - (d - newHeight / 2 - e);
        if (e > 0) {
            const float contentHeight = listContainer->rect().height;
            const float full =
                expandedItemIndex == -1 ? contentHeight + newHeight - templateSize.y : contentHeight;
            e = std::min(e, full - a - v);
        }
        // Stops at the top of the list. It has to follow the limit above, which turns e negative
        // when the content is shorter than the view.
        if (e < 0 && std::fabs(e) > a) e = -a;
        UIAnimation* s = UIAnimation::PositionY(listContainer.Get(), a + e, expandAnimDuration);
        s->style = UIAnimation::Style::EaseOut;
        s->startOnFirstFrame = true;
        s->Play();
    }

    void StartFollowUp() { RoutineStarter::Start(FollowUp(this, alive_)); }

    static engine::Routine FollowUp(ExpandableListHandler* self, std::shared_ptr<bool> alive) {
        // The flag is tested before self is touched, and again after the wait, because the handler
        // can be destroyed while the routine is suspended.
        while (*alive && self->animating_) {
            self->RebuildLayout();
            co_await engine::EndOfFrame{};
            if (!*alive) co_return;
            self->UpdateList(false);
        }
    }

    bool animating_ = false;
    // Listeners and the routine hold their own copies of this pointer, so the flag stays readable
    // after the destructor has set it to false.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zentu
