/*
 * Base for the parts attached to a game object. It keeps a pointer to its owner and forwards name,
 * tag and component lookups there, so a search started from a component is a search from its
 * object.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

/// Something attached to a game object. Owned by the object; add with GameObject::AddComponent.
class Component : public Object {
public:
    // Null until an owner is set. transform() allows for that, but the name, tag and lookup
    // functions dereference the pointer and need an attached component.
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
    /// The object's name (components share it).
    const std::string& name() const { return gameObject_->name(); }
    const std::string& tag() const { return gameObject_->tag(); }
    bool CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

    template <class T>
    T* GetComponent() const {
        return gameObject_->GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return gameObject_->GetComponents<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return gameObject_->GetComponentInParent<T>();
    }

protected:
    // Protected, so a component exists only as part of a derived class.
    Component() = default;

private:
    // The fields below have no setters; these two classes are given direct access to them.
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool destroying_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
