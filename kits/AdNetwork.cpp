/*
 * Simulates an ad network on a clock that the caller supplies. Initialize and LoadAd only note a
 * due time; Update later compares it with the clock, settles the request and runs the callbacks. A
 * filled load makes its unit ready, ShowAd spends that readiness and fills the single full-screen
 * slot, and Finish empties the slot when Update or CloseShowing ends the show. Fills and revenue
 * draw from one seeded generator, so the order of calls decides the numbers. The banner and the
 * consent answer keep their own state, and consent is also written to a file.
 */
#include "kits/AdNetwork.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"

namespace kits {

namespace {

constexpr double kRewardFraction = 0.8;  // of the countdown, after which a rewarded ad pays

// Reads the unit fields present in `config` over the values already in `unit`. Work happens on a
// copy, so a malformed field leaves `unit` as it was.
bool ReadUnit(const nlohmann::json& config, AdUnitOptions& unit) {
    AdUnitOptions next = unit;
    const auto number = [&](const char* key, double& out, double low, double high) {
        if (!config.contains(key)) return true;
        if (!config[key].is_number()) return false;
        const double v = config[key].get<double>();
        if (!(v >= low && v <= high)) return false;
        out = v;
        return true;
    };
    if (!number("fillRate", next.fillRate, 0.0, 1.0) || !number("loadSeconds", next.loadSeconds, 0.0, 3600.0))
        return false;
    if (config.contains("revenue")) {
        // A single number sets both bounds, which makes the revenue fixed; [0.01, 0.03] gives a
        // range to draw from. The pair must be in rising order because uniform_real_distribution
        // requires min <= max.
        const nlohmann::json& r = config["revenue"];
        if (r.is_number() && r.get<double>() >= 0) {
            next.revenueMin = next.revenueMax = r.get<double>();
        } else if (r.is_array() && r.size() == 2 && r[0].is_number() && r[1].is_number() && r[0].get<double>() >= 0 &&
                   r[1].get<double>() >= r[0].get<double>()) {
            next.revenueMin = r[0].get<double>();
            next.revenueMax = r[1].get<double>();
        } else {
            return false;
        }
    }
    for (const char* key : {"network", "precision"}) {
        if (!config.contains(key)) continue;
        if (!config[key].is_string()) return false;
        (std::string_view(key) == "network" ? next.network : next.precision) = config[key].get<std::string>();
    }
    unit = next;
    return true;
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "";
}

AdNetworkOptions AdNetworkOptions::ForFolder(const std::filesystem::path& dataFolder) {
    AdNetworkOptions options;
    options.consentFile = dataFolder / "ad_consent.json";
    return options;
}

// Changes are gathered in a copy and assigned at the end, so a bad field found late also discards
// the good ones read before it. Absent fields keep their current value.
bool AdNetworkOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    AdNetworkOptions next = *this;
    if (config.contains("startSeconds")) {
        if (!config["startSeconds"].is_number()) return false;
        next.startSeconds = config["startSeconds"].get<double>();
    }
    for (const char* key : {"fail", "consentDialog"}) {
        if (!config.contains(key)) continue;
        if (!config[key].is_boolean()) return false;
        (std::string_view(key) == "fail" ? next.failToStart : next.consentDialog) = config[key].get<bool>();
    }
    if (config.contains("geography")) {
        const std::string g = config["geography"].is_string() ? config["geography"].get<std::string>() : "";
        if (g == "unknown") next.geography = ConsentGeography::Unknown;
        else if (g == "gdpr") next.geography = ConsentGeography::Gdpr;
        else if (g == "other") next.geography = ConsentGeography::Other;
        else if (g == "none") next.geography = ConsentGeography::None;
        else return false;
    }
    // Defaults must be read before the units, since each listed unit starts as a full copy of
    // them. With fillRate 0.5 at the top and only a revenue under "units", that unit gets 0.5 too.
    // A unit already configured is replaced, not merged, and unlisted ones do not follow later
    // changes to the defaults.
    if (!ReadUnit(config, next.defaults)) return false;
    if (config.contains("units")) {
        if (!config["units"].is_object()) return false;
        for (const auto& [id, unit] : config["units"].items()) {
            AdUnitOptions options = next.defaults;
            if (!unit.is_object() || !ReadUnit(unit, options)) return false;
            next.units[id] = options;
        }
    }
    if (config.contains("outcomes")) {
        if (!config["outcomes"].is_array()) return false;
        next.outcomes.clear();
        for (const auto& o : config["outcomes"]) {
            const std::string text = o.is_string() ? o.get<std::string>() : "";
            if (text == "complete") next.outcomes.push_back(ShowOutcome::Complete);
            else if (text == "closeEarly") next.outcomes.push_back(ShowOutcome::CloseEarly);
            else if (text == "failDisplay") next.outcomes.push_back(ShowOutcome::FailDisplay);
            else return false;
        }
    }
    for (const char* key : {"showSeconds", "bannerHeightDp"}) {
        if (!config.contains(key)) continue;
        if (!config[key].is_number() || config[key].get<double>() < 0) return false;
        (std::string_view(key) == "showSeconds" ? next.showSeconds : next.bannerHeightDp) = config[key].get<double>();
    }
    if (config.contains("seed")) {
        if (!config["seed"].is_number_unsigned()) return false;
        next.seed = config["seed"].get<std::uint32_t>();
    }
    *this = std::move(next);
    return true;
}

bool AdNetworkOptions::ApplySwitch(std::string_view text) {
    if (text == "--ads=never") {
        startSeconds = -1;
        return true;
    }
    if (text == "--ads=fail") {
        failToStart = true;
        return true;
    }
    if (text == "--ads=nofill") {
        defaults.fillRate = 0;
        // Units hold their own copy of the settings, so changing the defaults alone would leave
        // these filling.
        for (auto& [id, unit] : units) unit.fillRate = 0;
        return true;
    }
    constexpr std::string_view kGeography = "--ads-geography=";
    if (text.starts_with(kGeography)) return Apply(nlohmann::json{{"geography", std::string(text.substr(kGeography.size()))}});
    return false;
}

// The seed is read from `options_`, since `options` has been moved from by then; this relies on
// `options_` being declared before `random_`.
AdNetwork::AdNetwork(AdNetworkOptions options) : options_(std::move(options)), random_(options_.seed) {
    LoadConsent();
}

// Repeated calls do nothing. The due time counts from the clock of the last Update, or from 0
// before the first one. When start is set to fail or the delay is negative, `starting_` stays set
// and the network never becomes initialised.
void AdNetwork::Initialize() {
    if (starting_ || initialized_) return;
    starting_ = true;
    if (options_.failToStart || options_.startSeconds < 0) return;
    startDue_ = now_ + options_.startSeconds;
}

const AdUnitOptions& AdNetwork::OptionsOf(const std::string& id) const {
    const auto it = options_.units.find(id);
    return it != options_.units.end() ? it->second : options_.defaults;
}

AdRecord AdNetwork::RecordOf(AdFormat format, const std::string& id, double revenue, const std::string& placement) const {
    const AdUnitOptions& unit = OptionsOf(id);
    return {id, AdFormatName(format), unit.network, revenue, unit.precision, placement};
}

void AdNetwork::Update(double nowSeconds) {
    // The clock never runs backwards; an earlier time is ignored but due work is still delivered.
    if (nowSeconds > now_) now_ = nowSeconds;
    if (starting_ && !initialized_ && !options_.failToStart && options_.startSeconds >= 0 && now_ >= startDue_) {
        initialized_ = true;
        if (callbacks.initialized) callbacks.initialized();
    }
    // Units are visited in key order, by format and then id, not in the order requested, and this
    // fixes which load gets which random number. A callback may call LoadAd here, because
    // inserting into a std::map keeps the iterators valid.
    for (auto& [key, unit] : units_) {
        if (!unit.loading || now_ < unit.due) continue;
        // Cleared before the callbacks, so that a loadFailed handler can request the same unit
        // again; LoadAd ignores a unit that is still loading.
        unit.loading = false;
        const AdUnitOptions& options = OptionsOf(key.second);
        // A load that falls due before initialisation, or has an empty id, fails without using a
        // random number. The draw lies in [0, 1), so a fillRate of 0 never fills and 1 always
        // does.
        const bool fills = initialized_ && !key.second.empty() &&
                           std::uniform_real_distribution<double>(0.0, 1.0)(random_) < options.fillRate;
        if (fills) {
            unit.ready = true;
            if (callbacks.loaded) callbacks.loaded(key.first, RecordOf(key.first, key.second, options.revenueMin, {}));
        } else if (callbacks.loadFailed) {
            callbacks.loadFailed(key.first, key.second);
        }
    }
    if (shown_) {
        // This comes before the closing check so that one late Update passing both times still
        // pays the reward before reporting the ad hidden. The flag is set first, which keeps the
        // reward to one payment per show.
        if (!shown_->rewarded && shown_->format == AdFormat::Rewarded && now_ >= shown_->rewardAt &&
            shown_->outcome == ShowOutcome::Complete) {
            shown_->rewarded = true;
            if (callbacks.rewardReceived) callbacks.rewardReceived(shown_->record);
        }
        if (now_ >= shown_->closesAt) Finish(shown_->outcome == ShowOutcome::CloseEarly);
    }
}

void AdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    Unit& unit = units_[{format, adUnitId}];
    if (unit.ready || unit.loading) return;
    unit.loading = true;
    unit.due = now_ + OptionsOf(adUnitId).loadSeconds;
}

