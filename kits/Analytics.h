#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "kits/KitWorker.h"

namespace kits {

/// Result of the analytics kit's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

/// The status's name as the kit reports it ("Available", "UnavailableMissing", ...).
std::string_view DependencyStatusName(DependencyStatus status);

/// Thrown when the dependency check cannot even be started.
class AnalyticsStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One event parameter; the type is kept in the log.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Behaviour of the analytics stand-in.
struct AnalyticsOptions {
    /// Events and user properties are appended here as JSON lines ("analytics.jsonl" in the data folder).
    std::filesystem::path logFile;
    /// What the dependency check answers.
    DependencyStatus status = DependencyStatus::Available;
    /// Delay before the check answers.
    std::chrono::milliseconds delay{0};
    /// The check never answers.
    bool neverAnswer = false;
    /// Starting the check throws `AnalyticsStartError`.
    bool failToStart = false;

    /// The log file in the usual place of a data folder.
    static AnalyticsOptions ForFolder(const std::filesystem::path& dataFolder);
    /// Takes "status" (a status name, "never" or "throw") and "delayMs" from a JSON object; false
    /// (nothing changed) when a field is malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--analytics=STATUS" or "--analytics-delay-ms=N"; false when the text is neither.
    bool ApplySwitch(std::string_view text);
};

/// Local stand-in for the product-analytics kit: a dependency check answered on a worker thread,
/// events with typed parameters and user properties, written as JSON lines so that a person can
/// read what the game reported. The logging calls may come from any thread.
class Analytics {
public:
    explicit Analytics(AnalyticsOptions options);
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    /// Starts the check; `done` gets the status on the worker thread. Throws `AnalyticsStartError`
    /// when so configured.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetUserProperty(std::string_view name, std::string_view value);

    const AnalyticsOptions& Options() const { return options_; }

private:
    void Append(const nlohmann::json& line);

    AnalyticsOptions options_;
    std::mutex mutex_;
    KitWorker worker_;  // last: joined before the state above goes away
};

}  // namespace kits
