#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

/// An object template: a builder that fills a freshly created game object (and may add children).
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Named templates of the current engine context.
class Prefabs {
public:
    static void Register(std::string name, std::function<void(GameObject&)> build);
    /// The template of that name, or an empty one.
    static Prefab Get(std::string_view name);
};

/// Creates an object named after the template under parent (or as a root of the active scene) and runs
/// the builder; Awake of everything built runs afterwards. Null (with an error line) for an empty template.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// Same, returning the component of type T on the new object (null when it has none).
template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
