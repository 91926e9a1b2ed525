#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: a name and its root objects. Owned by the engine; reach it through SceneManager.
/// A pointer to it is valid while it is loaded and until the end of the frame that unloads it.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// False once unloading began.
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    explicit Scene(std::string name);

    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

/// Builds a scene's content: creates its objects with GameObject::Create and adds their components.
/// Awake of everything built runs after the builder returns.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
