#include "app/glyphor/GameApp.h"

#include <utility>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "scenes/main/MainScene.h"

void GameApp::ConfigureWindow(engine::SdlHostSettings& settings) {
    settings.referenceWidth = Width;
    settings.referenceHeight = Height;
}

void GameApp::Load(std::shared_ptr<const engine::Font> font, bool engineAudio) {
    engine::Screen::SetSize(static_cast<int>(Width), static_cast<int>(Height));
    scenes::MainSceneSettings settings;
    settings.font = std::move(font);
    settings.localization = &localization_;
    settings.engineAudio = engineAudio;
    scenes::MainScene::Register(std::move(settings));
    engine::SceneManager::LoadScene(scenes::MainScene::Name);
}

void GameApp::Attach(engine::SdlHost& host) {
    // The host draws the canvases and hands every press to the scene's event system itself: adding
    // either here would draw each frame twice and make one press two pointers.
    host.SetDraw(nullptr);
    host.SetInput(nullptr);
}
