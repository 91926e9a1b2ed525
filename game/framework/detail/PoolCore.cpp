/*
 * Creates instances of one template and finds the first that a caller's test accepts. Destroyed
 * instances keep their entry until the list is cleared, so Count() includes them while Instances()
 * and FirstFree() pass over them.
 */
#include "game/framework/detail/PoolCore.h"

#include <utility>

#include "engine/core/Transform.h"

namespace pool_detail {

PoolCore::PoolCore(engine::Prefab objectTemplate, engine::Transform* parent)
    : template_(std::move(objectTemplate)), parent_(parent) {}

std::vector<engine::GameObject*> PoolCore::Instances() const {
    std::vector<engine::GameObject*> out;
    out.reserve(instances_.size());
    for (const auto& ref : instances_)
        if (engine::GameObject* go = ref.Get()) out.push_back(go);
    return out;
}

engine::GameObject* PoolCore::CreateInstance() {
    engine::GameObject* go = engine::Instantiate(template_, parent_.Get());
    // A failed instantiation is returned as null and not recorded.
    if (go) instances_.emplace_back(go);
    return go;
}

engine::GameObject* PoolCore::FirstFree(const std::function<bool(engine::GameObject&)>& isFree) const {
    for (const auto& ref : instances_)
        if (engine::GameObject* go = ref.Get(); go && isFree(*go)) return go;
    return nullptr;
}

}  // namespace pool_detail
