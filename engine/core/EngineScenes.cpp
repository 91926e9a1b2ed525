/*
 * Builds scenes from registered builder functions and decides which scene receives new root
 * objects. A load adds an empty scene, makes it the build target and runs the builder between
 * BeginBuild and EndBuild. Asynchronous requests are only queued; ProcessSceneOps later carries
 * them out through the same synchronous calls and completes their handles.
 */
#include "engine/core/Engine.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The scene and prefab registries, loading and unloading.

Scene* Engine::CreationScene(EngineKey) {
    // The innermost scene being built wins, so a builder that loads another scene is the target
    // again afterwards. With no build running, the choice is the active scene, then the last one
    // in scenes_, then a new "Untitled".
    if (!buildScenes_.empty()) return buildScenes_.back();
    if (activeScene_) return activeScene_;
    if (scenes_.empty()) scenes_.push_back(std::unique_ptr<Scene>(new Scene("Untitled")));
    activeScene_ = scenes_.back().get();
    return activeScene_;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

bool Engine::IsSceneRegistered(std::string_view name) const {
    return sceneBuilders_.find(name) != sceneBuilders_.end();
}

Scene* Engine::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    // Copied because the builder may register the same name again, which would replace the stored
    // function while it runs.
    SceneBuilder builder = it->second;
    // An unknown name has already returned, so a failed lookup leaves the loaded scenes alone. The
    // loop relies on TearDownScene taking the scene out of scenes_.
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) TearDownScene(scenes_.front().get());
        activeScene_ = nullptr;
    }
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::string(name))));
    Scene* scene = scenes_.back().get();
    if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = scene;
    buildScenes_.push_back(scene);
    BeginBuild({});
    try {
        if (builder) builder(*scene);
    } catch (const std::exception& e) {
        Log::Error("Exception while building scene '" + std::string(name) + "': " + e.what());
    }
    // Also reached after a caught builder exception, which leaves the scene with whatever was
    // built so far. The scene is popped afterwards, so roots created during EndBuild still land in
    // it.
    EndBuild({});
    buildScenes_.pop_back();
    return scene->isLoaded() ? scene : nullptr;
}

AsyncOperation Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    SceneOp op{true, std::string(name), mode, AsyncOperation()};
    sceneOps_.push_back(op);
    return op.op;
}

bool Engine::UnloadScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Warning("Cannot unload scene '" + std::string(name) + "': it is not loaded");
        return false;
    }
    TearDownScene(scene);
    return true;
}

AsyncOperation Engine::UnloadSceneAsync(std::string_view name) {
    SceneOp op{false, std::string(name), LoadSceneMode::Additive, AsyncOperation()};
    sceneOps_.push_back(op);
    return op.op;
}

void Engine::ProcessSceneOps() {
    // Taken out first, so requests queued by a builder during the loop wait for the next call
    // instead of growing the vector being iterated.
    auto ops = std::move(sceneOps_);
    sceneOps_.clear();
    for (auto& op : ops) {
        bool ok = op.load ? LoadScene(op.name, op.mode) != nullptr : UnloadScene(op.name);
        op.op.Complete(!ok);
    }
}

bool Engine::SetActiveScene(Scene* scene) {
    for (const auto& s : scenes_)
        if (s.get() == scene) {
            activeScene_ = scene;
            return true;
        }
    return false;
}

Scene* Engine::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name && s->isLoaded()) return s.get();
    return nullptr;
}

Scene* Engine::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
    return scenes_[static_cast<std::size_t>(index)].get();
}

void Engine::KeepAlive(GameObject* object) {
    if (!IsAlive(object)) return;
    // Scene lists hold only roots, so the whole tree moves: keeping a grandchild alive takes its
    // root and siblings along.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == keepAlive_.get()) return;
    auto owned = DetachFromOwner({}, root);
    if (!owned) return;
    // Must follow the detach, which clears scene_.
    root->scene_ = keepAlive_.get();
    keepAlive_->roots_.push_back(std::move(owned));
}

// --- prefabs ------------------------------------------------------------

void Engine::RegisterPrefab(std::string name, std::function<void(GameObject&)> build) {
    prefabs_[std::move(name)] = std::move(build);
}

Prefab Engine::GetPrefab(std::string_view name) const {
    auto it = prefabs_.find(name);
    if (it == prefabs_.end()) return {};
    return Prefab{it->first, it->second};
}

}  // namespace engine
