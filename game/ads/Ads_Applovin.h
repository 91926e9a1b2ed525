#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "kits/AdNetwork.h"

namespace Tovo::Advertisement {

/// One ad unit and the revenue last reported for it.
class AdPlacement {
public:
    std::string Id;
    double Value = 0.0;
};

/// Unit id to the revenue last reported, in insertion order.
using RevenueMap = std::vector<std::pair<std::string, double>>;

/// Between the ads manager and the ad-mediation kit: unit lists per format from the remote settings,
/// every unit kept loading, the revenue each reports, and the best-paying ready unit at show time.
/// Its state belongs to the engine context. Main thread only.
class Ads_Applovin {
public:
    /// The context's adapter state.
    struct State {
        engine::Event<> OnInitializeComplete;
        engine::Event<> OnRewardedAdLoaded;
        engine::Event<> OnRewardedAdGiveReward;
        engine::Event<> OnRewardedAdHidden;
        engine::Event<const std::string&, const kits::AdRecord&> OnAdRevenue;
        std::optional<std::vector<std::string>> interstitialAdUnit;
        std::optional<std::vector<std::string>> rewardedAdUnitId;
        std::optional<std::string> bannerAdUnitId;
        std::optional<std::vector<std::string>> appOpenAdUnitId;
        RevenueMap adRevenuesInterstitial;
        RevenueMap adRevenuesRewarded;
        RevenueMap adRevenuesAppOpen;
        bool hasInit = false;
        bool isInitializing = false;
        bool bVerboseLoggin = false;
        bool IsInterstitialShowing = false;
        bool interstitialTriggerReward = false;
        bool BannerShowing = false;
        /// The platform the unit lists are read for: the game reports Android.
        engine::RuntimePlatform reportedPlatform = engine::RuntimePlatform::Android;
    };
    static State& S();

    static bool IsInitialized();
    static void InitializeApplovin();
    static void UpdatePlacementsFromRemotes();
    /// A remote unit list: spaces removed, split at every comma, empty entries kept.
    static std::vector<std::string> ParseUnitList(const std::string& text);
    static void TryLoadAds();
    static void ShowInterstitialAd();
    static bool IsInsterstitialAdReady();
    static void ShowRewardedAd();
    static bool IsRewardedAdReady();
    static void ShowBanner();
    static void HideBanner();
    /// Pixels; 0 while the banner is not on screen.
    static float GetBannerHeight();
    static float GetBannerHeight(float heightDp);
    static void ShowAppOpenAdIfReady();
    static bool IsAppOpenAdReady();
    /// The unit with the strictly highest revenue (the first on ties or with none above 0); nothing for
    /// an empty map.
    static std::optional<AdPlacement> GetBestPlacement(const RevenueMap& revenues);
    /// False when the kit offers no consent dialog.
    static bool ShowConsentDialog(std::function<void(const std::string& error)> closed);
    static bool HasSetConsent();
    /// False until the player has answered.
    static bool GetUserConsent();
    static void SetUserConsent(bool consent);
    static bool IsInConsentRegion();

private:
    static void OnKitStarted();
    static void StoreRevenue(RevenueMap& map, const kits::AdRecord& record);
    static void ShowBest(kits::AdFormat format, const std::optional<std::vector<std::string>>& units,
                         const RevenueMap& revenues);
};

}  // namespace Tovo::Advertisement
