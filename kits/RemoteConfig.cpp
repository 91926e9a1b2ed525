#include "kits/RemoteConfig.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonBounds.h"
#include "kits/HttpGet.h"
#include "kits/KitDelay.h"

namespace kits {
namespace {

using Json = nlohmann::json;

std::string DefaultText(const RemoteConfigDefault& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                // 64 characters hold any 64-bit integer (at most 20) and the shortest exact form
                // of any double (at most 24), so the error code needs no check. A double 3.0
                // becomes "3", which Long() can read too.
                char buffer[64];
                auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
                return std::string(buffer, result.ptr);
            }
        },
        value);
}

// The server holds JSON values; the service hands every value out as text.
std::string ServerText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Anything but a string becomes JSON on a single line, so true reads "true". The replace
    // handler substitutes invalid UTF-8, where the default one would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The Success returned for "never" is a placeholder, since FetchAsync stops at the flag before it
// looks at the outcome.
std::optional<FetchStatus> OutcomeNamed(std::string_view name, bool& never) {
    never = false;
    if (name == "success") return FetchStatus::Success;
    if (name == "cancelled") return FetchStatus::Cancelled;
    if (name == "failure") return FetchStatus::Failure;
    if (name == "never") {
        never = true;
        return FetchStatus::Success;
    }
    return std::nullopt;
}

// A URL as it may be logged: any user and password before the host left out.
std::string WithoutCredentials(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const std::size_t hostEnd = url.find('/', scheme + 3);
    const std::size_t at = url.rfind('@', hostEnd);
    if (at == std::string::npos || at < scheme) return url;
    return url.substr(0, scheme + 3) + url.substr(at + 1);
}

}  // namespace

RemoteConfigOptions RemoteConfigOptions::ForFolders(const std::filesystem::path& dataFolder,
                                                    const std::filesystem::path& cloudFolder) {
    RemoteConfigOptions options;
    options.serverFile = cloudFolder / "remote_config.json";
    options.activeFile = dataFolder / "remote_config_active.json";
    return options;
}

bool RemoteConfigOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    RemoteConfigOptions next = *this;
    if (auto it = config.find("outcome"); it != config.end()) {
        if (!it->is_string()) return false;
        auto outcome = OutcomeNamed(it->get_ref<const std::string&>(), next.neverAnswer);
        if (!outcome) return false;
        next.outcome = *outcome;
    }
    if (!ReadDelayMs(config, next.delay)) return false;
    if (auto it = config.find("serverFile"); it != config.end()) {
        if (!it->is_string()) return false;
        next.serverFile = it->get<std::string>();
    }
    if (auto it = config.find("serverUrl"); it != config.end()) {
        if (!it->is_string()) return false;
        next.serverUrl = it->get<std::string>();
    }
    if (auto it = config.find("timeoutMs"); it != config.end()) {
        if (!it->is_number_integer() || it->get<std::int64_t>() <= 0) return false;
        next.urlTimeout = std::chrono::milliseconds(it->get<std::int64_t>());
    }
    *this = std::move(next);
    return true;
}

bool RemoteConfigOptions::ApplySwitch(std::string_view text) {
    constexpr std::string_view outcomeSwitch = "--remote-config=";
    constexpr std::string_view delaySwitch = "--remote-config-delay-ms=";
    if (text.substr(0, outcomeSwitch.size()) == outcomeSwitch) {
        bool never = false;
        auto outcome = OutcomeNamed(text.substr(outcomeSwitch.size()), never);
        if (!outcome) return false;
        this->outcome = *outcome;
        neverAnswer = never;
        return true;
    }
    if (text.substr(0, delaySwitch.size()) == delaySwitch) {
        return ParseDelayMs(text.substr(delaySwitch.size()), delay);
    }
    constexpr std::string_view urlSwitch = "--remote-config-url=";
    if (text.starts_with(urlSwitch) && text.size() > urlSwitch.size()) {
        serverUrl = std::string(text.substr(urlSwitch.size()));
        return true;
    }
    return false;
}

RemoteConfig::RemoteConfig(RemoteConfigOptions options) : options_(std::move(options)) {
    LoadActive();
}