bool AdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second.ready;
}

// The revenue is drawn before the show is accepted, so a refused show of a unit with a revenue
// range also advances the random sequence.
bool AdNetwork::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    const AdUnitOptions& options = OptionsOf(adUnitId);
    std::uniform_real_distribution<double> draw(options.revenueMin, options.revenueMax);
    const double revenue = options.revenueMax > options.revenueMin ? draw(random_) : options.revenueMin;
    const AdRecord record = RecordOf(format, adUnitId, revenue, placement);
    const ShowOutcome outcome = shows_ < options_.outcomes.size() ? options_.outcomes[shows_] : ShowOutcome::Complete;
    if (!IsReady(format, adUnitId) || shown_ || outcome == ShowOutcome::FailDisplay) {
        // A scripted display failure is used up only if the unit was ready, and the unit stays
        // ready. With outcomes failDisplay, complete, the first try on a loaded unit fails and the
        // second shows it without a new load.
        if (IsReady(format, adUnitId) && outcome == ShowOutcome::FailDisplay) ++shows_;
        if (callbacks.displayFailed) callbacks.displayFailed(format, record);
        return false;
    }
    ++shows_;
    units_[{format, adUnitId}].ready = false;
    // With showSeconds 0.5 a complete show closes after 0.5 s and an early one after 0.15 s, ahead
    // of the reward point at 0.4 s. When a player is awaited the time is infinite, so only
    // CloseShowing ends the show.
    const double closes = options_.waitForPlayer                    ? std::numeric_limits<double>::infinity()
                          : outcome == ShowOutcome::CloseEarly ? options_.showSeconds * 0.3
                                                               : options_.showSeconds;
    shown_ = Shown{format, record, now_ + closes, now_ + options_.showSeconds * kRewardFraction, outcome};
    if (callbacks.displayed) callbacks.displayed(format, record);
    if (callbacks.revenuePaid) callbacks.revenuePaid(format, record);
    return true;
}

