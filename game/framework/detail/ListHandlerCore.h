#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/zentu/ObjectPool.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace list_detail {

/// What the two recycling list handlers share: one placeholder rect per data object in the scroll
/// view's content, and pooled rows only in the placeholders that overlap the viewport.
class ListHandlerCore {
public:
    /// Unused record kept for the handlers' callers.
    struct Animation {
        engine::RectTransform* target = nullptr;
        int index = 0;
        float timer = 0.0f;
        float from = 0.0f;
        float to = 0.0f;
    };

    ListHandlerCore(engine::Prefab rowTemplate, engine::RectTransform* listContainer,
                    engine::ScrollRect* listScrollRect);
    virtual ~ListHandlerCore();
    ListHandlerCore(const ListHandlerCore&) = delete;
    ListHandlerCore& operator=(const ListHandlerCore&) = delete;

    engine::Ref<engine::RectTransform> listContainer;
    engine::Ref<engine::ScrollRect> listScrollRect;
    std::unique_ptr<zentu::ObjectPool> listItemPool;
    std::vector<engine::RectTransform*> listItemPlaceholders;
    int topItemIndex = 0;
    int bottomItemIndex = 0;

    /// Whether the placeholder overlaps the viewport.
    bool IsVisible(int index) const;
    /// Row objects made so far (in the placeholders and in the pool).
    std::size_t RowObjectCount() const { return listItemPool ? listItemPool->Count() : 0; }

protected:
    /// Rows are shown for indices 0 .. ItemCount() - 1.
    virtual int ItemCount() const = 0;
    /// Puts a row into the placeholder; `onTop` when the fill walks upwards.
    virtual void AddRow(int index, bool onTop) = 0;
    /// Called after a row went back to the pool.
    virtual void RowRemoved(engine::GameObject& row) = 0;

    /// Listens to the scroll view's moves (each one updates the list without reset).
    void ListenToScrolling();
    /// A new placeholder at the end, sized like a row.
    engine::RectTransform* CreatePlaceholder();
    void RebuildLayout();
    /// Every row back to the pool.
    void ReturnAllRows();
    void UpdateList(bool reset);
    bool HasRow(int index) const;
    /// The placeholder's single row object, or null.
    engine::GameObject* RowIn(int index) const;
    /// Takes a row from the pool into the placeholder; `created` when the pool made it now, or when
    /// it has never been set up by this handler.
    engine::GameObject* TakeRow(int index, bool& created);
    /// Size of a row of the template.
    engine::Vector2 templateSize;
    float ViewportHeight() const;

private:
    int Fill(int start, int step);
    void Recycle();
    void GiveBack(int index);

    int scrollListener_ = 0;
    std::vector<std::uint64_t> seenRows_;
};

}  // namespace list_detail
