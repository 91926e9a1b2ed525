#include "game/framework/glyphor/ObjectPool.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Glyphor {

ObjectPool::ObjectPool(engine::Prefab objectTemplate, int initialSize, engine::Transform* parent)
    : PoolCore(std::move(objectTemplate), parent) {
    for (int i = 0; i < initialSize; ++i)
        if (engine::GameObject* go = CreateInstance()) go->SetActive(false);
}

engine::Transform* ObjectPool::CreatePoolContainer(engine::Transform* containerParent,
                                                   const std::string& poolContainerName) {
    engine::GameObject* go = engine::GameObject::Create(poolContainerName);
    go->transform()->SetParent(containerParent, true);
    return go->transform();
}

engine::GameObject* ObjectPool::GetObject() {
    engine::GameObject* go = FirstFree([](engine::GameObject& g) { return !g.activeSelf(); });
    if (!go) go = CreateInstance();
    if (go) go->SetActive(true);
    return go;
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* parent) {
    engine::GameObject* go = GetObject();
    if (go) go->transform()->SetParent(parent, false);
    return go;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) {
        engine::Log::Error("[ObjectPool] ReturnObjectToPool called without an object");
        return;
    }
    obj->SetActive(false);
    obj->transform()->SetParent(parent(), false);
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (engine::GameObject* go : Instances()) ReturnObjectToPool(go);
}

void ObjectPool::DestroyAllObjects() {
    for (engine::GameObject* go : Instances()) engine::Destroy(go);
    ClearInstances();
}

}  // namespace Glyphor
