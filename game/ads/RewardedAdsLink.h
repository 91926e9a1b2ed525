#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "game/daily/DailyRewardedAds.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace Glyphor {

/// The rewarded ads the popups and the daily screens ask for, served by the scene's ads manager.
/// Without a manager nothing is available and no completion follows.
class RewardedAdsLink : public engine::Behaviour, public IRewardedAds, public IDailyRewardedAds {
public:
    bool IsRewardedAvailable() override;
    void ShowRewardedAd(std::function<void(bool success)> onComplete) override;
};

}  // namespace Glyphor
