#include "scenes/startup/StartupTimeline.h"

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/ContextState.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/puzzle/GameController.h"

namespace scenes {
namespace {

struct Timeline {
    bool watching = false;
    bool interactive = false;
    std::string scenes;
};

std::string LoadedScenes() {
    std::string names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        if (engine::Scene* scene = engine::SceneManager::GetSceneAt(i)) {
            if (!names.empty()) names += "+";
            names += scene->name();
        }
    }
    return names;
}

void Note(const std::string& what) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "Tovo.STARTUP.TIMELINE %.0f ms frame %llu: ", engine::Time::realtimeSinceStartup() * 1000.0,
                  static_cast<unsigned long long>(engine::Time::frameCount()));
    engine::Log::Info(line + what);
}

bool Playable() {
    if (!Glyphor::GameController::Exists()) return false;
    Glyphor::GameController* game = Glyphor::GameController::Instance();
    if (game->CurrentActiveLevel && !game->IsLoadingWords()) return true;
    engine::GameObject* play = engine::GameObject::Find("PlayButton");
    return play != nullptr && play->activeInHierarchy();
}

void Check() {
    Timeline& t = engine::ContextState<Timeline>();
    const std::string now = LoadedScenes();
    if (now != t.scenes) {
        t.scenes = now;
        Note("scenes " + (now.empty() ? std::string("(none)") : now));
    }
    if (!t.interactive && engine::SceneManager::GetSceneByName("Main") != nullptr && Playable()) {
        t.interactive = true;
        Note("Main interactive");
    }
}

}  // namespace

void StartupTimeline::Watch() {
    Timeline& t = engine::ContextState<Timeline>();
    if (t.watching) return;
    t.watching = true;
    engine::Engine::Current().AddFrameHook(engine::FramePhase::LateUpdate, &Check);
}

bool StartupTimeline::MainInteractive() {
    return engine::ContextState<Timeline>().interactive;
}

void StartupTimeline::ToggleReachability() {
    const bool online =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    engine::Application::SetInternetReachability(
        online ? engine::NetworkReachability::NotReachable
               : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Log::Info(std::string("Tovo.STARTUP.Reachability: ") + (online ? "offline" : "online"));
}

}  // namespace scenes
