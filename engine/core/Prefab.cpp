/*
 * Passes template registration and lookup to the current engine, and instantiates a template by
 * running its builder on a new object between BeginBuild and EndBuild.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Prefabs::Register(std::string name, std::function<void(GameObject&)> build) {
    Engine::Current().RegisterPrefab(std::move(name), std::move(build));
}

Prefab Prefabs::Get(std::string_view name) {
    return Engine::Current().GetPrefab(name);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: empty template '" + prefab.name + "'");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    GameObject* go = GameObject::Create(prefab.name, parent);
    // The builder may destroy its own object; the weak handle then makes the result null instead
    // of dangling.
    Ref<GameObject> ref(go);
    engine.BeginBuild({});
    try {
        prefab.build(*go);
    } catch (const std::exception& e) {
        // A throwing builder is only logged: EndBuild still runs and the partly built object is
        // returned.
        Log::Error("Exception while building '" + prefab.name + "': " + e.what());
    }
    engine.EndBuild({});
    return ref.Get();
}

}  // namespace engine
