#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/framework/detail/PoolCore.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Glyphor {

/// Instances of one template for the puzzle views; an instance is free exactly when its own active
/// flag is off. A plain object owned by its view.
class ObjectPool : public pool_detail::PoolCore {
public:
    /// Makes `initialSize` instances under `parent`, each deactivated at once.
    ObjectPool(engine::Prefab objectTemplate, int initialSize, engine::Transform* parent);

    /// A new empty object under `containerParent`, keeping its world placement; its transform.
    static engine::Transform* CreatePoolContainer(engine::Transform* containerParent,
                                                  const std::string& poolContainerName);

    /// The first free instance in creation order (else a new one), activated.
    engine::GameObject* GetObject();
    /// The same, then moved under `parent` keeping its local values.
    engine::GameObject* GetObject(engine::Transform* parent);
    /// The instance's component of type T (null when it has none).
    template <class T>
    T* GetObject() {
        engine::GameObject* go = GetObject();
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetObject(engine::Transform* parent) {
        engine::GameObject* go = GetObject(parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    /// Deactivates the instance and moves it back under the pool's parent (local values kept).
    void ReturnObjectToPool(engine::GameObject* obj);
    void ReturnAllObjectsToPool();
    /// Destroys every instance and forgets them.
    void DestroyAllObjects();
};

}  // namespace Glyphor