std::optional<AdRecord> AdNetwork::Showing() const {
    if (!shown_) return std::nullopt;
    return shown_->record;
}

// Counts down to the reward point, not to the closing: with showSeconds 10, three seconds in, it
// gives 8 - 3 = 5. It stays at 0 after that point and when nothing is showing.
double AdNetwork::SecondsLeft() const {
    return shown_ ? std::max(0.0, shown_->rewardAt - now_) : 0.0;
}

// Closing by hand always counts as early, so a rewarded ad pays only if an Update has already paid
// it at the reward point.
void AdNetwork::CloseShowing() {
    if (shown_) Finish(true);
}

void AdNetwork::Finish(bool early) {
    // Needs a show in progress. The slot is copied and emptied before the callbacks run, so a
    // hidden handler can start the next show.
    Shown shown = *shown_;
    shown_.reset();
    // A rewarded ad closed before its countdown ends pays nothing.
    if (shown.format == AdFormat::Rewarded && !shown.rewarded && !early && now_ >= shown.rewardAt &&
        callbacks.rewardReceived)
        callbacks.rewardReceived(shown.record);
    if (callbacks.hidden) callbacks.hidden(shown.format, shown.record);
}

void AdNetwork::CreateBanner(const std::string& adUnitId) {
    bannerUnit_ = adUnitId;
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    if (!initialized_ || adUnitId.empty() || adUnitId != bannerUnit_) return;
    // Revenue is paid only when the banner goes from hidden to visible: showing it twice pays
    // once, while hiding it in between pays again.
    if (!bannerVisible_ && callbacks.revenuePaid)
        callbacks.revenuePaid(AdFormat::Banner, RecordOf(AdFormat::Banner, adUnitId, OptionsOf(adUnitId).revenueMin, {}));
    bannerVisible_ = true;
}

