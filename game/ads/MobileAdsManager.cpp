/*
 * Runs advertising for the game on top of `Ads_Applovin`, which chooses and shows the units.
 * `Initialize` marks the shared state as started, hooks this object to the adapter's events and
 * opens the consent flow on the first run; after that, `Update` drives the kit and the load cycle.
 * A rewarded show goes down through `ShowRewardedAd` and comes back as two separate events, grant
 * and close, and the caller hears the result at the close. `Shared` holds what must survive a new
 * manager object, including the pending completion, while counters and `rewardGiven` belong to the
 * object.
 */
#include "game/ads/MobileAdsManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/NumberText.h"
#include "game/ads/Ads_Applovin.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/RemoteConfigValuesAds.h"
#include "game/services/ServiceKits.h"
#include "kits/AdNetwork.h"
#include "kits/Analytics.h"

namespace zentu {

using Tovo::Advertisement::Ads_Applovin;

namespace {

// Seconds between load walks; it matches the starting value of `ellapsedd`.
constexpr float kLoadCycleSeconds = 5.0f;

kits::AdNetwork* Kit() {
    return Tovo::ServiceKits::Current().adNetwork;
}

// The stored total as a number: written with a dot, read also with a comma, which an earlier
// build wrote under a comma locale. Nothing for text that is not a non-negative number.
std::optional<double> ParseTotal(std::string text) {
    // "12,5" is read as 12.5. This works for a decimal comma only, so the text must carry no
    // grouping commas.
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0.0;
    // Written as a negated comparison so that NaN is refused along with negative numbers. Totals
    // above 1e12 are refused too, and the caller then counts from 0.
    if (!engine::NumberText::TryParse(text, value) || !(value >= 0.0) || value > 1e12) return std::nullopt;
    return value;
}

}  // namespace

MobileAdsManager::Shared& MobileAdsManager::S() {
    return engine::ContextState<Shared>();
}

// The adapter reports to these three handlers: paid revenue, a granted reward and the end of a
// show. Without them a rewarded ad would play but its caller would not be told.
void MobileAdsManager::Subscribe() {
    Ads_Applovin::State& adapter = Ads_Applovin::S();
    adapter.OnAdRevenue.Add(this, &MobileAdsManager::OnAdRevenuePaidEvent);
    adapter.OnRewardedAdGiveReward.Add(this, &MobileAdsManager::RewardedAdRewardGranted);
    adapter.OnRewardedAdHidden.Add(this, &MobileAdsManager::RewardedAdRewardClosed);
}

void MobileAdsManager::Start() {
    // A manager made after a restart keeps serving the adapter's callbacks of the first start.
    if (S().hasStarted) Subscribe();
}

void MobileAdsManager::Initialize() {
    Shared& s = S();
    if (s.hasStarted) return;
    // Set before the rest because `StartMaxConsentFlow` and the other operations below return at
    // once while it is false.
    s.hasStarted = true;
    // Added before the adapter starts, so a kit that finishes during the call is still heard.
    Ads_Applovin::S().OnInitializeComplete.Add(this, &MobileAdsManager::InitializationComplete);
    Ads_Applovin::InitializeApplovin();
    Subscribe();
    if (PlayerPrefsTovo::GetBool("firstAdInit", true)) {
        // Stored before the flow runs, so the flow is not repeated on the next launch even if the
        // player leaves without answering.
        PlayerPrefsTovo::SetBool("firstAdInit", false);
        if (Tovo::Firebase_RemoteConfig::MAXOnboarding)
            StartMaxConsentFlow();
        else
            Tovo::AnalyticsController::CustomEvent("CONSENT_FLOW_DEFAULT");
    }
}

void MobileAdsManager::InitializationComplete() {
    // Removes itself first, then passes the news on through the manager's own event, which is
    // where `ApplyDefaultConsent` waits. The banner follows one second later and is still subject
    // to the level check.
    Ads_Applovin::S().OnInitializeComplete.Remove(this, &MobileAdsManager::InitializationComplete);
    S().OnInitializeComplete.Invoke();
    Invoke("ShowBannerAd", 1.0f, &MobileAdsManager::ShowBannerAd);
}

void MobileAdsManager::Update() {
    if (!S().hasStarted) return;
    // The kit runs on unscaled time, while the load countdown below uses `deltaTime`.
    if (kits::AdNetwork* kit = Kit()) kit->Update(engine::Time::unscaledTime());
    // Despite its name this counts down: it starts at 5, and a new load walk begins each time it
    // reaches 0. Units that are already ready are skipped by the walk.
    ellapsedd -= engine::Time::deltaTime();
    if (ellapsedd <= 0.0f) {
        Ads_Applovin::TryLoadAds();
        ellapsedd = kLoadCycleSeconds;
    }
}

bool MobileAdsManager::IsInterstitialAvailable() const {
    return S().hasStarted && Ads_Applovin::IsInsterstitialAdReady();
}

bool MobileAdsManager::IsRewardedAvailable() const {
    return S().hasStarted && Ads_Applovin::IsRewardedAdReady();
}

// With an override of 3, the first and second requests show interstitials; the third finds 3 < 3
// false, resets the count and shows a rewarded ad. A negative value turns the swap off, and 0 or 1
// swaps each request.
void MobileAdsManager::ShowInterstitialAd() {
    if (!S().hasStarted) return;
    ++intershown;
    const int n = Tovo::RemoteConfigValuesAds::INTERSTITIAL_OVERRIDE;
    if (n < 0 || intershown < n) {
        Ads_Applovin::ShowInterstitialAd();
        return;
    }
    intershown = 0;
    // No caller waits for this show, but `OnRewardedCompleted` still fires when it closes.
    ShowRewardedAd(nullptr);
}

// Before `Initialize` the call returns without calling `completed`. Otherwise the result arrives
// through `RewardedAdRewardClosed`, possibly long after this method has returned.
void MobileAdsManager::ShowRewardedAd(std::function<void(bool)> completed) {
    Shared& s = S();
    if (!s.hasStarted) return;
    engine::Log::Info("Tovo.ShowRewardedAd 1");
    // Cleared so that a grant left over from an earlier show cannot count for this one.
    rewardGiven = false;
    engine::Log::Info("Tovo.ShowRewardedAd 2");
    // A show that never ended (nothing was ready) never calls its caller back.
    s.pendingCompletion = std::move(completed);
    // Set before the adapter is called, because the adapter can raise events during that call. The
    // availability below is only logged: the show goes ahead regardless, since the adapter may
    // play an interstitial instead.
    s.awaitingRewardedClose = true;
    engine::Log::Info(std::string("Tovo.ShowRewardedAd is loaded: ") + (IsRewardedAvailable() ? "True" : "False"));
    Ads_Applovin::ShowRewardedAd();
}

// Only notes the grant; payment waits for the close, so the player is back in the game when it
// happens.
void MobileAdsManager::RewardedAdRewardGranted() {
    rewardGiven = true;
}

void MobileAdsManager::RewardedAdRewardClosed() {
    Shared& s = S();
    // Each show ends once; a second close of the same show is not a second completion.
    if (!s.awaitingRewardedClose) return;
    s.awaitingRewardedClose = false;
    // The result and the completion are moved into locals before anyone is told, so a listener
    // that starts another show cannot change what this one reports.
    const bool rewarded = rewardGiven;
    std::function<void(bool)> completion = std::move(s.pendingCompletion);
    // A moved-from `std::function` has an unspecified value, so it is emptied explicitly.
    s.pendingCompletion = nullptr;
    s.OnRewardedCompleted.Invoke(rewarded);
    if (completion) completion(rewarded);
    rewardGiven = false;
}

int MobileAdsManager::MinLevelForBanner() {
    return Tovo::Firebase_RemoteConfig::BannerLevel;
}

void MobileAdsManager::ShowBannerAd() {
    // With a banner level of 5, a player whose highest level is 4 sees no banner, and at 5 it
    // appears.
    if (!S().hasStarted || PlayerProfile::MaxLevel() < Tovo::Firebase_RemoteConfig::BannerLevel) return;
    // Means requested, not visible. It stays set even if the height is still 0, so
    // `TryShowBannerAd` does not ask again.
    bannerShowing_ = true;
    Ads_Applovin::ShowBanner();
    // Layouts make room only for a banner that is really there.
    if (GetBannerHeight() > 0.0f) SafeAreaBanner::OnBannerShow.Invoke();
}

void MobileAdsManager::TryShowBannerAd() {
    if (!bannerShowing_) ShowBannerAd();
}

void MobileAdsManager::HideBannerAd() {
    if (!S().hasStarted || !Ads_Applovin::IsInitialized()) return;
    // Must be read before hiding, since the adapter reports 0 afterwards. The hide event then goes
    // out only if layouts had room taken from them.
    const bool wasUp = GetBannerHeight() > 0.0f;
    bannerShowing_ = false;
    Ads_Applovin::HideBanner();
    if (wasUp) SafeAreaBanner::OnBannerHide.Invoke();
}

float MobileAdsManager::GetBannerHeight() const {
    return S().hasStarted && Ads_Applovin::IsInitialized() ? Ads_Applovin::GetBannerHeight() : 0.0f;
}

void MobileAdsManager::StartMaxConsentFlow() {
    if (!S().hasStarted) return;
    Tovo::AnalyticsController::CustomEvent("CONSENT_FLOW_MAX");
    if (IsInConsentRegion()) {
        Tovo::AnalyticsController::CustomEvent("CONSENT_MAX_REQUIRED");
        // The dialog can outlive this object, so the callback holds a reference that it checks
        // before use.
        Ads_Applovin::ShowConsentDialog([ref = engine::Ref<MobileAdsManager>(this)](const std::string& error) {
            if (MobileAdsManager* self = ref.Get()) self->ConsentCompleted(error);
        });
    } else {
        SetUserConsent(true);
        Tovo::AnalyticsController::CustomEvent("CONSENT_MAX_NOT_REQUIRED");
    }
}

// Runs whether or not the dialog reports an error, and logs the completion a tenth of a second
// later.
void MobileAdsManager::ConsentCompleted(const std::string&) {
    Invoke("ExecuteConsentComplete", 0.1f, &MobileAdsManager::ExecuteConsentComplete);
}

void MobileAdsManager::ExecuteConsentComplete() {
    Tovo::AnalyticsController::CustomEvent("CONSENT_MAX_COMPLETED");
}

bool MobileAdsManager::IsInConsentRegion() const {
    if (!S().hasStarted) return false;
    kits::AdNetwork* kit = Kit();
    // Until the kit is up the location is not known, so the answer is yes. The adapter's method of
    // the same name answers no without a kit.
    if (kit == nullptr || !kit->IsInitialized()) return true;
    switch (kit->Geography()) {
        case kits::ConsentGeography::Unknown:
            engine::Log::Info("User's geography could not be determined. Showing consent popup as a precaution.");
            return true;
        case kits::ConsentGeography::Gdpr:
            engine::Log::Info("User is in the EEA or UK. GDPR consent is required.");
            return true;
        case kits::ConsentGeography::Other:
            engine::Log::Info("User is not in a GDPR-restricted region. Proceeding without consent.");
            return false;
        default:
            return false;
    }
}

void MobileAdsManager::SetUserConsent(bool consent) {
    if (!S().hasStarted) return;
    Ads_Applovin::SetUserConsent(consent);
}

// Can run twice for one request: if the SDK is not up it registers itself and returns, then the
// completion event calls it again. An answer already held ends it at the top, so a player's choice
// is not overwritten.
void MobileAdsManager::ApplyDefaultConsent() {
    Shared& s = S();
    if (!s.hasStarted || UserConsentWasSet()) return;
    if (!Ads_Applovin::IsInitialized()) {
        // Where consent applies is known only once the SDK is up.
        s.OnInitializeComplete.Add(this, &MobileAdsManager::ApplyDefaultConsent);
        return;
    }
    s.OnInitializeComplete.Remove(this, &MobileAdsManager::ApplyDefaultConsent);
    if (!IsInConsentRegion()) {
        SetUserConsent(true);
        return;
    }
    Ads_Applovin::ShowConsentDialog([ref = engine::Ref<MobileAdsManager>(this)](const std::string&) {
        MobileAdsManager* self = ref.Get();
        // Copies the answer only if one was given; closing the dialog without answering leaves
        // consent unset. Going through `SetUserConsent` also updates the do-not-sell flag.
        if (self != nullptr && Ads_Applovin::HasSetConsent()) self->SetUserConsent(Ads_Applovin::GetUserConsent());
    });
}

bool MobileAdsManager::UserConsentWasSet() const {
    return S().hasStarted && Ads_Applovin::HasSetConsent();
}

bool MobileAdsManager::GetUserConsent() const {
    return S().hasStarted && Ads_Applovin::HasSetConsent() && Ads_Applovin::GetUserConsent();
}

// Logs the impression, adds it to the stored total and then tells listeners. The two outside calls
// are caught separately, so a failure in analytics does not stop the booking.
void MobileAdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const kits::AdRecord& adInfo) {
    // An analytics failure must not reach the ad network's callback.
    try {
        if (kits::Analytics* analytics = Tovo::ServiceKits::Current().analytics) {
            analytics->LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                  {"ad_source", adInfo.networkName},
                                                  {"ad_unit_name", adUnitId},
                                                  {"ad_format", adInfo.format},
                                                  {"value", adInfo.revenue},
                                                  {"currency", std::string("USD")}});
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Tovo.ADS. ad_impression was not logged: ") + e.what());
    }
    const std::string stored = PlayerPrefsTovo::GetString(SaveContainer::AdsManager_TotalRevenue, "0");
    std::optional<double> total = ParseTotal(stored);
    if (!total) {
        engine::Log::Warning("Tovo.ADS. The stored ad revenue \"" + stored + "\" is not a number; counting from 0");
        total = 0.0;
    }
    // A negative revenue does not lower the total: 1.25 plus 0.02 gives 1.27, while -1 leaves
    // 1.25. With 0.0 as the first argument, `std::max` also turns NaN into 0.
    const double updated = *total + std::max(0.0, adInfo.revenue);
    // Saved before listeners are told, so one that throws cannot lose the amount. They receive the
    // revenue as reported, even when it is negative.
    PlayerPrefsTovo::SetString(SaveContainer::AdsManager_TotalRevenue, engine::NumberText::Format(updated));
    try {
        S().TotalAdRevenueUpdated.Invoke(adInfo.format, adInfo.revenue, updated);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Tovo.ADS. A revenue listener failed: ") + e.what());
    }
}

}  // namespace zentu
