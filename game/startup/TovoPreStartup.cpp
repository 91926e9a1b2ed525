/*
 * Holds the boot scene until the remote settings and the cloud check have both been answered or
 * given up, then loads the next scene. Start subscribes to the answers and sets the flags for what
 * is already known; Update watches the flags and drives the progress bar. Once both are set, the
 * bar's clock is sped up instead of jumping to its end.
 */
#include "game/startup/TovoPreStartup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_Analytics.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/startup/ServiceStartupController.h"
#include "game/startup/StartupLanguage.h"

namespace Tovo {

bool TovoPreStartup::UnidentifiedLanguage() {
    return StartupLanguage::UnidentifiedLanguage();
}
std::string TovoPreStartup::GetSavedLanguage() {
    return StartupLanguage::GetSavedLanguage();
}
std::string TovoPreStartup::GetStartingLang() {
    return StartupLanguage::GetStartingLang();
}

void TovoPreStartup::Start() {
    engine::Time::SetTargetFrameRate(60);
    PlayerPrefsTovo::Init();
    const std::string language = GetSavedLanguage();
    if (localization != nullptr) localization->SetCurrentLanguage(language);
    // Both handlers are attached before AnalyticsController::Init, so an answer raised during that
    // call is not missed. Removing first prevents a double registration.
    Firebase_RemoteConfig::RemoteConfigUpdated.Remove(this, &TovoPreStartup::RemoteConfigUpdated);
    Firebase_RemoteConfig::RemoteConfigUpdated.Add(this, &TovoPreStartup::RemoteConfigUpdated);
    Firebase_Analytics::OnCloudChecked.Remove(this, &TovoPreStartup::OnCloudChecked);
    Firebase_Analytics::OnCloudChecked.Add(this, &TovoPreStartup::OnCloudChecked);
    AnalyticsController::Init();
    // Answered earlier in the run (after a restart): the once-only start raises nothing again.
    if (Firebase_RemoteConfig::PropertiesRefreshed) RemoteSettingsFetched = true;
    if (AnalyticsController::IsInitializeComplete()) CloudSavesChecked = true;
    // Offline no answer is waited for, so the first Update already takes the fast path.
    if (!ServiceStartupController::HasInternetConnection()) {
        RemoteSettingsFetched = true;
        CloudSavesChecked = true;
    }
}

void TovoPreStartup::Update() {
    if (bisstarting) return;
    const float delta = engine::Time::deltaTime();
    if (RemoteSettingsFetched && CloudSavesChecked) {
        // Example at 60 frames a second: each frame adds about 1.67, so a clock at 0 passes 9.8 on
        // the sixth frame.
        Advance(delta * 100.0f);
        if (ellapsed >= 9.8f) {
            // Set before the load, so that further Updates return at once and the scene is
            // requested only once.
            bisstarting = true;
            UpdateI2Loc();
            StartGameScene();
        }
        return;
    }
    Advance(delta);
    engine::Log::Info(std::string("Tovo.STATUS RemoteSettingsFetched: ") +
                      (RemoteSettingsFetched ? "True" : "False"));
    ignoreFirebaseTimer -= delta;
    // Only the flags are set here; the scene is loaded by a later Update through the same path as
    // a real answer.
    if (ignoreFirebaseTimer <= 0.0f) {
        engine::Log::Warning("Tovo.STARTUP.Boot wait given up: going on with defaults");
        RemoteSettingsFetched = true;
        CloudSavesChecked = true;
    }
}

void TovoPreStartup::Advance(float delta) {
    // The bar follows the clock up to one half: 2.5 gives 0.25, and 5 or more gives 0.5.
    ellapsed += delta;
    if (engine::Image* bar = fillImage.Get())
        bar->SetFillAmount(std::clamp(ellapsed / 5.0f * 0.5f, 0.0f, 0.5f));
}

void TovoPreStartup::UpdateI2Loc() {
    if (PlayerPrefsTovo::GetInt(SaveContainer::Tovo_UpdateI2Loc, 0) == 0) return;
    // The request is cleared before the reload and even when no localization is set, so it is used
    // up by one pass.
    PlayerPrefsTovo::SetInt(SaveContainer::Tovo_UpdateI2Loc, 0);
    if (localization != nullptr) localization->ReloadSources();
}

void TovoPreStartup::StartGameScene() {
    engine::Log::Info("Tovo.STARTUP.Loading scene " + sceneName);
    engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single);
}

void TovoPreStartup::OnCloudChecked() {
    CloudSavesChecked = true;
    if (!Firebase_Analytics::FirebaseAvailable) RemoteSettingsFetched = true;
}

// The events are static and outlive this component, so its handlers must be taken off them.
void TovoPreStartup::OnDestroy() {
    Firebase_RemoteConfig::RemoteConfigUpdated.Remove(this, &TovoPreStartup::RemoteConfigUpdated);
    Firebase_Analytics::OnCloudChecked.Remove(this, &TovoPreStartup::OnCloudChecked);
}

}  // namespace Tovo
