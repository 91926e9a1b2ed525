#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "kits/KitWorker.h"
#include "kits/RemoteConfigValue.h"

namespace kits {

/// How a fetch ends.
enum class FetchStatus { Success, Cancelled, Failure };

/// A default value as the app registers it.
using RemoteConfigDefault = std::variant<bool, std::int64_t, double, std::string>;

/// Behaviour of the remote-configuration stand-in.
struct RemoteConfigOptions {
    /// The server's values: a JSON object of key to value ("remote_config.json" in the cloud folder).
    std::filesystem::path serverFile;
    /// Where the activated values are kept between runs ("remote_config_active.json" in the data folder).
    std::filesystem::path activeFile;
    /// How every fetch ends; a missing or malformed server file also fails a fetch meant to succeed.
    FetchStatus outcome = FetchStatus::Success;
    /// Delay before each completion.
    std::chrono::milliseconds delay{0};
    /// Fetches never complete.
    bool neverAnswer = false;
    /// When set, the server's values come from this http(s) URL instead of `serverFile`; no answer
    /// within `urlTimeout`, an error status or a body that is not a JSON object fails the fetch.
    std::string serverUrl;
    std::chrono::milliseconds urlTimeout{5000};

    /// Files in the usual places of a data folder and a cloud folder.
    static RemoteConfigOptions ForFolders(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& cloudFolder);
    /// Takes "outcome" ("success", "cancelled", "failure", "never"), "delayMs", "serverFile",
    /// "serverUrl" and "timeoutMs" from a JSON object; false (nothing changed) when a field is malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes a command-line switch "--remote-config=OUTCOME", "--remote-config-delay-ms=N" or
    /// "--remote-config-url=URL"; false when the text is not one of them.
    bool ApplySwitch(std::string_view text);
};

/// Local stand-in for the remote-configuration service: defaults, fetch, activate and typed
/// values with their source. Completions run on the kit's worker thread; the values themselves
/// may be read from any thread.
class RemoteConfig {
public:
    explicit RemoteConfig(RemoteConfigOptions options);
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    /// A values file (one JSON object) as key to value text; nothing when it is not an object or is
    /// beyond the JSON bounds.
    static std::optional<std::map<std::string, std::string>> ParseValues(std::string_view text);

    /// Registers the defaults; they are in place when `done` runs (on the worker thread).
    void SetDefaultsAsync(std::map<std::string, RemoteConfigDefault> defaults,
                          std::function<void()> done = {});
    /// Reads the server's values into the fetched (not yet active) set; `done` gets the outcome.
    void FetchAsync(std::function<void(FetchStatus)> done);
    /// Makes the last fetched values the active ones at once and keeps them for later runs; `done`
    /// (worker thread) hears whether anything changed.
    void ActivateAsync(std::function<void(bool)> done = {});
    /// The active remote value of a key, else its default, else the empty static value.
    RemoteConfigValue GetValue(std::string_view key) const;

    const RemoteConfigOptions& Options() const { return options_; }

private:
    void LoadActive();
    void StoreActive() const;

    RemoteConfigOptions options_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool hasFetched_ = false;
    KitWorker worker_;  // last: joined before the state above goes away
};

}  // namespace kits
