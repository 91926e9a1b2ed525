/*
 * Passes the game controller's calls on to the menus, the daily challenge and the ads manager, so
 * the puzzle code needs to know just one interface. A missing menu controller, daily manager or
 * ads manager turns the forwarded call into a no-op, or into false for the interstitial query.
 */
#include "scenes/menus/MenuFeatures.h"

#include "game/ads/MobileAdsManager.h"
#include "game/daily/DailyPuzzleManager.h"
#include "game/menus/UIController.h"
#if GLYPHOR_DEV_BUILD
#include "game/puzzle/CheatingManager.h"
#endif

namespace scenes {

namespace {
Glyphor::UIController* TheUIController() {
    return Glyphor::UIController::Exists() ? Glyphor::UIController::Instance() : nullptr;
}
zentu::MobileAdsManager* TheMobileAdsManager() { return zentu::MobileAdsManager::Instance(); }
}  // namespace

void MenuFeatures::OnNewLevelStarted() {
    if (Glyphor::UIController* menus = TheUIController()) menus->OnNewLevelStarted();
}

void MenuFeatures::UpdateUI() {
    if (Glyphor::UIController* menus = TheUIController()) menus->UpdateUI();
}

void MenuFeatures::UpdatePlayerSelectingHint() {
    if (Glyphor::UIController* menus = TheUIController()) menus->UpdatePlayerSelectingHint();
}

void MenuFeatures::DailyLocalizationChanged() {
    if (Glyphor::DailyPuzzleManager::Exists()) Glyphor::DailyPuzzleManager::Instance()->LocalizationChanged();
}

bool MenuFeatures::IsInterstitialAvailable() {
    zentu::MobileAdsManager* ads = TheMobileAdsManager();
    return ads != nullptr && ads->IsInterstitialAvailable();
}

void MenuFeatures::ShowInterstitialAd() {
    if (zentu::MobileAdsManager* ads = TheMobileAdsManager()) ads->ShowInterstitialAd();
}

void MenuFeatures::OnEnable() {
    // Relays the ads manager's result through this object's own event. Registering under this is
    // what lets OnDisable remove the handler, whose lambda holds a raw pointer to this object.
    zentu::MobileAdsManager::S().OnRewardedCompleted.Add(this, [this](bool rewarded) { OnRewardedCompleted.Invoke(rewarded); });
}

void MenuFeatures::OnDisable() {
    zentu::MobileAdsManager::S().OnRewardedCompleted.RemoveAll(this);
}

bool MenuFeatures::IsCheating() {
#if GLYPHOR_DEV_BUILD
    // The cheating manager is included in development builds alone, so the call has to stay inside
    // the same condition.
    return CheatingManager::IsCheating;
#else
    return false;
#endif
}

}  // namespace scenes
