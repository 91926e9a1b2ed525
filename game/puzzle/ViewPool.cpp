/*
 * Keeps every instance it creates in one list and reuses the inactive ones. GetObject activates
 * what it returns, so two calls in a row never give the same instance unless it was deactivated in
 * between. Returning an object switches it off and puts it back under the pool's parent.
 */
#include "game/puzzle/ViewPool.h"

#include "engine/core/Transform.h"

namespace Glyphor {

ViewPool::ViewPool(engine::Prefab objectTemplate_, int initialSize, engine::Transform* parent_)
    : objectTemplate(std::move(objectTemplate_)), parent(parent_) {
    for (int i = 0; i < initialSize; ++i) {
        // Create leaves the active flag alone, so instances made ahead are switched off here to
        // count as free.
        if (engine::GameObject* go = Create()) go->SetActive(false);
    }
}

engine::Transform* ViewPool::CreatePoolContainer(engine::Transform* containerParent, const std::string& poolContainerName) {
    engine::GameObject* go = engine::GameObject::Create(poolContainerName);
    go->transform()->SetParent(containerParent, true);
    return go->transform();
}

engine::GameObject* ViewPool::Create() {
    engine::GameObject* go = engine::Instantiate(objectTemplate, parent.Get());
    if (go == nullptr) return nullptr;
    instantiatedObjects.emplace_back(go);
    return go;
}

engine::GameObject* ViewPool::GetObject() {
    for (auto& ref : instantiatedObjects) {
        engine::GameObject* go = ref.Get();
        // The test uses the object's own flag, so an instance in use under a hidden parent is not
        // mistaken for a free one.
        if (go != nullptr && !go->activeSelf()) {
            go->SetActive(true);
            return go;
        }
    }
    engine::GameObject* go = Create();
    if (go != nullptr) go->SetActive(true);
    return go;
}

engine::GameObject* ViewPool::GetObject(engine::Transform* parent_) {
    engine::GameObject* go = GetObject();
    if (go != nullptr) go->transform()->SetParent(parent_, false);
    return go;
}

void ViewPool::ReturnObjectToPool(engine::GameObject* obj) {
    if (obj == nullptr) return;
    obj->SetActive(false);
    obj->transform()->SetParent(parent.Get(), false);
}

void ViewPool::ReturnAllObjectsToPool() {
    // Instances already free go through the same steps again, and destroyed ones are skipped by
    // the null check.
    for (auto& ref : instantiatedObjects) ReturnObjectToPool(ref.Get());
}

std::vector<engine::GameObject*> ViewPool::Instances() const {
    std::vector<engine::GameObject*> out;
    for (const auto& ref : instantiatedObjects)
        if (engine::GameObject* go = ref.Get()) out.push_back(go);
    return out;
}

}  // namespace Glyphor
