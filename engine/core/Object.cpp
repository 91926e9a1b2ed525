#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace engine {

Object::Object() {
    id_ = Engine::Current().Register(this);
    registered_ = true;
}

Object::~Object() {
    if (!registered_) return;
    if (Engine* e = Engine::CurrentOrNull(); e && e->contextId() == id_.context) e->Unregister(this);
}

void Destroy(Object* object) {
    if (!object) return;
    if (Engine* e = Engine::CurrentOrNull()) e->QueueDestroy(object);
}

}  // namespace engine
