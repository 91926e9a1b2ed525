#include "app/glyphor/GameApp.h"

#include <filesystem>

#include <SDL.h>
#include <utility>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/startup/SmallComponents.h"
#include "scenes/main/MainScene.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/startup/StartupTimeline.h"

void GameApp::ConfigureWindow(engine::SdlHostSettings& settings) {
    settings.referenceWidth = Width;
    settings.referenceHeight = Height;
}

bool GameApp::Load(std::shared_ptr<const engine::Font> font, bool engineAudio, const std::string& firstScene,
                   const std::vector<std::string>& args) {
    const std::string first = scenes::StartupScenes::FirstScene(firstScene);
    if (first.empty()) {
        engine::Log::Error("glyphor: \"" + firstScene + "\" is not a first scene (Boot or Loading)");
        return false;
    }
    engine::Screen::SetSize(static_cast<int>(Width), static_cast<int>(Height));
#ifdef GLYPHOR_VERSION
    engine::Application::SetVersion(GLYPHOR_VERSION);
#endif
    kits_.Open(engine::Application::persistentDataPath(), args);
    // The start-up scenes pick the language before the game scene exists, so the terms come first.
    const std::filesystem::path terms =
        std::filesystem::path(engine::Application::assetsPath()) / "Localization";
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
    Tovo::ClipboardExtension::SetSystemClipboard(
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    host.SetDraw([](engine::DrawList& list) { list = engine::Canvas::FrameDrawList(); });
    host.SetInput([](const engine::InputEvent& e) {
        engine::EventSystem* events = engine::EventSystem::Current();
        if (events == nullptr) return;
        // The mouse and the first finger are one pointer to the game.
        const int id = e.pointerId < 0 ? 0 : e.pointerId;
        const engine::Vector2 at{e.x, e.y};
        switch (e.type) {
            case engine::InputEvent::Type::PointerDown:
                events->PointerDown(id, at);
                break;
            case engine::InputEvent::Type::PointerMove:
                events->PointerMove(id, at);
                break;
            case engine::InputEvent::Type::PointerUp:
                events->PointerUp(id, at);
                break;
            case engine::InputEvent::Type::Key:
                if (e.key == engine::InputKey::Back) events->KeyDown(engine::UiKey::Escape);
                if (e.key == engine::InputKey::F8) scenes::StartupTimeline::ToggleReachability();
                break;
            default:
                break;
        }
    });
}
