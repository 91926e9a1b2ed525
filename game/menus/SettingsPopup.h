#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zentu {
class ToggleSlider;
}

namespace Glyphor {

/// The settings: the music and sound-effect switches, the privacy-policy link, the ad-consent
/// button where consent applies, the version label and an English-only thank-you line. Twenty taps
/// on the version label switch the eco-impact event on for this device and quit, so that the game
/// starts again with it.
class SettingsPopup : public zentu::Popup {
public:
    engine::Ref<zentu::ToggleSlider> musicToggle;
    engine::Ref<zentu::ToggleSlider> soundToggle;
    std::string privacyPolicyUrl;
    engine::Ref<engine::Button> versionButton;
    /// Shown only where the ads manager reports a consent region.
    engine::Ref<engine::Button> privacyConsentButton;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::GameObject> specialThanks;
    /// Taps on the version label since the popup was created.
    int taps = 0;

    /// Taps that switch the eco event on.
    static constexpr int TapsForEcoEvent = 20;

    /// Whether the eco event was switched on for this device.
    static bool IsEcoSwitchOn();

    void OnPrivacyPolicyClicked();
    /// Opens the ad-consent form where consent applies.
    void OnPrivacyConsentButtonClicked();
    void TappedVersion();
    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);
    /// Green once the eco event is on.
    void UpdateVersionText();

protected:
    void Start() override;
    void OnShowing(const zentu::PopupData& inData) override;

private:
    void UpdateConsentButton();
};

}  // namespace Glyphor
