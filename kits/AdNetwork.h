#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kits {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

/// What the network reports with a load, a display and a paid impression.
struct AdRecord {
    std::string adUnitId;
    std::string format;  ///< "INTER", "REWARDED", "BANNER", "APPOPEN"
    std::string networkName;
    double revenue = 0.0;
    std::string revenuePrecision;
    std::string placement;
};

/// Behaviour of one ad unit.
struct AdUnitOptions {
    /// Chance that a load fills.
    double fillRate = 1.0;
    /// Seconds from a load request to its answer.
    double loadSeconds = 0.5;
    /// Revenue of an impression: fixed, or drawn between the two when they differ.
    double revenueMin = 0.001;
    double revenueMax = 0.001;
    std::string network = "StandInNetwork";
    std::string precision = "estimated";
};

/// How a show ends when no window is there to show it (and in tests).
enum class ShowOutcome { Complete, CloseEarly, FailDisplay };

/// Where the player is, as the consent platform sees it.
enum class ConsentGeography { Unknown, Gdpr, Other, None };

struct AdNetworkOptions {
    /// Seconds from `Initialize` to the initialised callback; negative: it never completes.
    double startSeconds = 0.2;
    bool failToStart = false;
    ConsentGeography geography = ConsentGeography::Other;
    /// Whether the consent platform offers its dialog.
    bool consentDialog = true;
    /// Kept between runs ("ad_consent.json" in the data folder).
    std::filesystem::path consentFile;
    /// Settings of every unit, and of particular units by id.
    AdUnitOptions defaults;
    std::map<std::string, AdUnitOptions, std::less<>> units;
    /// Outcomes of successive shows; when they run out, shows complete.
    std::vector<ShowOutcome> outcomes;
    /// Seconds a full-screen ad stays up before it closes by itself in a windowless run.
    double showSeconds = 0.5;
    /// A window shows the ad: it stays up until the player closes it, paying a rewarded ad only once
    /// its countdown has run.
    bool waitForPlayer = false;
    /// Adaptive banner height in density-independent points.
    double bannerHeightDp = 50.0;
    std::uint32_t seed = 1;

    static AdNetworkOptions ForFolder(const std::filesystem::path& dataFolder);
    /// Takes "startSeconds", "fail", "geography", "consentDialog", "fillRate", "loadSeconds",
    /// "revenue" (a number or [min, max]), "network", "outcomes" (["complete", "closeEarly",
    /// "failDisplay"]), "showSeconds", "bannerHeightDp", "seed" and "units" (id -> the unit fields)
    /// from a JSON object; false (nothing changed) when a field is malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--ads=never|fail|nofill" and "--ads-geography=unknown|gdpr|other"; false otherwise.
    bool ApplySwitch(std::string_view text);
};

/// The callbacks the mediation adapter subscribes to. Each runs on the main thread, from `Update`.
struct AdNetworkCallbacks {
    std::function<void()> initialized;
    std::function<void(AdFormat, const AdRecord&)> loaded;
    std::function<void(AdFormat, const std::string& adUnitId)> loadFailed;
    std::function<void(AdFormat, const AdRecord&)> displayed;
    std::function<void(AdFormat, const AdRecord&)> displayFailed;
    std::function<void(AdFormat, const AdRecord&)> hidden;
    std::function<void(AdFormat, const AdRecord&)> clicked;
    std::function<void(AdFormat, const AdRecord&)> revenuePaid;
    std::function<void(const AdRecord&)> rewardReceived;
};

/// The ad-mediation stand-in: loads, readiness, shows with their callbacks and revenue, the banner,
/// and a consent platform. It runs on the main thread, driven by `Update` with the game's clock,
/// and draws its random outcomes from its own seeded source, so a run repeats.
class AdNetwork {
public:
    explicit AdNetwork(AdNetworkOptions options);

    AdNetworkCallbacks callbacks;

    void Initialize();
    bool IsInitialized() const { return initialized_; }
    /// Advances the network to `nowSeconds` (monotonic), delivering what is due.
    void Update(double nowSeconds);

    void LoadAd(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    /// Shows a ready unit; false (and a display-failed callback) when it is not ready.
    bool ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement = {});
    /// The full-screen ad on screen, if any, and the seconds left on its countdown.
    std::optional<AdRecord> Showing() const;
    double SecondsLeft() const;
    /// The player closes the ad on screen (a rewarded ad closed before its countdown pays nothing).
    void CloseShowing();

    void CreateBanner(const std::string& adUnitId);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool IsBannerVisible() const { return bannerVisible_; }
    double AdaptiveBannerHeightDp() const { return options_.bannerHeightDp; }

    ConsentGeography Geography() const { return options_.geography; }
    bool ConsentDialogSupported() const { return options_.consentDialog; }
    /// Shows the consent dialog; `closed` runs once the player answers (or at once in a windowless run
    /// answered by `AnswerConsent`).
    void ShowConsentDialog(std::function<void(const std::string& error)> closed);
    bool ConsentDialogShowing() const { return static_cast<bool>(consentClosed_); }
    /// The player's answer to the dialog on screen.
    void AnswerConsent(bool accept);
    bool HasUserConsentBeenSet() const { return consent_.has_value(); }
    bool HasUserConsent() const { return consent_.value_or(false); }
    void SetHasUserConsent(bool consent);
    void SetDoNotSell(bool doNotSell);
    bool DoNotSell() const { return doNotSell_; }

private:
    struct Unit {
        bool ready = false;
        bool loading = false;
        double due = 0.0;
    };
    struct Shown {
        AdFormat format;
        AdRecord record;
        double closesAt;
        double rewardAt;
        ShowOutcome outcome;
        bool rewarded = false;
    };
    const AdUnitOptions& OptionsOf(const std::string& id) const;
    AdRecord RecordOf(AdFormat format, const std::string& id, double revenue, const std::string& placement) const;
    void Finish(bool early);
    void LoadConsent();
    void StoreConsent() const;

    AdNetworkOptions options_;
    std::mt19937 random_;
    double now_ = 0.0;
    bool starting_ = false;
    bool initialized_ = false;
    double startDue_ = 0.0;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::optional<Shown> shown_;
    std::size_t shows_ = 0;
    std::string bannerUnit_;
    bool bannerVisible_ = false;
    std::optional<bool> consent_;
    bool doNotSell_ = false;
    std::function<void(const std::string&)> consentClosed_;
};

const char* AdFormatName(AdFormat format);

}  // namespace kits
