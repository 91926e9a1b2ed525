#pragma once

#include <functional>

namespace Glyphor {

/// The rewarded ads the daily screens ask for (extra tries, a second coin flip); the ads layer
/// implements it. Without one the buttons stay disabled with "No ad available.".
class IDailyRewardedAds {
public:
    virtual ~IDailyRewardedAds() = default;
    virtual bool IsRewardedAvailable() = 0;
    /// `onComplete` hears once whether the ad granted its reward.
    virtual void ShowRewardedAd(std::function<void(bool success)> onComplete) = 0;
};

}  // namespace Glyphor
