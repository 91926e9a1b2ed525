/*
 * Picks and shows ads through the mediation kit, using unit lists read from the remote settings.
 * `InitializeApplovin` fills the lists and starts the kit; the kit's answer reaches
 * `OnKitStarted`, which zeroes the revenue maps, installs the callbacks and starts the first load
 * walks. Loaded ads then write their revenue into those maps, and the show methods read them to
 * choose a unit. Kit callbacks are turned into events on the shared `State`, which is how
 * listeners learn of rewards, closes and paid impressions. Without a kit the show and query
 * methods do nothing or answer false.
 */
#include "game/ads/Ads_Applovin.h"

#include <algorithm>

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "game/services/AnalyticsController.h"
#include "game/services/RemoteConfigValuesAds.h"
#include "game/services/ServiceKits.h"

namespace Tovo::Advertisement {

namespace {

using kits::AdFormat;

// Looks the kit up at each call instead of keeping a pointer, so callers must check for null each
// time.
kits::AdNetwork* Kit() {
    return ServiceKits::Current().adNetwork;
}

// Gives each distinct unit a starting revenue of 0, in list order, so a unit can be chosen before
// it has reported anything. The list "a", "b", "a" gives a and b once each, and an absent list
// gives an empty map.
RevenueMap ZeroMap(const std::optional<std::vector<std::string>>& units) {
    RevenueMap map;
    if (!units) return map;
    for (const std::string& id : *units) {
        // Empty ids are never loaded, so they have no revenue to track.
        if (id.empty()) continue;
        if (std::none_of(map.begin(), map.end(), [&](const auto& e) { return e.first == id; })) map.emplace_back(id, 0.0);
    }
    return map;
}

// Asks the kit to load each unit in list order, skipping ready units and empty ids, waiting between loads.
engine::Task LoadWalk(AdFormat format, std::vector<std::string> units, float wait) {
    // `units` is a by-value parameter, so the coroutine holds its own copy. The walk runs on after
    // its caller has returned, and a reference to the state's list could change or dangle during a
    // wait.
    for (const std::string& id : units) {
        // Fetched again on each pass because the kit may be gone after the wait.
        kits::AdNetwork* kit = Kit();
        if (kit == nullptr) co_return;
        if (id.empty() || kit->IsReady(format, id)) continue;
        kit->LoadAd(format, id);
        // Reached only after a load was requested, so ready units cost no time. With a wait of 1
        // and three units of which the second is ready, the loads go out at about 0 and 1 seconds.
        co_await engine::WaitForSeconds{wait};
    }
}

void StartWalk(AdFormat format, const std::optional<std::vector<std::string>>& units, float wait) {
    if (units && !units->empty()) engine::Tasks::Run(LoadWalk(format, *units, wait));
}

// True as soon as one unit with a non-empty id is ready, whatever its revenue, which matches the
// fallback in `ShowBest`.
bool AnyReady(AdFormat format, const std::optional<std::vector<std::string>>& units) {
    kits::AdNetwork* kit = Kit();
    if (kit == nullptr || !units) return false;
    return std::any_of(units->begin(), units->end(),
                       [&](const std::string& id) { return !id.empty() && kit->IsReady(format, id); });
}

}  // namespace

Ads_Applovin::State& Ads_Applovin::S() {
    return engine::ContextState<State>();
}

bool Ads_Applovin::IsInitialized() {
    return Kit() != nullptr && Kit()->IsInitialized();
}

// Example: "a, b,,c" loses its space and becomes "a", "b", "" and "c". Text with no comma gives
// one entry, so empty text gives a list holding one empty id, not an empty list; users of the
// lists therefore skip empty ids themselves.
std::vector<std::string> Ads_Applovin::ParseUnitList(const std::string& text) {
    std::string compact;
    for (char c : text)
        if (c != ' ') compact += c;
    std::vector<std::string> units;
    size_t start = 0;
    for (size_t comma; (comma = compact.find(',', start)) != std::string::npos; start = comma + 1)
        units.push_back(compact.substr(start, comma - start));
    // The piece after the last comma, or the whole text when there is none; the loop only emits
    // pieces that end at a comma.
    units.push_back(compact.substr(start));
    return units;
}

// Reads the remote values as they are at this moment. A platform other than the two below leaves
// the lists as they were, which is unset on a fresh state. The banner has a single id, so it only
// loses its spaces and is not split.
void Ads_Applovin::UpdatePlacementsFromRemotes() {
    State& s = S();
    const auto banner = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    if (s.reportedPlatform == engine::RuntimePlatform::Android) {
        s.interstitialAdUnit = ParseUnitList(RemoteConfigValuesAds::ANDROID_INTERSTITIAL_IDS);
        s.rewardedAdUnitId = ParseUnitList(RemoteConfigValuesAds::ANDROID_REWARDED_IDS);
        s.bannerAdUnitId = banner(RemoteConfigValuesAds::ANDROID_BANNER_ID);
        s.appOpenAdUnitId = ParseUnitList(RemoteConfigValuesAds::ANDROID_APPOPEN_IDS);
    } else if (s.reportedPlatform == engine::RuntimePlatform::IPhonePlayer) {
        s.interstitialAdUnit = ParseUnitList(RemoteConfigValuesAds::IOS_INTERSTITIAL_IDS);
        s.rewardedAdUnitId = ParseUnitList(RemoteConfigValuesAds::IOS_REWARDED_IDS);
        s.bannerAdUnitId = banner(RemoteConfigValuesAds::IOS_BANNER_ID);
        s.appOpenAdUnitId = ParseUnitList(RemoteConfigValuesAds::IOS_APPOPEN_IDS);
    }
}

void Ads_Applovin::InitializeApplovin() {
    State& s = S();
    // Repeated calls stop here, both while the kit is starting and after it has started, so the
    // callbacks and first walks are set up once.
    if (s.hasInit || s.isInitializing) return;
    s.isInitializing = true;
    kits::AdNetwork* kit = Kit();
    UpdatePlacementsFromRemotes();
    if (kit == nullptr) {
        engine::Log::Warning("Tovo.ADS. No ad network to start");
        return;
    }
    // Set before `Initialize` so that a kit that answers at once still finds the callback.
    kit->callbacks.initialized = [] { OnKitStarted(); };
    kit->Initialize();
}

void Ads_Applovin::StoreRevenue(RevenueMap& map, const kits::AdRecord& record) {
    if (record.adUnitId.empty()) return;
    for (auto& [id, value] : map) {
        if (id != record.adUnitId) continue;
        value = record.revenue;
        return;
    }
    map.emplace_back(record.adUnitId, record.revenue);
}

void Ads_Applovin::OnKitStarted() {
    State& s = S();
    kits::AdNetwork* kit = Kit();
    if (kit == nullptr) return;
    s.hasInit = true;
    // The maps are built before the load callback is installed; built afterwards, they would wipe
    // revenue already reported.
    s.adRevenuesInterstitial = ZeroMap(s.interstitialAdUnit);
    s.adRevenuesRewarded = ZeroMap(s.rewardedAdUnitId);
    s.adRevenuesAppOpen = ZeroMap(s.appOpenAdUnitId);
    // The callbacks capture nothing and call `S()` when they run, so they hold no reference to the
    // state seen here.
    kit->callbacks.loaded = [](AdFormat format, const kits::AdRecord& record) {
        State& st = S();
        if (format == AdFormat::Interstitial) {
            StoreRevenue(st.adRevenuesInterstitial, record);
            engine::Log::Info("OnInterstitialLoadedEvent revenue: " + std::to_string(record.revenue) +
                              " precision: " + record.revenuePrecision);
        } else if (format == AdFormat::Rewarded) {
            StoreRevenue(st.adRevenuesRewarded, record);
            st.OnRewardedAdLoaded.Invoke();
        } else if (format == AdFormat::AppOpen) {
            StoreRevenue(st.adRevenuesAppOpen, record);
        }
    };
    kit->callbacks.loadFailed = [](AdFormat format, const std::string& id) {
        // The banner reloads on its own schedule; the other formats wait for the next walk.
        if (format == AdFormat::Banner && Kit() != nullptr) Kit()->LoadAd(AdFormat::Banner, id);
    };
    kit->callbacks.displayed = [](AdFormat format, const kits::AdRecord&) {
        if (format == AdFormat::Interstitial) S().IsInterstitialShowing = true;
    };
    kit->callbacks.displayFailed = [](AdFormat format, const kits::AdRecord&) {
        if (format == AdFormat::Interstitial) S().IsInterstitialShowing = false;
    };
    kit->callbacks.hidden = [](AdFormat format, const kits::AdRecord&) {
        State& st = S();
        if (format == AdFormat::Interstitial) {
            st.IsInterstitialShowing = false;
            // An interstitial played in place of a rewarded ad ends like one: its close is passed
            // on as a rewarded close. An ordinary interstitial has the flag cleared and raises
            // nothing here.
            if (st.interstitialTriggerReward) st.OnRewardedAdHidden.Invoke();
        } else if (format == AdFormat::Rewarded) {
            st.OnRewardedAdHidden.Invoke();
        } else if (format == AdFormat::AppOpen) {
            // The next app-open ad is requested as soon as this one closes, without waiting for
            // the next `TryLoadAds`.
            StartWalk(AdFormat::AppOpen, st.appOpenAdUnitId, 0.25f);
        }
    };
    kit->callbacks.rewardReceived = [](const kits::AdRecord& record) {
        engine::Log::Info("Rewarded user: 1 coins (" + record.adUnitId + ")");
        S().OnRewardedAdGiveReward.Invoke();
    };
    kit->callbacks.revenuePaid = [](AdFormat, const kits::AdRecord& record) {
        S().OnAdRevenue.Invoke(record.adUnitId, record);
    };
    if (s.bannerAdUnitId && !s.bannerAdUnitId->empty()) {
        kit->CreateBanner(*s.bannerAdUnitId);
        engine::Log::Info("InitializeBannerAds");
    }
    // The walks start after the callbacks are in place, because load results come back through
    // them.
    StartWalk(AdFormat::Interstitial, s.interstitialAdUnit, 1.0f);
    StartWalk(AdFormat::Rewarded, s.rewardedAdUnitId, 1.0f);
    StartWalk(AdFormat::AppOpen, s.appOpenAdUnitId, 0.25f);
    // Raised last, so listeners find `hasInit` set, the callbacks installed and the banner
    // created.
    s.OnInitializeComplete.Invoke();
}

void Ads_Applovin::TryLoadAds() {
    State& s = S();
    StartWalk(AdFormat::Rewarded, s.rewardedAdUnitId, 1.0f);
    StartWalk(AdFormat::Interstitial, s.interstitialAdUnit, 1.0f);
    StartWalk(AdFormat::AppOpen, s.appOpenAdUnitId, 0.25f);
}

std::optional<AdPlacement> Ads_Applovin::GetBestPlacement(const RevenueMap& revenues) {
    if (revenues.empty()) return std::nullopt;
    // Starting from the first unit at 0 makes it the answer when no revenue is above 0. With a at
    // 0.01, b at 0.03 and c at 0.03, b wins, since c is not strictly higher.
    AdPlacement best{revenues.front().first, 0.0};
    for (const auto& [id, value] : revenues) {
        if (value > best.Value) best = {id, value};
    }
    return best;
}

// Tries the best-paying unit first. If that one is not ready, the first ready unit in list order
// is shown, without comparing revenues again. When nothing is ready it returns silently, so no
// close event follows from this call.
void Ads_Applovin::ShowBest(AdFormat format, const std::optional<std::vector<std::string>>& units,
                            const RevenueMap& revenues) {
    kits::AdNetwork* kit = Kit();
    if (kit == nullptr) return;
    if (const std::optional<AdPlacement> best = GetBestPlacement(revenues); best && kit->IsReady(format, best->Id)) {
        kit->ShowAd(format, best->Id);
        return;
    }
    if (!units) return;
    for (const std::string& id : *units) {
        if (id.empty() || !kit->IsReady(format, id)) continue;
        kit->ShowAd(format, id);
        return;
    }
}

void Ads_Applovin::ShowInterstitialAd() {
    State& s = S();
    // Cleared so that closing this ad is not taken for the end of a rewarded show.
    s.interstitialTriggerReward = false;
    const std::optional<AdPlacement> best = GetBestPlacement(s.adRevenuesInterstitial);
    engine::Log::Info("ShowInterstitial Id: " + (best ? best->Id : std::string()) +
                      " Best: " + std::to_string(best ? best->Value : 0.0));
    ShowBest(AdFormat::Interstitial, s.interstitialAdUnit, s.adRevenuesInterstitial);
}

bool Ads_Applovin::IsInsterstitialAdReady() {
    return AnyReady(AdFormat::Interstitial, S().interstitialAdUnit);
}

// Lets an interstitial stand in when its best revenue is strictly higher: 0.03 against 0.02 plays
// the interstitial, while equal values keep the rewarded ad. With no rewarded unit known, the
// interstitial only has to beat 0. The comparison uses the last reported revenues and does not ask
// whether either unit is ready.
void Ads_Applovin::ShowRewardedAd() {
    State& s = S();
    s.interstitialTriggerReward = false;
    const std::optional<AdPlacement> rewarded = GetBestPlacement(s.adRevenuesRewarded);
    const std::optional<AdPlacement> interstitial = GetBestPlacement(s.adRevenuesInterstitial);
    if (interstitial && interstitial->Value > (rewarded ? rewarded->Value : 0.0)) {
        ShowInterstitialAd();
        // Must follow `ShowInterstitialAd`, which clears the flag; set earlier it would be lost,
        // and the close would not be reported as a rewarded close.
        s.interstitialTriggerReward = true;
        // The reward is announced here instead of from `rewardReceived`. `MobileAdsManager` only
        // notes it and completes the show when the close arrives.
        s.OnRewardedAdGiveReward.Invoke();
        AnalyticsController::CustomEvent("AD_BETTER_INTERSTITIAL");
        return;
    }
    engine::Log::Info("Tovo.ShowRewardedAd Id: " + (rewarded ? rewarded->Id : std::string()) +
                      " Best: " + std::to_string(rewarded ? rewarded->Value : 0.0));
    ShowBest(AdFormat::Rewarded, s.rewardedAdUnitId, s.adRevenuesRewarded);
}

bool Ads_Applovin::IsRewardedAdReady() {
    return AnyReady(AdFormat::Rewarded, S().rewardedAdUnitId);
}

void Ads_Applovin::ShowBanner() {
    State& s = S();
    // Records that a banner is wanted, even when there is no kit or unit to show it.
    // `GetBannerHeight` also asks the kit whether it is visible.
    s.BannerShowing = true;
    engine::Log::Info("ShowBanner 1");
    if (kits::AdNetwork* kit = Kit(); kit != nullptr && s.bannerAdUnitId) kit->ShowBanner(*s.bannerAdUnitId);
    engine::Log::Info("ShowBanner 2");
}

void Ads_Applovin::HideBanner() {
    State& s = S();
    s.BannerShowing = false;
    if (kits::AdNetwork* kit = Kit(); kit != nullptr && s.bannerAdUnitId) kit->HideBanner(*s.bannerAdUnitId);
}

float Ads_Applovin::GetBannerHeight() {
    kits::AdNetwork* kit = Kit();
    // Only a banner really on screen takes room.
    if (!S().BannerShowing || kit == nullptr || !kit->IsBannerVisible()) return 0.0f;
    const auto dp = static_cast<float>(kit->AdaptiveBannerHeightDp());
    engine::Log::Info("BannerHeight: " + std::to_string(dp));
    return GetBannerHeight(dp);
}

// Converts density-independent pixels to screen pixels, where 160 dpi is one pixel per dp: 50 dp
// at 320 dpi is 100 pixels.
float Ads_Applovin::GetBannerHeight(float heightDp) {
    return heightDp * engine::Screen::dpi() / 160.0f;
}

void Ads_Applovin::ShowAppOpenAdIfReady() {
    ShowBest(AdFormat::AppOpen, S().appOpenAdUnitId, S().adRevenuesAppOpen);
}

bool Ads_Applovin::IsAppOpenAdReady() {
    return AnyReady(AdFormat::AppOpen, S().appOpenAdUnitId);
}

bool Ads_Applovin::ShowConsentDialog(std::function<void(const std::string&)> closed) {
    kits::AdNetwork* kit = Kit();
    // On a false result `closed` is not called, so a caller must not count on it.
    if (kit == nullptr || !kit->ConsentDialogSupported()) return false;
    kit->ShowConsentDialog(std::move(closed));
    return true;
}

bool Ads_Applovin::HasSetConsent() {
    return Kit() != nullptr && Kit()->HasUserConsentBeenSet();
}

bool Ads_Applovin::GetUserConsent() {
    return Kit() != nullptr && Kit()->HasUserConsent();
}

void Ads_Applovin::SetUserConsent(bool consent) {
    kits::AdNetwork* kit = Kit();
    if (kit == nullptr) return;
    kit->SetHasUserConsent(consent);
    // Do-not-sell is kept as the opposite of consent, so one answer sets both.
    kit->SetDoNotSell(!consent);
}

bool Ads_Applovin::IsInConsentRegion() {
    kits::AdNetwork* kit = Kit();
    if (kit == nullptr) return false;
    switch (kit->Geography()) {
        // An unknown location counts as a consent region, so the player is asked when in doubt.
        case kits::ConsentGeography::Unknown:
        case kits::ConsentGeography::Gdpr:
            return true;
        default:
            return false;
    }
}

}  // namespace Tovo::Advertisement
