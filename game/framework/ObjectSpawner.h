#pragma once

#include <memory>

#include "engine/core/Prefab.h"
#include "game/framework/zentu/ObjectPool.h"
#include "game/framework/zentu/UIComponentBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace zentu {

/// An object a spawner hands out; subclasses react to being spawned.
class SpawnObject : public UIComponentBase {
public:
    /// Called each time the spawner hands it out.
    virtual void Spawned() {}
    /// Goes back to its pool.
    void Die();
    /// Alpha 0, then a fade to 1 over `duration`.
    void FadeIn(float duration);
    /// A fade to 0 over `duration`, then back to its pool.
    void FadeOut(float duration);
    /// The parent's rect.
    engine::RectTransform* ParentRectT() const;
};

/// Hands out a `SpawnObject` every `spawnRate` seconds from a canvas-group pool under itself.
class ObjectSpawner : public UIComponentBase {
public:
    engine::Prefab spawnObjectTemplate;
    float spawnRate = 1.0f;
    std::unique_ptr<ObjectPool> spawnObjectPool;
    float timer = 0.0f;

    /// Takes one from the pool and tells it.
    virtual void SpawnObject();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace zentu
