#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Localization;
}

namespace Glyphor {
class BundleJsonParser;
class CSVLevelParser;
class GameController;
}  // namespace Glyphor

namespace scenes {

/// Runs the game scene's start order: the key/value store, the language, the word lists, the
/// content catalogue, then the game controller, which is only made once the catalogue is ready
/// because it copies the catalogue when it wakes. Until the menus are in the scene, the next level
/// starts as soon as the game is up.
class MainSceneStartup : public engine::Behaviour {
public:
    engine::Ref<Glyphor::CSVLevelParser> levelParser;
    engine::Ref<Glyphor::BundleJsonParser> world;
    /// The terms and current language; outlives the scene.
    engine::Localization* localization = nullptr;
    /// Makes the game controller and links it to the views; returns it.
    std::function<Glyphor::GameController*()> createGame;
    /// The device's language as a game language id ("" when unknown); the fallback for a saved
    /// language that does not ship.
    std::function<std::string()> deviceLanguage;
    /// Start the next level once the game is up.
    bool startNextLevel = true;

    /// True once the controller exists.
    bool GameReady() const { return gameReady_; }

protected:
    void Start() override;

private:
    void OnWordListsParsed();
    void OnWorldReady();

    bool worldStarted_ = false;
    bool gameReady_ = false;
};

}  // namespace scenes
