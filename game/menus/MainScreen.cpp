/*
 * Keeps the main screen's locks and cloud invitation in step with the player's progress. Start
 * does the one-time setup; Refresh recomputes everything and runs on each Show, on a language
 * change and when the cloud popup updates. The two counting functions compare progress with
 * remote-config thresholds, and a result above zero means still locked. No lock state is stored
 * here, so Refresh can be repeated freely.
 */
#include "game/menus/MainScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Unicode.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/MobileAdsManager.h"
#include "game/content/LanguageLetters.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace zentu {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
MobileAdsManager* TheMobileAdsManager() { return MobileAdsManager::Instance(); }

}  // namespace

using Tovo::Firebase_RemoteConfig;

int MainScreen::LevelsMissingForEvent() {
    // Not clamped: with a threshold of 20 and level 12 completed 8 remain, while level 25 gives
    // -5. The caller treats zero and below as unlocked.
    return Firebase_RemoteConfig::DailyChallenge_Show_Level -
           Glyphor::GameController::LastCompletedLevelNumber();
}

int MainScreen::WordsMissingForMachine() {
    // Widened before subtracting so that large word counts cannot overflow an int. A threshold of
    // 50 with 30 extra words and 25 others gives -5, returned as 0.
    const long long missing = static_cast<long long>(Firebase_RemoteConfig::RewardMachine_Show_Words) -
                              PlayerProfile::ExtraWordsFound() - PlayerProfile::WordsFound();
    return missing < 0 ? 0 : static_cast<int>(missing);
}

void MainScreen::Start() {
    Screen::Start();
    // Start does not decide on the invitation itself; it stays hidden until a Refresh finds a
    // reason to show it.
    HideCloudSavePopup();
    if (!Firebase_RemoteConfig::MAXOnboarding) {
        MobileAdsManager* ads = TheMobileAdsManager();
        engine::Log::Info(std::string("USER CONSENT :") + (ads != nullptr && ads->UserConsentWasSet() ? "True" : "False"));
        Invoke("CheckForGDPR", 0.1f, [] {
            // The manager is looked up again when the delay ends, since it may have appeared or
            // gone since Start.
            if (MobileAdsManager* manager = TheMobileAdsManager()) manager->ApplyDefaultConsent();
        });
    }
    Glyphor::SetShown(_boardsButton.Get(), Firebase_RemoteConfig::UseBoardsFeature);
    UpdateEventUnlock();
    UpdateMachineLock();
    if (localization != nullptr) localization->OnLocalize.Add(this, &MainScreen::Refresh);
}

void MainScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    Refresh();
}

void MainScreen::Refresh() {
    UpdateEventUnlock();
    UpdateMachineLock();
    UpdateCloudPopup();
}

void MainScreen::UpdateEventUnlock() {
    const int remaining = LevelsMissingForEvent();
    Glyphor::SetShown(_eventUnlockObject.Get(), remaining > 0);
    // The text is written only while the lock is visible; afterwards the hidden object keeps its
    // last count.
    if (remaining > 0 && _levelsForEventUnlockText) {
        _levelsForEventUnlockText->SetText(
            std::to_string(remaining) + " " +
            Glyphor::LanguageLetters::CaptionToDisplay(
                Glyphor::TranslateTerm(localization, "Main/Levels"), localization));
    }
}

void MainScreen::UpdateMachineLock() {
    const int remaining = WordsMissingForMachine();
    Glyphor::SetShown(_machineUnlockObject.Get(), remaining > 0);
    // The button's group takes touches only once no words are missing.
    if (_machineButton) _machineButton->blocksRaycasts = remaining <= 0;
    if (remaining > 0 && _wordsForaAchineUnlockText) {
        _wordsForaAchineUnlockText->SetText(
            std::to_string(remaining) + " " +
            Glyphor::LanguageLetters::CaptionToDisplay(
                Glyphor::TranslateTerm(localization, "Avatar/avatar.words"), localization));
    }
}

void MainScreen::UpdateCloudPopup() {
    // Without a cloud sign-in there is nothing to invite the player to.
    if (!cloud || PlayerProfile::MaxLevel() < 0 || cloud->IsSignedIn()) {
        HideCloudSavePopup();
    } else {
        ShowCloudSavePopup();
    }
}

void MainScreen::ShowCloudSavePopup() {
    Glyphor::SetShown(_cloudSavePopup.Get(), true);
}

void MainScreen::HideCloudSavePopup() {
    Glyphor::SetShown(_cloudSavePopup.Get(), false);
}

}  // namespace zentu
