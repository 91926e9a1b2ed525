/*
 * Hands out the ids that make object handles checkable and walks the ownership tree of scenes and
 * game objects. An id pairs a slot index with the slot's generation, so freeing a slot makes older
 * ids for it stale without touching their holders. Scenes own roots and parents own children;
 * detaching moves an object out of that owning list.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// The object table: generation-checked slots behind every ObjectId, and the hierarchy walks.

namespace detail {
bool IsLive(ObjectId id) {
    Engine* e = Engine::FindContext(id.context);
    return e && e->IsLive(id);
}
std::vector<GameObject*> AllRoots() {
    return Engine::Current().AllRoots();
}
}  // namespace detail

ObjectId Engine::Register(Object* object) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {contextId_, index, slots_[index].generation};
}

// Clearing registered_ first makes a repeated call return early, so the slot is freed once.
// Freeing slot 3 at generation 5 leaves it at 6: the old id fails IsLive, and the next Register
// returns index 3, generation 6.
void Engine::Unregister(Object* object) {
    if (!object->registered_) return;
    object->registered_ = false;
    const ObjectId id = object->id_;
    if (id.context != contextId_ || id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    // Wraps to 1, so counting never returns a slot to the 0 of a default ObjectId.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(id.index);
}

bool Engine::IsLive(ObjectId id) const {
    return id.context == contextId_ && id.index < slots_.size() &&
           slots_[id.index].generation == id.generation && slots_[id.index].object != nullptr;
}

std::vector<GameObject*> Engine::AllRoots() const {
    std::vector<GameObject*> out;
    for (const auto& scene : scenes_)
        for (const auto& root : scene->roots_) out.push_back(root.get());
    if (keepAlive_)
        for (const auto& root : keepAlive_->roots_) out.push_back(root.get());
    return out;
}

void Engine::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (const auto& child : go->children_) CollectSubtree(child.get(), out);
}

// The caller receives ownership, and dropping the result destroys the subtree. Null means go was
// in no owning list; both back links are cleared either way.
std::unique_ptr<GameObject> Engine::DetachFromOwner(EngineKey, GameObject* go) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go->parent_)
        list = &go->parent_->children_;
    else if (go->scene_)
        list = &go->scene_->roots_;
    std::unique_ptr<GameObject> owned;
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [go](const auto& p) { return p.get() == go; });
        if (it != list->end()) {
            owned = std::move(*it);
            list->erase(it);
        }
    }
    go->parent_ = nullptr;
    go->scene_ = nullptr;
    return owned;
}

}  // namespace engine
