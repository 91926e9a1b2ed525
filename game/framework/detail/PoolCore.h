#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace pool_detail {

/// What the two object pools share: the template, the waiting parent and the instances in creation
/// order, held by checked handles so an instance destroyed from outside is skipped, never touched.
class PoolCore {
public:
    PoolCore(engine::Prefab objectTemplate, engine::Transform* parent);

    const engine::Prefab& objectTemplate() const { return template_; }
    engine::Transform* parent() const { return parent_.Get(); }
    /// Live instances, in creation order.
    std::vector<engine::GameObject*> Instances() const;
    std::size_t Count() const { return instances_.size(); }

protected:
    /// A new instance of the template under the waiting parent (local values as built), appended.
    engine::GameObject* CreateInstance();
    /// The first live instance that `isFree` accepts, or null.
    engine::GameObject* FirstFree(const std::function<bool(engine::GameObject&)>& isFree) const;
    void ClearInstances() { instances_.clear(); }

private:
    engine::Prefab template_;
    engine::Ref<engine::Transform> parent_;
    std::vector<engine::Ref<engine::GameObject>> instances_;
};

}  // namespace pool_detail
