#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/framework/detail/PoolCore.h"
#include "game/framework/zentu/PoolObject.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zentu {

/// How a framework pool hides a waiting instance.
enum class PoolBehaviour {
    Deactivate = 0,   ///< the instance is deactivated
    CanvasGroup = 1,  ///< the instance stays active, transparent and out of input's way
};

/// The framework's pool: each instance carries a `PoolObject` that says whether it waits in the pool.
/// A plain object; its instances stay in the scene when it goes.
class ObjectPool : public pool_detail::PoolCore {
public:
    ObjectPool(engine::Prefab objectTemplate, int initialSize, engine::Transform* parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::Deactivate);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// A new inactive object named `name` under `containerParent`; its transform.
    static engine::Transform* CreatePoolContainer(engine::Transform* containerParent,
                                                  const std::string& name);

    PoolBehaviour poolBehaviour() const { return poolBehaviour_; }

    /// The first waiting instance in creation order, else a new one (`created` says which), shown.
    engine::GameObject* GetObject() {
        bool created = false;
        return GetObject(nullptr, created);
    }
    engine::GameObject* GetObject(bool& created) { return GetObject(nullptr, created); }
    engine::GameObject* GetObject(engine::Transform* parent) {
        bool created = false;
        return GetObject(parent, created);
    }
    /// With a parent, the instance is moved under it keeping its local values.
    engine::GameObject* GetObject(engine::Transform* parent, bool& created);
    template <class T>
    T* GetObject(engine::Transform* parent = nullptr) {
        bool created = false;
        return GetObject<T>(parent, created);
    }
    template <class T>
    T* GetObject(engine::Transform* parent, bool& created) {
        engine::GameObject* go = GetObject(parent, created);
        return go ? go->GetComponent<T>() : nullptr;
    }

    /// Moves the instance under the pool's parent (local values kept) and hides it.
    void ReturnObjectToPool(PoolObject* poolObject);
    /// Gives the object back to its own pool; a warning when it belongs to none.
    static void ReturnObjectToPool(engine::GameObject* obj);
    void ReturnAllObjectsToPool();
    /// Lets every instance go (their `PoolObject`s removed); the instances stay in the scene.
    void DestroyAllObjects();

private:
    PoolObject* Create();

    PoolBehaviour poolBehaviour_;
};

}  // namespace zentu
