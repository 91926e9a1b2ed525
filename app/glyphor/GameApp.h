#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/loc/Localization.h"
#include "scenes/startup/StartupKits.h"

namespace engine {
class Font;
class SdlHost;
struct SdlHostSettings;
}  // namespace engine

/// The game program's wiring: the game scene loaded into the current engine context, and, with a
/// window, its frames drawn and its input delivered to the scene's event system.
class GameApp {
public:
    /// The canvas the scene is laid out on; the window scales it to fit.
    static constexpr float Width = 1080.0f;
    static constexpr float Height = 1920.0f;

    /// Lays the window's draw list out on the game's canvas.
    static void ConfigureWindow(engine::SdlHostSettings& settings);
    /// Opens the stand-ins from the data folder's kits.json and `kitSwitches`, registers the start-up
    /// scenes and the game scene in the current engine context, and loads `firstScene` ("Boot" when
    /// empty, or "Loading"); false when that is no first scene.
    bool Load(std::shared_ptr<const engine::Font> font, bool engineAudio, const std::string& firstScene = {},
              const std::vector<std::string>& kitSwitches = {});
    /// Draws the scene's canvases into the window and hands the window's input to the scene.
    void Attach(engine::SdlHost& host);

private:
    /// Outlives every load of the scene.
    engine::Localization localization_;
    scenes::StartupKits kits_;
};
