#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/framework/SafeAreaBanner.h"
#include "game/framework/SingletonComponent.h"

namespace kits {
struct AdRecord;
}

namespace zentu {

/// The one entry to advertising: starts the mediation adapter once, keeps ads loading, paces the
/// banner, turns every n-th interstitial request into a rewarded ad when the remote settings ask,
/// ends each rewarded show with one completion, forwards consent, and books ad revenue. Until
/// `Initialize` has run every operation is inert. Main thread only.
class MobileAdsManager : public SingletonComponent<MobileAdsManager>, public SafeAreaBanner {
public:
    /// What lives for the run rather than with the manager object.
    struct Shared {
        bool hasStarted = false;
        engine::Event<> OnInitializeComplete;
        /// (ad format, revenue of this impression, new total), after each paid impression.
        engine::Event<const std::string&, double, double> TotalAdRevenueUpdated;
        /// A rewarded show has ended: true when its reward was granted.
        engine::Event<bool> OnRewardedCompleted;
        engine::Event<> OnInterstitialShow;
        engine::Event<> OnInterstitialClosed;
        engine::Event<> OnRewardedShow;
        engine::Event<> OnAppOpenShow;
        engine::Event<> OnAppOpenClosed;
        /// The caller of the rewarded show under way, called once when it ends.
        std::function<void(bool)> pendingCompletion;
        bool awaitingRewardedClose = false;
    };
    static Shared& S();

    float ellapsedd = 5.0f;
    int intershown = 0;
    bool rewardGiven = false;

    void Initialize();
    bool IsInterstitialAvailable() const;
    bool IsRewardedAvailable() const;
    void ShowInterstitialAd();
    /// `completed` hears once, when this show ends, whether it granted its reward; a completion of an
    /// earlier show that never ended is dropped uncalled.
    void ShowRewardedAd(std::function<void(bool)> completed);
    void ShowBannerAd() override;
    void TryShowBannerAd();
    void HideBannerAd() override;
    float GetBannerHeight() const override;
    bool bannerShowing() const override { return bannerShowing_; }
    static int MinLevelForBanner();
    void StartMaxConsentFlow();
    bool IsInConsentRegion() const;
    void SetUserConsent(bool consent);
    /// The home screen's default step: with no consent held, asks the player where consent applies
    /// (once the ad SDK is up) and takes consent as given elsewhere; unknown never becomes granted.
    void ApplyDefaultConsent();
    bool UserConsentWasSet() const;
    /// False until the player has answered (unknown consent is no consent).
    bool GetUserConsent() const;
    void RewardedAdRewardGranted();
    void RewardedAdRewardClosed();
    void InitializationComplete();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const kits::AdRecord& adInfo);
    void ConsentCompleted(const std::string& error);
    void ExecuteConsentComplete();

protected:
    void Start() override;
    void Update() override;

private:
    void Subscribe();
    bool bannerShowing_ = false;
};

}  // namespace zentu
