#include "game/ads/RewardedAdsLink.h"

#include <utility>

#include "game/ads/MobileAdsManager.h"

namespace Glyphor {

bool RewardedAdsLink::IsRewardedAvailable() {
    zentu::MobileAdsManager* manager = zentu::MobileAdsManager::Instance();
    return manager != nullptr && manager->IsRewardedAvailable();
}

void RewardedAdsLink::ShowRewardedAd(std::function<void(bool success)> onComplete) {
    if (zentu::MobileAdsManager* manager = zentu::MobileAdsManager::Instance())
        manager->ShowRewardedAd(std::move(onComplete));
}

}  // namespace Glyphor
