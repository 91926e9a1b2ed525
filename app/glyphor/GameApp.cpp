#include "app/glyphor/GameApp.h"

#include <filesystem>
#include <utility>

#include <SDL.h>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/startup/SmallComponents.h"
#include "scenes/main/MainScene.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/startup/StartupTimeline.h"

void GameApp::ConfigureWindow(engine::SdlHostSettings& settings) {
    settings.referenceWidth = Width;
    settings.referenceHeight = Height;
}

bool GameApp::Load(std::shared_ptr<const engine::Font> font, bool engineAudio, const std::string& firstScene,
                   const std::vector<std::string>& kitSwitches) {
    const std::string first = scenes::StartupScenes::FirstScene(firstScene);
    if (first.empty()) {
        engine::Log::Error("glyphor: \"" + firstScene + "\" is not a first scene (Boot or Loading)");
        return false;
    }
    engine::Screen::SetSize(static_cast<int>(Width), static_cast<int>(Height));
#ifdef GLYPHOR_VERSION
    engine::Application::SetVersion(GLYPHOR_VERSION);
#endif
    // A font comes with a window, where the player closes each ad; headless ads close by themselves.
    kits_.adsWaitForPlayer = font != nullptr;
    kits_.Open(engine::Application::persistentDataPath(), kitSwitches);
    // The start-up scenes pick the language before the game scene exists, so the terms come first.
    const std::filesystem::path terms = std::filesystem::path(engine::Application::assetsPath()) / "Localization";
    if (std::filesystem::is_directory(terms)) localization_.LoadFolder(terms);
    scenes::StartupSceneSettings startup;
    startup.font = font;
    startup.localization = &localization_;
    scenes::StartupScenes::Register(std::move(startup));
    scenes::MainSceneSettings settings;
    settings.font = std::move(font);
    settings.localization = &localization_;
    settings.engineAudio = engineAudio;
    scenes::MainScene::Register(std::move(settings));
    scenes::StartupTimeline::Watch();
    engine::SceneManager::LoadScene(first);
    return true;
}

void GameApp::Attach(engine::SdlHost& host) {
    // The host draws the canvases and hands every press to the scene's event system itself: adding
    // either here would draw each frame twice and make one press two pointers.
    host.SetDraw(nullptr);
    // Only watches for the reachability key; the host delivers every event itself.
    host.SetInput([](const engine::InputEvent& e) {
        if (e.type == engine::InputEvent::Type::Key && e.key == engine::InputKey::F8)
            scenes::StartupTimeline::ToggleReachability();
    });
    Tovo::ClipboardExtension::SetSystemClipboard([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}
