/*
 * Spawns pooled objects on a countdown and lets each of them return itself to its pool.
 * ObjectSpawner builds the pool in Start, and its Update takes an object out and calls Spawned on
 * it; the object later goes back through Die or at the end of FadeOut.
 */
#include "game/framework/ObjectSpawner.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/zentu/UIAnimation.h"

namespace zentu {

void SpawnObject::Die() {
    ObjectPool::ReturnObjectToPool(gameObject());
}

void SpawnObject::FadeIn(float duration) {
    CG()->SetAlpha(0.0f);
    if (UIAnimation* a = UIAnimation::Alpha(gameObject(), 0.0f, 1.0f, duration)) a->Play();
}

void SpawnObject::FadeOut(float duration) {
    UIAnimation* a = UIAnimation::Alpha(gameObject(), 1.0f, 0.0f, duration);
    if (!a) return;
    // The listener is attached before Play, so the finish cannot be missed, and it uses the object
    // passed in rather than capturing this.
    a->OnAnimationFinished.AddListener(this,
                                       [](engine::GameObject* go) { ObjectPool::ReturnObjectToPool(go); });
    a->Play();
}

engine::RectTransform* SpawnObject::ParentRectT() const {
    // Null both for an object without a parent and for a parent that is not a RectTransform.
    return transform()->parent() ? dynamic_cast<engine::RectTransform*>(transform()->parent()) : nullptr;
}

void ObjectSpawner::Start() {
    if (spawnObjectTemplate)
        spawnObjectPool =
            std::make_unique<ObjectPool>(spawnObjectTemplate, 0, transform(), PoolBehaviour::CanvasGroup);
}

void ObjectSpawner::Update() {
    timer -= engine::Time::deltaTime();
    if (timer <= 0.0f) {
        SpawnObject();
        // The timer restarts from the full interval, dropping any overshoot, so at most one object
        // appears per frame. With spawnRate 1 and frames of 0.3 seconds, one comes every fourth
        // frame. As timer begins at 0, the first Update already spawns.
        timer = spawnRate;
    }
}

void ObjectSpawner::SpawnObject() {
    if (!spawnObjectPool) return;
    if (auto* spawned = spawnObjectPool->GetObject<zentu::SpawnObject>()) spawned->Spawned();
}

}  // namespace zentu
