/*
 * Records attribution calls as JSON lines in a log file and keeps the started flag and the global
 * properties in memory. The public calls build an object and pass it to Append, which takes
 * `mutex_` for the write; the same mutex guards the in-memory state. The recording calls do not
 * check whether Start has succeeded, and global properties are logged when set, not added to later
 * events.
 */
#include "kits/Attribution.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace kits {

AttributionOptions AttributionOptions::ForFolder(const std::filesystem::path& dataFolder) {
    AttributionOptions options;
    options.logFile = dataFolder / "attribution.jsonl";
    return options;
}

bool AttributionOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    // The value is checked before the flag changes, so a refused config leaves the options
    // untouched; without "outcome" the current setting stays.
    if (auto it = config.find("outcome"); it != config.end()) {
        if (!it->is_string() || (*it != "success" && *it != "failure")) return false;
        failToStart = *it == "failure";
    }
    return true;
}

bool AttributionOptions::ApplySwitch(std::string_view text) {
    if (text == "--attribution=success" || text == "--attribution=failure") {
        // The whole text has already been matched, so looking at its ending is enough to tell the
        // two apart.
        failToStart = text.ends_with("failure");
        return true;
    }
    return false;
}

bool Attribution::Start() {
    // A refused start leaves no line in the log and does not touch the initialised flag.
    if (options_.failToStart) {
        engine::Log::Warning("[Attribution] Start refused: the kit is configured to fail");
        return false;
    }
    {
        // The inner block releases the mutex before Append locks it again; holding it across that
        // call would lock it twice on one thread.
        std::lock_guard lock(mutex_);
        initialized_ = true;
    }
    Append({{"start", true}});
    return true;
}

bool Attribution::Initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void Attribution::LimitDataSharing(bool limit) {
    Append({{"limitDataSharing", limit}});
}

void Attribution::TrackingOptIn() {
    Append({{"trackingOptIn", true}});
}

void Attribution::SetGlobalProperty(std::string_view key, std::string_view value) {
    {
        std::lock_guard lock(mutex_);
        // Setting a key again replaces its value in memory, while the log keeps a line for each
        // call.
        properties_.insert_or_assign(std::string(key), std::string(value));
    }
    Append({{"globalProperty", std::string(key)}, {"value", std::string(value)}});
}

std::map<std::string, std::string, std::less<>> Attribution::GlobalProperties() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while other threads set
    // properties.
    return properties_;
}

void Attribution::AdRevenue(std::string_view platform, std::string_view currency, double amount) {
    // The pairs, each led by a string, make nlohmann build an object rather than an array. An
    // amount that is NaN or infinite is written as null.
    Append({{"revenue", amount}, {"platform", std::string(platform)}, {"currency", std::string(currency)}});
}

void Attribution::Event(std::string_view name, const std::map<std::string, std::string>& parameters) {
    nlohmann::json line = {{"event", std::string(name)}};
    if (!parameters.empty()) line["params"] = parameters;
    Append(std::move(line));
}

void Attribution::Append(nlohmann::json line) {
    // With no log file set nothing is written, but the flag and the properties still change in
    // memory.
    if (options_.logFile.empty()) return;
    // nlohmann writes numbers without the locale, so the amounts read back the same anywhere.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    std::error_code ec;
    std::filesystem::create_directories(options_.logFile.parent_path(), ec);
    std::FILE* file = std::fopen(options_.logFile.c_str(), "ab");
    if (file == nullptr) {
        engine::Log::Warning("[Attribution] Cannot append to " + options_.logFile.string());
        return;
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace kits
