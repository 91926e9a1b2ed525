#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class Localization;
}  // namespace engine

namespace Glyphor {
class BundleJsonParser;
class CSVLevelParser;
}  // namespace Glyphor

namespace Tovo {

/// The loading scene's controller: opens the key/value store, picks the language, has the parsers
/// read the word lists and then the catalogue, runs the ordered service start, and when that
/// reports completion loads the game scene additively, fades its canvas out and unloads "Loading".
class LoadingController : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeOutTime = 1.0f;
    engine::Ease fadeOutEase = engine::Ease::Linear;
    std::string gameSceneName = "Main";
    bool bStartingLevel = false;
    /// The parsers it starts and the terms it switches (scene values).
    engine::Ref<Glyphor::CSVLevelParser> levelParser;
    engine::Ref<Glyphor::BundleJsonParser> world;
    engine::Localization* localization = nullptr;
    /// The bound on the wait for the catalogue, in seconds of game time.
    float contentTimeout = 10.0f;

    static std::string GetSavedLanguage();
    static std::string GetStartingLang();

    void InitializeResources();
    void FilesParsed();
    void BundlesParsed();
    void InitializeOnlineServices();
    void ServicesInitialized();
    engine::Task LoadGameScene();
    engine::Task FadeOutCanvas();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine BoundContentWait();
    bool servicesStarted_ = false;
};

}  // namespace Tovo
