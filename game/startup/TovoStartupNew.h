#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Tovo {

/// The second start-up scene's controller: starts the ads manager, waits for the word lists and
/// the content catalogue (at most `contentTimeout` seconds), fills the progress bar from half to
/// full and loads the game scene, replacing the loaded scenes.
class TovoStartupNew : public engine::Behaviour {
public:
    bool AssetsReady = false;
    bool ChaptersFileParsed = false;
    std::string sceneName = "Main";
    engine::Ref<engine::Image> fillImage;
    bool bisstarting = false;
    float ellapsed = 0.0f;
    /// The bound on the wait for the parsers, in seconds of game time.
    float contentTimeout = 10.0f;

    void FilesParsed() { ChaptersFileParsed = true; }
    void OnAssetsReady() { AssetsReady = true; }
    void StartGameScene();
    void UpdateFillImage(float delta);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float waited_ = 0.0f;
};

}  // namespace Tovo
