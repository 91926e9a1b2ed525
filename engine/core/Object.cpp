/*
 * Ties each object to a slot in the engine context current at its construction and finds that
 * context again by id.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

Object::Object() {
    id_ = Engine::Current().Register(this);
    registered_ = true;
}

Object::~Object() {
    // Unregister clears the flag, so an object already unregistered skips the table here.
    if (!registered_) return;
    if (Engine* e = Engine::FindContext(id_.context)) e->Unregister(this);
}

Engine& Object::context() const {
    if (Engine* e = Engine::FindContext(id_.context)) return *e;
    throw std::logic_error("the object's engine context has ended");
}

void Destroy(Object* object) {
    if (!object) return;
    if (Engine* e = Engine::FindContext(object->objectId().context)) e->QueueDestroy({}, object);
}

}  // namespace engine
