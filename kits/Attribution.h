#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kits {

/// Behaviour of the attribution stand-in.
struct AttributionOptions {
    /// Every call is appended here as a JSON line ("attribution.jsonl" in the data folder).
    std::filesystem::path logFile;
    /// Starting the kit fails: it stays uninitialised (logged).
    bool failToStart = false;

    static AttributionOptions ForFolder(const std::filesystem::path& dataFolder);
    /// Takes "outcome" ("success" or "failure"); false when malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--attribution=success" or "--attribution=failure".
    bool ApplySwitch(std::string_view text);
};

/// Local stand-in for the install-and-revenue attribution kit: start, consent, global properties,
/// ad revenue and events, each recorded as a readable JSON line. Calls may come from any thread.
class Attribution {
public:
    explicit Attribution(AttributionOptions options) : options_(std::move(options)) {}

    /// Starts the kit; false (nothing recorded) when so configured.
    bool Start();
    bool Initialized() const;
    void LimitDataSharing(bool limit);
    void TrackingOptIn();
    /// Sets a global property, replacing an earlier value of the key.
    void SetGlobalProperty(std::string_view key, std::string_view value);
    std::map<std::string, std::string, std::less<>> GlobalProperties() const;
    /// One ad revenue record; the amount is written as a JSON number.
    void AdRevenue(std::string_view platform, std::string_view currency, double amount);
    void Event(std::string_view name, const std::map<std::string, std::string>& parameters = {});

    const AttributionOptions& Options() const { return options_; }

private:
    void Append(nlohmann::json line);

    AttributionOptions options_;
    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::map<std::string, std::string, std::less<>> properties_;
};

}  // namespace kits
