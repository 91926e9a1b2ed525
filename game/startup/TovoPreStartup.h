#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Localization;
}  // namespace engine

namespace Tovo {

/// The boot scene's controller: opens the key/value store, picks the interface language, starts
/// analytics (and with it the remote settings and the cloud check), waits for both to answer or
/// for `ignoreFirebaseTimer` to run out, fills the progress bar to half, then loads `sceneName`.
class TovoPreStartup : public engine::Behaviour {
public:
    bool RemoteSettingsFetched = false;
    bool CloudSavesChecked = false;
    std::string sceneName = "Startup";
    /// Progress bar; may be absent.
    engine::Ref<engine::Image> fillImage;
    bool bisstarting = false;
    /// Seconds left before the wait is given up.
    float ignoreFirebaseTimer = 10.0f;
    float ellapsed = 0.0f;
    /// The terms and current language (scene value); outlives the scene.
    engine::Localization* localization = nullptr;

    /// Set when the device language had no code on a first launch.
    static bool UnidentifiedLanguage();
    static std::string GetSavedLanguage();
    static std::string GetStartingLang();

    /// Reloads the localisation sources once when the store asks for it ("i2locupdates").
    void UpdateI2Loc();
    void StartGameScene();
    void RemoteConfigUpdated() { RemoteSettingsFetched = true; }
    /// Also ends the wait for remote settings when the analytics kit did not start: none will come.
    void OnCloudChecked();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Advance(float delta);
};

}  // namespace Tovo
