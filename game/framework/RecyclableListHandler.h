#pragma once

#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/framework/zentu/ClickableListItem.h"
#include "game/framework/detail/ListHandlerCore.h"

namespace zentu {

/// A row of a `RecyclableListHandler<T>`; subclasses fill it from a data object.
template <class T>
class RecyclableListItem : public ClickableListItem {
public:
    /// Once per row object, when it is first used.
    virtual void Initialize(const T& dataObject) { (void)dataObject; }
    /// Each time the row shows a data object.
    virtual void Setup(const T& dataObject) { (void)dataObject; }
    /// When the row leaves its placeholder.
    virtual void Removed() {}
};

/// Shows a long list of data objects in a vertical scroll view with row objects only for the rows in
/// view. The template's object carries a `RecyclableListItem<T>`; `listContainer` is the scroll view's
/// content, expected to carry a vertical layout.
template <class T>
class RecyclableListHandler : public list_detail::ListHandlerCore {
public:
    RecyclableListHandler(std::vector<T> data, engine::Prefab rowTemplate, engine::RectTransform* container,
                          engine::ScrollRect* scroll)
        : ListHandlerCore(std::move(rowTemplate), container, scroll), dataObjects(std::move(data)) {}
    ~RecyclableListHandler() override {
        // Rows stay in the scene; their click relay must not call into a freed handler.
        for (engine::GameObject* go : listItemPool->Instances())
            if (auto* item = go->GetComponent<RecyclableListItem<T>>()) item->OnListItemClicked = nullptr;
    }

    std::vector<T> dataObjects;
    /// Raised once per new row object, before its `Initialize`.
    std::function<void(RecyclableListItem<T>&)> OnListItemCreated;
    /// When set, rows report clicks with their data object.
    std::function<void(const T&)> OnListItemClicked;

    /// Listens to scrolling, makes the placeholders, lays the content out and shows the top.
    void Setup() {
        ListenToScrolling();
        SyncPlaceholders();
        RebuildLayout();
        Reset();
    }
    /// Back to the top with every row given back, then the visible rows again.
    void Reset() {
        listContainer->SetAnchoredPosition({0.0f, 0.0f});
        ReturnAllRows();
        RebuildLayout();
        UpdateList(true);
    }
    /// Shows the data again in the rows that exist.
    void Refresh() {
        for (int i = topItemIndex; i <= bottomItemIndex; ++i)
            if (auto* item = ItemAt(i)) item->Setup(dataObjects[static_cast<std::size_t>(i)]);
    }
    void UpdateDataObjects(std::vector<T> data) {
        dataObjects = std::move(data);
        SyncPlaceholders();
        Reset();
    }

protected:
    int ItemCount() const override { return static_cast<int>(dataObjects.size()); }

    void AddRow(int index, bool) override {
        bool created = false;
        engine::GameObject* row = TakeRow(index, created);
        auto* item = row ? row->GetComponent<RecyclableListItem<T>>() : nullptr;
        if (!item) return;
        const T& data = dataObjects[static_cast<std::size_t>(index)];
        item->Index = index;
        if (OnListItemClicked) {
            item->Data = data;
            item->OnListItemClicked = [this](int, const std::any& d) {
                if (OnListItemClicked) OnListItemClicked(std::any_cast<const T&>(d));
            };
        }
        if (created) {
            if (OnListItemCreated) OnListItemCreated(*item);
            item->Initialize(data);
        }
        item->Setup(data);
    }

    void RowRemoved(engine::GameObject& row) override {
        if (auto* item = row.GetComponent<RecyclableListItem<T>>()) item->Removed();
    }

private:
    RecyclableListItem<T>* ItemAt(int index) const {
        engine::GameObject* row = RowIn(index);
        return row ? row->GetComponent<RecyclableListItem<T>>() : nullptr;
    }

    void SyncPlaceholders() {
        const std::size_t n = dataObjects.size();
        for (std::size_t i = 0; i < std::min(n, listItemPlaceholders.size()); ++i)
            listItemPlaceholders[i]->gameObject()->SetActive(true);
        while (listItemPlaceholders.size() < n) CreatePlaceholder();
        for (std::size_t i = n; i < listItemPlaceholders.size(); ++i)
            listItemPlaceholders[i]->gameObject()->SetActive(false);
    }
};

}  // namespace zentu
