/*
 * Clears out the objects kept alive from the previous run and then loads the start scene, with a
 * frame between the two steps. The order matters: objects carrying the tag would otherwise still
 * be around when the new run begins.
 */
#include "game/startup/CloudSavesSceneComp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/services/AnalyticsController.h"
#include "game/startup/StartupScenesTag.h"

namespace Tovo {

void CloudSavesSceneComp::DestroyKeptAlive() {
    for (engine::GameObject* kept : engine::GameObject::FindGameObjectsWithTag(KeepAliveTag))
        engine::Destroy(kept);
}

engine::Routine CloudSavesSceneComp::Restart() {
    co_await engine::EndOfFrame{};
    DestroyKeptAlive();
    co_await engine::NextFrame{};
    StartGameScene();
}

void CloudSavesSceneComp::StartGameScene() {
    engine::Log::Info("Tovo.STARTUP.Restarting with scene " + sceneName);
    engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single);
}

void InitFirebaseComponent::Start() {
    AnalyticsController::Init();
}

}  // namespace Tovo
