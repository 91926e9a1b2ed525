/*
 * Wires the game scene to a host. Load fills the scene's settings and loads it, while Attach
 * installs two callbacks, one carrying frames out and one carrying input in. Both callbacks
 * capture nothing and look up the current canvas list or event system when called, so they hold no
 * pointer into a particular scene.
 */
#include "app/glyphor/GameApp.h"

#include <utility>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "scenes/main/MainScene.h"

void GameApp::ConfigureWindow(engine::SdlHostSettings& settings) {
    settings.referenceWidth = Width;
    settings.referenceHeight = Height;
}

void GameApp::Load(std::shared_ptr<const engine::Font> font, bool engineAudio) {
    engine::Screen::SetSize(static_cast<int>(Width), static_cast<int>(Height));
    scenes::MainSceneSettings settings;
    settings.font = std::move(font);
    // The scene receives a bare address, so this object has to stay alive and in place while the
    // scene uses it.
    settings.localization = &localization_;
    settings.engineAudio = engineAudio;
    // Settings reach the scene only through Register, because LoadScene is given just the name;
    // the order matters.
    scenes::MainScene::Register(std::move(settings));
    engine::SceneManager::LoadScene(scenes::MainScene::Name);
}

void GameApp::Attach(engine::SdlHost& host) {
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
                // Back arrives as Escape; other keys are dropped.
                if (e.key == engine::InputKey::Back) events->KeyDown(engine::UiKey::Escape);
                break;
            default:
                break;
        }
    });
}
