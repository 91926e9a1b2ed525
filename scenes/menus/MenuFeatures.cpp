#include "scenes/menus/MenuFeatures.h"

#include "game/ads/MobileAdsManager.h"
#include "game/daily/DailyPuzzleManager.h"
#include "game/menus/UIController.h"
#if GLYPHOR_DEV_BUILD
#include "game/puzzle/CheatingManager.h"
#endif

namespace scenes {

void MenuFeatures::OnNewLevelStarted() {
    if (Glyphor::UIController::Exists()) Glyphor::UIController::Instance()->OnNewLevelStarted();
}

void MenuFeatures::UpdateUI() {
    if (Glyphor::UIController::Exists()) Glyphor::UIController::Instance()->UpdateUI();
}

void MenuFeatures::UpdatePlayerSelectingHint() {
    if (Glyphor::UIController::Exists()) Glyphor::UIController::Instance()->UpdatePlayerSelectingHint();
}

void MenuFeatures::DailyLocalizationChanged() {
    if (Glyphor::DailyPuzzleManager::Exists()) Glyphor::DailyPuzzleManager::Instance()->LocalizationChanged();
}

bool MenuFeatures::IsInterstitialAvailable() {
    zentu::MobileAdsManager* ads = zentu::MobileAdsManager::Instance();
    return ads != nullptr && ads->IsInterstitialAvailable();
}

void MenuFeatures::ShowInterstitialAd() {
    if (zentu::MobileAdsManager* ads = zentu::MobileAdsManager::Instance()) ads->ShowInterstitialAd();
}

void MenuFeatures::OnEnable() {
    zentu::MobileAdsManager::S().OnRewardedCompleted.Add(this, [this](bool rewarded) { OnRewardedCompleted.Invoke(rewarded); });
}

void MenuFeatures::OnDisable() {
    zentu::MobileAdsManager::S().OnRewardedCompleted.RemoveAll(this);
}

bool MenuFeatures::IsCheating() {
#if GLYPHOR_DEV_BUILD
    return CheatingManager::IsCheating;
#else
    return false;
#endif
}

}  // namespace scenes
