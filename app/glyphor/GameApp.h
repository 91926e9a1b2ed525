#pragma once

#include <memory>

#include "engine/loc/Localization.h"
#include "scenes/ads/AdsKit.h"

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
    /// Registers and loads the game scene in the current engine context.
    void Load(std::shared_ptr<const engine::Font> font, bool engineAudio);
    /// Draws the scene's canvases into the window and hands the window's input to the scene.
    void Attach(engine::SdlHost& host);

private:
    /// Outlives every load of the scene.
    engine::Localization localization_;
    /// The ad network, made with the first load.
    std::unique_ptr<scenes::AdsKit> ads_;
};
