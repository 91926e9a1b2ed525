#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Font;
class Localization;
}  // namespace engine

namespace scenes {

/// What the start-up scenes are built with.
struct StartupSceneSettings {
    std::shared_ptr<const engine::Font> font;
    /// Terms and current language; must outlive every scene.
    engine::Localization* localization = nullptr;
    std::string title = "GLYPHOR";
    std::string subtitle = "a crossword of letters";
    engine::Color backdrop{0.07f, 0.08f, 0.16f, 1.0f};
    engine::Color accent{0.36f, 0.55f, 0.98f, 1.0f};
    engine::Color track{1.0f, 1.0f, 1.0f, 0.12f};
    engine::Color text{1.0f, 1.0f, 1.0f, 1.0f};
    /// Bounds of the chains' waits, in seconds of game time.
    float contentTimeout = 10.0f;
};

/// The start-up scenes: "Boot" (the boot controller, filling the bar to half) loads "Startup" (the
/// second start-up controller, filling it to full), which loads "Main"; "Loading" starts the content
/// and the services in order and brings "Main" in additively; "CloudSaves" restarts the game from
/// "Startup". Each draws the game's name and its bar from its first frame.
class StartupScenes {
public:
    static constexpr const char* Boot = "Boot";
    static constexpr const char* Startup = "Startup";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* Restart = "CloudSaves";

    /// Registers the four scenes under the current engine context.
    static void Register(StartupSceneSettings settings);
    /// The scene a build starts with for a first-scene setting ("Boot" when empty); empty when
    /// the name is not one of the chains' first scenes.
    static std::string FirstScene(const std::string& setting);
};

}  // namespace scenes
