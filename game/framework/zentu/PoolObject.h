#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace zentu {

class ObjectPool;

/// Marks an instance of a framework pool: whether it waits in the pool and which pool owns it.
class PoolObject : public engine::Behaviour {
public:
    bool isInPool = false;
    /// The owning pool; null once that pool is gone or let the instance go.
    ObjectPool* pool = nullptr;
    /// The instance's canvas group, for pools that hide through one.
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace zentu