RemoteConfig::~RemoteConfig() = default;

std::optional<std::map<std::string, std::string>> RemoteConfig::ParseValues(std::string_view text) {
    if (const auto violation = engine::JsonBoundsViolation(text)) {
        engine::Log::Warning("[RemoteConfig] Refusing values: " + *violation);
        return std::nullopt;
    }
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!root.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : root.items()) values[key] = ServerText(value);
    return values;
}

void RemoteConfig::LoadActive() {
    if (options_.activeFile.empty()) return;
    engine::FileText file = engine::AtomicFile::Read(options_.activeFile);
    if (file.Missing()) return;
    auto values = file.Ok() ? ParseValues(file.text) : std::nullopt;
    if (!values) {
        engine::Log::Warning("[RemoteConfig] Ignoring unreadable activated values in " +
                             options_.activeFile.string());
        return;
    }
    for (auto& [key, value] : *values) active_[key] = std::move(value);
}

void RemoteConfig::StoreActive() const {
    if (options_.activeFile.empty()) return;
    Json root = Json::object();
    for (const auto& [key, value] : active_) root[key] = value;
    std::error_code ec;
    std::filesystem::create_directories(options_.activeFile.parent_path(), ec);
    if (!engine::AtomicFile::Write(options_.activeFile,
                                   root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n")) {
        engine::Log::Warning(
            "RemoteConfig: the active values were not stored; the next run starts from the defaults");
    }
}

void RemoteConfig::SetDefaultsAsync(std::map<std::string, RemoteConfigDefault> defaults,
                                    std::function<void()> done) {
    worker_.Post(options_.delay, [this, defaults = std::move(defaults), done = std::move(done)] {
        {
            // The new set replaces the old one whole. The lock ends before `done` runs, so the
            // callback may call GetValue.
            std::lock_guard lock(mutex_);
            defaults_.clear();
            for (const auto& [key, value] : defaults) defaults_[key] = DefaultText(value);
        }
        if (done) done();
    });
}

void RemoteConfig::FetchAsync(std::function<void(FetchStatus)> done) {
    if (options_.neverAnswer) return;
    worker_.Post(options_.delay, [this, done = std::move(done)] {
        FetchStatus status = options_.outcome;
        if (status == FetchStatus::Success) {
            std::optional<std::string> text;
            std::string source = options_.serverFile.string();
            if (!options_.serverUrl.empty()) {
                source = WithoutCredentials(options_.serverUrl);
                std::string error;
                text = HttpGet(options_.serverUrl, options_.urlTimeout, error);
                if (!text) engine::Log::Warning("[RemoteConfig] Fetch from " + source + " failed: " + error);
            } else {
                engine::FileText file = engine::AtomicFile::Read(options_.serverFile);
                if (file.Ok()) text = std::move(file.text);
            }
            auto values = text ? ParseValues(*text) : std::nullopt;
            if (!values) {
                engine::Log::Warning("[RemoteConfig] No readable server values in " + source);
                status = FetchStatus::Failure;
            } else {
                std::lock_guard lock(mutex_);
                fetched_.clear();
                for (auto& [key, value] : *values) fetched_[key] = std::move(value);
                hasFetched_ = true;
            }
        }
        if (done) done(status);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        // Without a new fetch since the last activation nothing changes and `done` hears false. A
        // fetch still waiting on the worker is not seen either.
        if (hasFetched_) {
            changed = fetched_ != active_;
            active_ = fetched_;
            hasFetched_ = false;
            if (changed) StoreActive();
        }
    }
    if (done) worker_.Post(options_.delay, [done = std::move(done), changed] { done(changed); });
}

RemoteConfigValue RemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // The text is copied into the result, which therefore stays valid after a later activation.
    if (auto it = active_.find(key); it != active_.end())
        return RemoteConfigValue(it->second, ConfigSource::Remote);
    if (auto it = defaults_.find(key); it != defaults_.end())
        return RemoteConfigValue(it->second, ConfigSource::Default);
    return RemoteConfigValue();
}

}  // namespace kits
