/*
 * Checks every frame until a level is active and both an interstitial and a rewarded ad are
 * available, then shows the named view once.
 */
#include "scenes/ads/AdsShowcase.h"

#if GLYPHOR_DEV_BUILD

#include "engine/core/GameObject.h"
#include "game/ads/MobileAdsManager.h"
#include "game/ads/RewardAdButton.h"
#include "game/puzzle/GameController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace scenes {

void AdsShowcase::Update() {
    zentu::MobileAdsManager* ads = zentu::MobileAdsManager::Instance();
    Glyphor::GameController* game =
        Glyphor::GameController::Exists() ? Glyphor::GameController::Instance() : nullptr;
    if (done_ || ads == nullptr || game == nullptr || !game->CurrentActiveLevel ||
        !ads->IsInterstitialAvailable() || !ads->IsRewardedAvailable())
        return;
    // Set before the name is looked at, so an unknown name ends the waiting too.
    done_ = true;
    if (view == "interstitial") {
        ads->ShowInterstitialAd();
    } else if (view == "reward_granted") {
        // Inactive buttons count as well; the first coins button is told its ad succeeded, without
        // one being shown.
        for (auto* button : engine::FindObjectsOfType<Glyphor::RewardAdButton>(true)) {
            if (!button->useHint) {
                button->CompleteMethod(true);
                break;
            }
        }
    } else if (view == "banner") {
        Tovo::Firebase_RemoteConfig::BannerLevel = 0;
        ads->ShowBannerAd();
    }
}

}  // namespace scenes

#endif