void AdNetwork::HideBanner(const std::string&) {
    bannerVisible_ = false;
}

// The stored callback itself marks the dialog as open. Without dialog support it is dropped and
// never runs, so ask ConsentDialogSupported first.
void AdNetwork::ShowConsentDialog(std::function<void(const std::string&)> closed) {
    if (!options_.consentDialog) return;
    consentClosed_ = std::move(closed);
}

void AdNetwork::AnswerConsent(bool accept) {
    if (!consentClosed_) return;
    SetHasUserConsent(accept);
    SetDoNotSell(!accept);
    // The member is emptied before the call so that the handler sees the dialog closed and may
    // open another. The explicit null is needed because a moved-from std::function has an
    // unspecified value.
    auto closed = std::move(consentClosed_);
    consentClosed_ = nullptr;
    closed("");
}

void AdNetwork::SetHasUserConsent(bool consent) {
    consent_ = consent;
    StoreConsent();
}

void AdNetwork::SetDoNotSell(bool doNotSell) {
    doNotSell_ = doNotSell;
    StoreConsent();
}

void AdNetwork::LoadConsent() {
    const engine::FileText file = engine::AtomicFile::Read(options_.consentFile);
    if (!file.Ok()) return;
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // below catches.
    const nlohmann::json json = nlohmann::json::parse(file.text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warning("kits.AdNetwork: the consent file is unreadable; consent not set");
        return;
    }
    if (json.contains("consent") && json["consent"].is_boolean()) consent_ = json["consent"].get<bool>();
    if (json.contains("doNotSell") && json["doNotSell"].is_boolean()) doNotSell_ = json["doNotSell"].get<bool>();
}

void AdNetwork::StoreConsent() const {
    if (options_.consentFile.empty()) return;
    nlohmann::json json = {{"doNotSell", doNotSell_}};
    // Left out until an answer exists, so that after a reload "not asked" stays distinct from
    // "refused".
    if (consent_) json["consent"] = *consent_;
    if (!engine::AtomicFile::Write(options_.consentFile, json.dump()))
        engine::Log::Warning("kits.AdNetwork: the consent could not be kept");
}

}  // namespace kits
