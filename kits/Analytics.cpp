/*
 * Answers a configurable dependency check and writes events and user properties to a log, one JSON
 * object per line. The options decide whether the check throws, stays silent or posts its status
 * to the worker after a delay. LogEvent and SetUserProperty build their line on the calling thread
 * and hand it to Append, where a mutex lets one thread at a time write to the file.
 */
#include "kits/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "kits/KitDelay.h"

namespace kits {
namespace {

using Json = nlohmann::json;

// Serves both directions: parsing a configured status and naming one for output. A status added to
// the enum needs a row here, or it is reported as "UnavailableOther" and cannot be configured.
constexpr std::pair<DependencyStatus, std::string_view> kStatusNames[] = {
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
};

// Sets the status fields from a name; false when the name is unknown.
bool ApplyStatusName(std::string_view name, AnalyticsOptions& options) {
    // "never" and "throw" are modes rather than statuses. Each accepted name clears the modes it
    // does not stand for, so the last setting wins: "throw" followed by "Available" gives a check
    // that answers.
    if (name == "never") {
        options.neverAnswer = true;
        options.failToStart = false;
        return true;
    }
    if (name == "throw") {
        options.failToStart = true;
        options.neverAnswer = false;
        return true;
    }
    for (const auto& [status, text] : kStatusNames) {
        if (text == name) {
            options.status = status;
            options.neverAnswer = false;
            options.failToStart = false;
            return true;
        }
    }
    return false;
}

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Keeps the part below one second: 1700000000123 ms since the epoch leaves 123.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // gmtime_r fills this local struct instead of a shared static one, which matters because
    // several threads may log at once. Its year counts from 1900 and its month from 0, hence the
    // additions below.
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, text] : kStatusNames) {
        if (value == status) return text;
    }
    return "UnavailableOther";
}

AnalyticsOptions AnalyticsOptions::ForFolder(const std::filesystem::path& dataFolder) {
    AnalyticsOptions options;
    options.logFile = dataFolder / "analytics.jsonl";
    return options;
}

bool AnalyticsOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    // Both fields are read into a copy, so a bad delay also discards a status that was read
    // correctly.
    AnalyticsOptions next = *this;
    if (auto it = config.find("status"); it != config.end()) {
        if (!it->is_string() || !ApplyStatusName(it->get_ref<const std::string&>(), next)) return false;
    }
    if (!ReadDelayMs(config, next.delay)) return false;
    *this = std::move(next);
    return true;
}

bool AnalyticsOptions::ApplySwitch(std::string_view text) {
    constexpr std::string_view statusSwitch = "--analytics=";
    constexpr std::string_view delaySwitch = "--analytics-delay-ms=";
    // The two prefixes cannot be confused: after "--analytics" one has "=" and the other "-".
    // Taking substr from 0 is valid for text shorter than the prefix.
    if (text.substr(0, statusSwitch.size()) == statusSwitch) {
        return ApplyStatusName(text.substr(statusSwitch.size()), *this);
    }
    if (text.substr(0, delaySwitch.size()) == delaySwitch) {
        return ParseDelayMs(text.substr(delaySwitch.size()), delay);
    }
    return false;
}

Analytics::Analytics(AnalyticsOptions options) : options_(std::move(options)) {}

Analytics::~Analytics() = default;

// A configured start failure is thrown on the calling thread before anything is queued. In the
// silent mode `done` is dropped without being called.
void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (options_.failToStart) throw AnalyticsStartError("analytics dependency check could not start");
    if (options_.neverAnswer) return;
    const DependencyStatus status = options_.status;
    // The status is captured by value, so the task reads nothing from this object when it runs.
    worker_.Post(options_.delay, [done = std::move(done), status] {
        if (done) done(status);
    });
}

// The time is taken before Append waits for the lock, so lines from different threads may stand
// slightly out of time order. "params" is left out when there are none.
void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json line = Json::object();
    line["time"] = UtcNow();
    line["event"] = std::string(name);
    if (!parameters.empty()) {
        Json params = Json::object();
        for (const auto& parameter : parameters) {
            // The visit stores the value under its own type: the integer 7 is written as 7 and the
            // double 7 as 7.0. When two parameters share a name, the later one wins.
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        }
        line["params"] = std::move(params);
    }
    Append(line);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    Json line = Json::object();
    line["time"] = UtcNow();
    line["userProperty"] = std::string(name);
    line["value"] = std::string(value);
    Append(line);
}

void Analytics::Append(const nlohmann::json& line) {
    if (options_.logFile.empty()) return;
    // The replace handler swaps invalid UTF-8 for the replacement character, where the default
    // would throw. Line breaks inside strings are escaped, so each record stays on one line.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    // An error creating the folder is not reported here; it shows up when the open below fails.
    std::error_code ec;
    std::filesystem::create_directories(options_.logFile.parent_path(), ec);
    // One write per line, appended, so a crash can at worst cut off the last line. A link put at the
    // log's path must not send the line elsewhere.
    const int fd = ::open(options_.logFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Warning("[Analytics] Cannot append to " + options_.logFile.string());
        return;
    }
    std::string_view left = text;
    // write may take only part of the text: if 60 of 100 bytes go out, the loop sends the other
    // 40. An interrupted call is repeated, and a result of 0 ends the loop, which could otherwise
    // spin forever. The lock held throughout keeps the pieces of one line together.
    while (!left.empty()) {
        const ssize_t written = ::write(fd, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            engine::Log::Warning("[Analytics] Could not append to " + options_.logFile.string());
            break;
        }
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
}

}  // namespace kits
