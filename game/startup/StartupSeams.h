#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"

namespace Tovo {

/// Where the start-up chains meet the layers that are not built yet, per engine context. Each seam
/// answers at once until its layer fills it in:
/// - the ads manager: `initializeAds` is `MobileAdsManager.Initialize` on the ads manager instance
///   (once per run) and must end by raising `adsInitializeComplete`; `adsInitialized` tells whether
///   it already has; `adsUserConsent` is `MobileAdsManager.GetUserConsent`, and the ads layer raises
///   `totalAdRevenueUpdated` (ad format, new revenue, total revenue) after each paid impression;
/// - the cloud-save start-up check is `ServiceKits::cloudStartupCheck`.
struct StartupSeams {
    std::function<void()> initializeAds;
    std::function<bool()> adsInitialized;
    std::function<bool()> adsUserConsent;
    engine::Event<> adsInitializeComplete;
    engine::Event<std::string_view, double, double> totalAdRevenueUpdated;

    /// The bound on every wait of the ordered service start, in seconds of game time.
    float stepTimeoutSeconds = 10.0f;

    /// The current engine context's seams.
    static StartupSeams& Current();
    /// Starts the ads manager through the seam, or at once when no ads layer is there.
    static void InitializeAds();
    static bool AdsInitialized();
    static bool UserConsent();
};

}  // namespace Tovo
