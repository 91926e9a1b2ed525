/*
 * A static front for the scene functions of the current engine. Each call looks up
 * Engine::Current() afresh and passes its arguments and result through, so this class holds no
 * scenes itself and the same call may reach other scenes once the current engine changes.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace engine {

// Both arguments are taken by value and moved on, so a caller that passes temporaries pays for no
// extra copy here.
void SceneManager::Register(std::string name, SceneBuilder builder) {
    Engine::Current().RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::IsRegistered(std::string_view name) {
    return Engine::Current().IsSceneRegistered(name);
}
Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Engine::Current().LoadScene(name, mode);
}
AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Engine::Current().LoadSceneAsync(name, mode);
}
bool SceneManager::UnloadScene(std::string_view name) {
    return Engine::Current().UnloadScene(name);
}
AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    return Engine::Current().UnloadSceneAsync(name);
}
Scene* SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}
bool SceneManager::SetActiveScene(Scene* scene) {
    return Engine::Current().SetActiveScene(scene);
}
Scene* SceneManager::GetSceneByName(std::string_view name) {
    return Engine::Current().GetSceneByName(name);
}
int SceneManager::sceneCount() {
    return Engine::Current().sceneCount();
}
// The index goes on unchecked; the engine decides what one out of range gives.
Scene* SceneManager::GetSceneAt(int index) {
    return Engine::Current().GetSceneAt(index);
}
void SceneManager::KeepAlive(GameObject* object) {
    Engine::Current().KeepAlive(object);
}
Scene* SceneManager::KeepAliveScene() {
    return Engine::Current().keepAliveScene();
}

}  // namespace engine
