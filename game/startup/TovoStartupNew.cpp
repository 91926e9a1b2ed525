/*
 * Holds the loading scene until the word lists and the catalogue are ready or the wait runs out,
 * then loads the main scene. Readiness arrives through two static events, and Start also checks
 * for work that finished earlier. Update uses the same sped-up clock as the boot scene and fills
 * the second half of the bar.
 */
#include "game/startup/TovoStartupNew.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CSVLevelParser.h"
#include "game/saves/PlayerProfile.h"
#include "game/startup/StartupContent.h"
#include "game/startup/StartupSeams.h"

namespace Tovo {

// Subscribing here, ahead of the checks in Start, leaves no gap: a parser that finishes before
// Start is seen by the check, a later one raises the event.
void TovoStartupNew::Awake() {
    Glyphor::CSVLevelParser::OnInitCompleted.Remove(this, &TovoStartupNew::FilesParsed);
    Glyphor::CSVLevelParser::OnInitCompleted.Add(this, &TovoStartupNew::FilesParsed);
    Glyphor::BundleJsonParser::OnInitialized.Remove(this, &TovoStartupNew::OnAssetsReady);
    Glyphor::BundleJsonParser::OnInitialized.Add(this, &TovoStartupNew::OnAssetsReady);
}

void TovoStartupNew::Start() {
    StartupSeams::InitializeAds();
    // Parsed before this scene came up: the events have been raised already.
    if (StartupContent::WordListsParsed()) ChaptersFileParsed = true;
    if (StartupContent::WorldReady()) AssetsReady = true;
}

void TovoStartupNew::Update() {
    if (bisstarting) return;
    const float delta = engine::Time::deltaTime();
    if (AssetsReady && ChaptersFileParsed) {
        UpdateFillImage(delta * 100.0f);
        if (ellapsed >= 9.8f) {
            bisstarting = true;
            StartGameScene();
        }
        return;
    }
    UpdateFillImage(delta);
    engine::Log::Info(std::string("Tovo.STATUS AssetsReady: ") + (AssetsReady ? "True" : "False"));
    engine::Log::Info(std::string("Tovo.STATUS ChaptersFileParsed: ") +
                      (ChaptersFileParsed ? "True" : "False"));
    waited_ += delta;
    // Giving up sets both flags, so the next Update goes on as if the content were ready.
    if (waited_ >= contentTimeout) {
        engine::Log::Warning("Tovo.STARTUP.Content wait given up: the game scene parses for itself");
        AssetsReady = true;
        ChaptersFileParsed = true;
    }
}

void TovoStartupNew::UpdateFillImage(float delta) {
    ellapsed += delta;
    // Never drops below the half that the boot scene left: a clock of 1 still shows 0.5, 4 shows
    // 0.8, and 5 fills the bar.
    if (engine::Image* bar = fillImage.Get()) bar->SetFillAmount(std::clamp(ellapsed / 5.0f, 0.5f, 1.0f));
}

void TovoStartupNew::StartGameScene() {
    // On iOS this replaces whatever scene name was configured.
    if (PlayerProfile::IsiOS()) sceneName = "Main_ios";
    engine::Log::Info("Tovo.STARTUP.Loading scene " + sceneName);
    engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single);
}

// Takes the handlers off the static events, which would otherwise keep pointing at a destroyed
// component.
void TovoStartupNew::OnDestroy() {
    Glyphor::CSVLevelParser::OnInitCompleted.Remove(this, &TovoStartupNew::FilesParsed);
    Glyphor::BundleJsonParser::OnInitialized.Remove(this, &TovoStartupNew::OnAssetsReady);
}

}  // namespace Tovo
