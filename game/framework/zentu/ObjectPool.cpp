#include "game/framework/zentu/ObjectPool.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace zentu {

ObjectPool::ObjectPool(engine::Prefab objectTemplate, int initialSize, engine::Transform* parent,
                       PoolBehaviour poolBehaviour)
    : PoolCore(std::move(objectTemplate), parent), poolBehaviour_(poolBehaviour) {
    for (int i = 0; i < initialSize; ++i) Create();
}

ObjectPool::~ObjectPool() {
    // Instances outlive the pool; their markers must not point at it afterwards.
    for (engine::GameObject* go : Instances())
        if (auto* po = go->GetComponent<PoolObject>(); po && po->pool == this) po->pool = nullptr;
}

engine::Transform* ObjectPool::CreatePoolContainer(engine::Transform* containerParent,
                                                   const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, containerParent);
    go->SetActive(false);
    return go->transform();
}

PoolObject* ObjectPool::Create() {
    engine::GameObject* go = CreateInstance();
    if (!go) return nullptr;
    auto* po = go->AddComponent<PoolObject>();
    po->pool = this;
    if (poolBehaviour_ == PoolBehaviour::CanvasGroup) {
        engine::CanvasGroup* cg = go->GetComponent<engine::CanvasGroup>();
        po->canvasGroup = cg ? cg : go->AddComponent<engine::CanvasGroup>();
    }
    ReturnObjectToPool(po);
    return po;
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* parent, bool& created) {
    created = false;
    engine::GameObject* go = FirstFree([](engine::GameObject& g) {
        auto* po = g.GetComponent<PoolObject>();
        return po && po->isInPool;
    });
    PoolObject* po = go ? go->GetComponent<PoolObject>() : nullptr;
    if (!po) {
        po = Create();
        if (!po) return nullptr;
        created = true;
        go = po->gameObject();
    }
    if (poolBehaviour_ == PoolBehaviour::Deactivate) {
        go->SetActive(true);
    } else if (engine::CanvasGroup* cg = po->canvasGroup.Get()) {
        cg->SetAlpha(1.0f);
        cg->interactable = true;
        cg->blocksRaycasts = true;
    }
    po->isInPool = false;
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

void ObjectPool::ReturnObjectToPool(PoolObject* poolObject) {
    if (!engine::IsAlive(poolObject)) return;
    engine::GameObject* go = poolObject->gameObject();
    go->transform()->SetParent(parent(), false);
    if (poolBehaviour_ == PoolBehaviour::Deactivate) {
        go->SetActive(false);
    } else if (engine::CanvasGroup* cg = poolObject->canvasGroup.Get()) {
        cg->SetAlpha(0.0f);
        cg->interactable = false;
        cg->blocksRaycasts = false;
    }
    poolObject->isInPool = true;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) return;
    auto* po = obj->GetComponent<PoolObject>();
    if (!po || !po->pool) {
        engine::Log::Warning("[ObjectPool] Object " + obj->name() + " does not belong to any pool");
        return;
    }
    po->pool->ReturnObjectToPool(po);
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (engine::GameObject* go : Instances())
        if (auto* po = go->GetComponent<PoolObject>()) ReturnObjectToPool(po);
}

void ObjectPool::DestroyAllObjects() {
    for (engine::GameObject* go : Instances())
        if (auto* po = go->GetComponent<PoolObject>()) {
            po->pool = nullptr;
            engine::Destroy(po);
        }
    ClearInstances();
}

}  // namespace zentu
