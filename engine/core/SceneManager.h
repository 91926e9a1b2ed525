#pragma once

#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode {
    Single,    ///< unloads every loaded scene except the keep-alive set
    Additive,  ///< adds the scene beside the loaded ones
};

/// Scenes of the current engine context: registered builders loaded by name.
class SceneManager {
public:
    /// Registers (or replaces) the builder of a scene name.
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);

    /// Loads now: the scene's objects exist and are awake when this returns; their Start runs before
    /// their first Update. Returns null and logs an error for an unknown name.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads at the start of the next frame.
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads the first loaded scene of that name now: OnDisable and OnDestroy run, handles read null.
    /// False (with a warning) when no such scene is loaded.
    static bool UnloadScene(std::string_view name);
    /// Unloads at the start of the next frame.
    static AsyncOperation UnloadSceneAsync(std::string_view name);

    /// The scene new root objects go to (the last one loaded single, or set).
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    /// Loaded scenes, in load order, without the keep-alive set.
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    /// Moves the object's root into the keep-alive set, which survives single loads.
    static void KeepAlive(GameObject* object);
    /// The keep-alive set as a scene (always loaded).
    static Scene* KeepAliveScene();
};

}  // namespace engine
