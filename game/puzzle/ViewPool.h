#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Glyphor {

/// Instances of one object template kept for reuse by the puzzle's views: an instance is free
/// exactly while its own active flag is off. Owned by the view that built it. Main thread only.
class ViewPool {
public:
    /// Makes `initialSize` deactivated instances under `parent`.
    ViewPool(engine::Prefab objectTemplate, int initialSize, engine::Transform* parent);

    /// A new empty object under `containerParent` (world placement kept); its transform.
    static engine::Transform* CreatePoolContainer(engine::Transform* containerParent, const std::string& poolContainerName);

    /// The first free instance (or a new one), activated; null when the template builds nothing.
    engine::GameObject* GetObject();
    /// As `GetObject()`, moved under `parent` with its local placement kept.
    engine::GameObject* GetObject(engine::Transform* parent);
    template <class T>
    T* GetObject(engine::Transform* parent = nullptr) {
        engine::GameObject* go = parent ? GetObject(parent) : GetObject();
        return go ? go->GetComponent<T>() : nullptr;
    }

    /// Deactivates the instance and moves it back under the pool's parent (local placement kept).
    void ReturnObjectToPool(engine::GameObject* obj);
    void ReturnAllObjectsToPool();

    /// Every live instance ever made, in creation order.
    std::vector<engine::GameObject*> Instances() const;

private:
    engine::GameObject* Create();

    engine::Prefab objectTemplate;
    std::vector<engine::Ref<engine::GameObject>> instantiatedObjects;
    engine::Ref<engine::Transform> parent;
};

}  // namespace Glyphor
