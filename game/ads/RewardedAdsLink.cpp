#include "game/ads/RewardedAdsLink.h"

#include <utility>

#include "game/ads/MobileAdsManager.h"

namespace Glyphor {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
zentu::MobileAdsManager* TheMobileAdsManager() { return zentu::MobileAdsManager::Instance(); }

}  // namespace

bool RewardedAdsLink::IsRewardedAvailable() {
    zentu::MobileAdsManager* manager = TheMobileAdsManager();
    return manager != nullptr && manager->IsRewardedAvailable();
}

void RewardedAdsLink::ShowRewardedAd(std::function<void(bool success)> onComplete) {
    if (zentu::MobileAdsManager* manager = TheMobileAdsManager())
        manager->ShowRewardedAd(std::move(onComplete));
}

}  // namespace Glyphor
