/*
 * Shows a long scrolling list with few row objects by moving pooled rows between placeholders as
 * they enter and leave the viewport. On a scroll, UpdateList first has Recycle give back the rows
 * that went out of view, then has Fill extend the range upwards and downwards. The range from
 * topItemIndex to bottomItemIndex is the state carried from one update to the next. A derived
 * class supplies the item count and the row setup. Each item needs a placeholder with its layout
 * done before an update, since visibility is read from its rect.
 */
#include "game/framework/detail/ListHandlerCore.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"

namespace list_detail {

ListHandlerCore::ListHandlerCore(engine::Prefab rowTemplate, engine::RectTransform* container,
                                 engine::ScrollRect* scroll)
    : listContainer(container), listScrollRect(scroll) {
    engine::Transform* poolContainer = zentu::ObjectPool::CreatePoolContainer(container, "pool_container");
    listItemPool = std::make_unique<zentu::ObjectPool>(std::move(rowTemplate), 0, poolContainer,
                                                       zentu::PoolBehaviour::Deactivate);
    // The template's size comes from one row, which then waits in the pool for its first use.
    bool created = false;
    // This row never passes through TakeRow, so its id is not in seenRows_ and its first real use
    // still reports created as true.
    if (engine::GameObject* probe = listItemPool->GetObject(created)) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(probe->transform()))
            templateSize = rt->rect().size();
        zentu::ObjectPool::ReturnObjectToPool(probe);
    }
}

ListHandlerCore::~ListHandlerCore() {
    // The scroll view may outlive the handler; its listener must not call into a freed one.
    if (engine::ScrollRect* scroll = listScrollRect.Get(); scroll && scrollListener_ != 0)
        scroll->onValueChanged.RemoveListener(scrollListener_);
}

void ListHandlerCore::ListenToScrolling() {
    // An id of 0 means not listening, so a second call adds no second listener.
    if (!listScrollRect || scrollListener_ != 0) return;
    scrollListener_ =
        listScrollRect->onValueChanged.AddListener([this](engine::Vector2) { UpdateList(false); });
}

float ListHandlerCore::ViewportHeight() const {
    engine::RectTransform* view = listScrollRect ? listScrollRect->ViewRect() : nullptr;
    return view ? view->rect().height : 0.0f;
}

// Compares distances below the content's top, taking y as the placeholder's centre. With y = -250
// and height 100 it spans 200 to 300; in a viewport 400 high it shows while the scroll offset is
// below 300 and above -200. Touching an edge does not count.
bool ListHandlerCore::IsVisible(int index) const {
    if (index < 0 || index >= static_cast<int>(listItemPlaceholders.size())) return false;
    const engine::RectTransform* p = listItemPlaceholders[static_cast<std::size_t>(index)];
    const float y = p->anchoredPosition().y;
    const float h = p->rect().height;
    const float c = listContainer->anchoredPosition().y;
    const float v = ViewportHeight();
    return c < h / 2 - y && -y - h / 2 < c + v;
}

// A placeholder's position in the vector is its item index, so they must be created in item order.
engine::RectTransform* ListHandlerCore::CreatePlaceholder() {
    engine::GameObject* go = engine::GameObject::Create("list_item");
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(listContainer.Get(), false);
    rt->SetSizeDelta(templateSize);
    listItemPlaceholders.push_back(rt);
    return rt;
}

// Forces the layout at once, so that IsVisible can read the placeholders' positions straight
// afterwards.
void ListHandlerCore::RebuildLayout() {
    if (listContainer) engine::LayoutRebuilder::RebuildImmediate(*listContainer);
}

engine::GameObject* ListHandlerCore::RowIn(int index) const {
    if (index < 0 || index >= static_cast<int>(listItemPlaceholders.size())) return nullptr;
    const engine::RectTransform* p = listItemPlaceholders[static_cast<std::size_t>(index)];
    return p->childCount() == 1 ? p->GetChild(0)->gameObject() : nullptr;
}

