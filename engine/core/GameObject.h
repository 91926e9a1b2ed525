#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;

/// A named node of a scene: an active flag, a tag, a place in the hierarchy and its components.
/// Owned by its parent (or by its scene when it is a root); create with GameObject::Create.
class GameObject final : public Object {
public:
    /// Creates an active object under parent, or as a root of the scene being built (else the active scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// True when this object and all its parents are active (and it is not being destroyed).
    bool activeInHierarchy() const;
    /// Changes the own flag; OnEnable/OnDisable run on every behaviour whose effective state changes.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    /// The scene that holds this object's root; null once torn down.
    Scene* scene() const;

    /// Adds a component; Awake and OnEnable run at once when the object is active (after the build
    /// when inside a scene or prefab builder). Adding a RectTransform replaces the plain Transform.
    /// Null (with an error line) when this object belongs to an engine context that is not current.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
        }
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        return Attach(std::move(component), std::is_base_of_v<Transform, T>) ? raw : nullptr;
    }

    /// The first component of type T (or derived from it), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first over this object and its descendants; inactive ones only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// This object, then its parents upwards.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parent_)
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    /// All components, the transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// First active object with this name, or with this path from a root ("Canvas/Popup/Title"), in the
    /// loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);
    /// First active object with the tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;

    explicit GameObject(std::string name);
    bool Attach(std::unique_ptr<Component> component, bool isTransform);

    /// Visits this object and its descendants depth-first while fn returns true.
    template <class Fn>
    bool VisitSubtree(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!fn(*this)) return false;
        for (const auto& child : children_)
            if (!child->VisitSubtree(includeInactive, fn)) return false;
        return true;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

/// Every active component of type T in the loaded scenes, scene by scene in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

/// The first active component of type T in the loaded scenes, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false);

namespace detail {
/// Roots of every loaded scene, in load order (the keep-alive set last).
std::vector<GameObject*> AllRoots();
}  // namespace detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : detail::AllRoots())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (GameObject* root : detail::AllRoots())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
