/*
 * Connects the settings controls to the sound manager, the ads manager and the eco-event switch.
 * Start places the two sliders from the current sound state, then attaches their handlers, which
 * write changes back. The consent button is judged at Start, again at each opening and once more
 * at the click. Separately, counted taps on the version label turn the eco event on, save and
 * quit.
 */
#include "game/menus/SettingsPopup.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/data/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/MobileAdsManager.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ToggleSlider.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"

namespace Glyphor {

using zentu::SoundManager;

namespace {

// The scene singletons this file reaches, each through its one accessor here (null when absent).
SoundManager* TheSoundManager() { return SoundManager::Exists() ? SoundManager::Instance() : nullptr; }
zentu::MobileAdsManager* TheMobileAdsManager() { return zentu::MobileAdsManager::Instance(); }

}  // namespace

bool SettingsPopup::IsEcoSwitchOn() {
    return PlayerPrefsTovo::GetBool(SaveContainer::DOTSECO_ACTIVE, false);
}

void SettingsPopup::Start() {
    Popup::Start();
    SoundManager* sounds = TheSoundManager();
    if (musicToggle) {
        // With no sound manager the switch shows on.
        musicToggle->defaultIsOn = sounds == nullptr || sounds->IsMusicOn();
        // The slider is placed before its handler is attached, so this first placement cannot
        // reach OnMusicValueChanged.
        musicToggle->SetToggle(musicToggle->defaultIsOn, false, false);
        engine::Ref<SettingsPopup> self = this;
        musicToggle->OnValueChanged = [self](bool on) {
            if (self) self->OnMusicValueChanged(on);
        };
    }
    if (soundToggle) {
        soundToggle->defaultIsOn = sounds == nullptr || sounds->IsSoundEffectsOn();
        soundToggle->SetToggle(soundToggle->defaultIsOn, false, false);
        engine::Ref<SettingsPopup> self = this;
        soundToggle->OnValueChanged = [self](bool on) {
            if (self) self->OnSoundEffectsValueChanged(on);
        };
    }
    UpdateVersionText();
    if (privacyConsentButton) privacyConsentButton->onClick.AddListener(this, [this] { OnPrivacyConsentButtonClicked(); });
    UpdateConsentButton();
}

void SettingsPopup::UpdateConsentButton() {
    if (!privacyConsentButton) return;
    zentu::MobileAdsManager* ads = TheMobileAdsManager();
    // With no ads manager the button is hidden as well.
    SetShown(privacyConsentButton->gameObject(), ads != nullptr && ads->IsInConsentRegion());
}

void SettingsPopup::OnPrivacyConsentButtonClicked() {
    zentu::MobileAdsManager* ads = TheMobileAdsManager();
    if (ads != nullptr && ads->IsInConsentRegion()) ads->StartMaxConsentFlow();
}

void SettingsPopup::OnShowing(const zentu::PopupData& inData) {
    Popup::OnShowing(inData);
    // The ads start after the popup is made: where consent applies is asked at each opening.
    UpdateConsentButton();
    // Lower-casing lets both "EN" and "en" match.
    SetShown(specialThanks.Get(), engine::Unicode::AsciiToLower(PlayerProfile::SavedLanguage()) == "en");
}

void SettingsPopup::OnMusicValueChanged(bool isOn) {
    SoundManager* sounds = TheSoundManager();
    // The manager is written to only when its state differs from the switch, so a repeated value
    // changes nothing.
    if (sounds != nullptr && sounds->IsMusicOn() != isOn)
        sounds->SetSoundTypeOnOff(SoundManager::SoundType::Music, isOn);
}

void SettingsPopup::OnSoundEffectsValueChanged(bool isOn) {
    SoundManager* sounds = TheSoundManager();
    if (sounds != nullptr && sounds->IsSoundEffectsOn() != isOn) {
        sounds->SetSoundTypeOnOff(SoundManager::SoundType::SoundEffect, isOn);
    }
}

void SettingsPopup::UpdateVersionText() {
    // While the event is off the label keeps the colour it already has.
    if (IsEcoSwitchOn() && versionText) versionText->SetColor(engine::Color{0, 1, 0, 1});
}

void SettingsPopup::TappedVersion() {
    // Once the event is active further taps are ignored, so the game does not quit again.
    if (VuzoEcoManager::IsVuzoEcoActive()) return;
    // The count is raised before the comparison: taps 1 to 19 return here and the 20th goes on.
    if (++taps < TapsForEcoEvent) return;
    VuzoEcoManager::SetIsVuzoEcoActive(true);
    // The switch must be on disk before the application goes.
    PlayerPrefsTovo::Save();
    engine::Application::Quit();
}

void SettingsPopup::OnPrivacyPolicyClicked() {
    if (privacyPolicyUrl.empty()) return;
    engine::Application::OpenURL(privacyPolicyUrl);
}

}  // namespace Glyphor