bool ListHandlerCore::HasRow(int index) const {
    if (index < 0 || index >= static_cast<int>(listItemPlaceholders.size())) return false;
    return listItemPlaceholders[static_cast<std::size_t>(index)]->childCount() > 0;
}

// The index must be valid, as it is not checked here. The seen ids turn created to true for a row
// the pool already had but this handler has never set up.
engine::GameObject* ListHandlerCore::TakeRow(int index, bool& created) {
    engine::GameObject* row =
        listItemPool->GetObject(listItemPlaceholders[static_cast<std::size_t>(index)], created);
    if (!row) return nullptr;
    const std::uint64_t id = row->GetInstanceID();
    if (std::find(seenRows_.begin(), seenRows_.end(), id) == seenRows_.end()) {
        seenRows_.push_back(id);
        created = true;
    }
    return row;
}

void ListHandlerCore::GiveBack(int index) {
    engine::GameObject* row = RowIn(index);
    // An empty placeholder stops here, so ReturnAllRows can visit each index and RowRemoved still
    // fires only for real rows.
    if (!row) return;
    zentu::ObjectPool::ReturnObjectToPool(row);
    RowRemoved(*row);
}

// Leaves the top and bottom indices as they were; UpdateList(true) sets both anew.
void ListHandlerCore::ReturnAllRows() {
    for (int i = 0; i < static_cast<int>(listItemPlaceholders.size()); ++i) GiveBack(i);
}

// Walks from start until the first hidden item and returns the last visible index, or start itself
// if that is hidden. With 5 to 8 visible, start 5 and step 1 give 8. Placeholders that already
// hold a row are passed over, so none gets two.
int ListHandlerCore::Fill(int start, int step) {
    const int count = ItemCount();
    int last = start;
    for (int i = start; i >= 0 && i < count && IsVisible(i); i += step) {
        if (!HasRow(i)) AddRow(i, step < 0);
        last = i;
    }
    return last;
}

void ListHandlerCore::Recycle() {
    // Trims hidden rows from the top, then from the bottom. If 3 to 8 were shown and 5 to 10 are
    // visible now, 3 and 4 go back, the range becomes 5 to 8, and Fill later adds 9 and 10.
    for (int i = topItemIndex; i <= bottomItemIndex; ++i) {
        if (IsVisible(i)) break;
        if (HasRow(i)) {
            GiveBack(i);
            ++topItemIndex;
        }
    }
    for (int i = bottomItemIndex; i >= topItemIndex; --i) {
        if (IsVisible(i)) break;
        if (HasRow(i)) {
            GiveBack(i);
            --bottomItemIndex;
        }
    }
    if (bottomItemIndex >= topItemIndex) return;
    // Nothing left in range after a long jump: find the first visible placeholder from the last one known.
    const int count = ItemCount();
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (count == 0) return;
    // When the first loop frees everything, the top index ends one past the bottom one, which may
    // be past the last item; the bottom index then serves as the start.
    int start = topItemIndex >= 0 && topItemIndex < count ? topItemIndex : bottomItemIndex;
    start = std::clamp(start, 0, count - 1);
    const float placeholderY = -listItemPlaceholders[static_cast<std::size_t>(start)]->anchoredPosition().y;
    // An offset of 2000 with the placeholder at 950 means the view lies further down, so the
    // search goes up in index.
    const int step = listContainer->anchoredPosition().y > placeholderY ? 1 : -1;
    int found = start;
    for (int i = start; i >= 0 && i < count; i += step) {
        found = i;
        if (IsVisible(i)) break;
    }
    // A range of one index, from which the two fills in UpdateList grow again.
    topItemIndex = bottomItemIndex = found;
}

void ListHandlerCore::UpdateList(bool reset) {
    if (reset) {
        topItemIndex = 0;
    } else {
        // Recycling first puts rows back in the pool that the fills can use again.
        Recycle();
        topItemIndex = Fill(topItemIndex, -1);
    }
    bottomItemIndex = Fill(reset ? 0 : bottomItemIndex, 1);
}

}  // namespace list_detail
