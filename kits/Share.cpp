/*
 * Records share requests as lines of JSON in a log file and can pass the shared text on to a
 * clipboard callback. ForFolder picks the log's place, and Apply and ApplySwitch adjust the
 * outcome and the clipboard flag; a Share keeps its own copy of the result. Open works from that
 * copy, writing the record first and touching the clipboard only once the write has succeeded.
 */
#include "kits/Share.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace kits {

namespace {

/// UTC ticks (100 ns since year 1): the context's clock, which tests set, else the system's.
std::int64_t UtcTicks() {
    if (engine::Engine::CurrentOrNull() != nullptr) return engine::Clock::UtcNow().ticks;
    constexpr std::int64_t unixEpochTicks = 621355968000000000;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One second after the Unix epoch is 1,000,000,000 ns, which divided by 100 adds 10,000,000
    // ticks.
    return unixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace

ShareOptions ShareOptions::ForFolder(const std::filesystem::path& dataFolder) {
    ShareOptions options;
    options.logFile = dataFolder / "shares.jsonl";
    return options;
}

bool ShareOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    // Changes gather in a copy, so {"outcome":"failure","clipboard":1} returns false and leaves
    // `fail` as it was. Absent keys keep their present values.
    ShareOptions changed = *this;
    if (auto it = config.find("outcome"); it != config.end()) {
        if (!it->is_string() || (*it != "success" && *it != "failure")) return false;
        changed.fail = *it == "failure";
    }
    if (auto it = config.find("clipboard"); it != config.end()) {
        if (!it->is_boolean()) return false;
        changed.clipboard = it->get<bool>();
    }
    *this = std::move(changed);
    return true;
}

bool ShareOptions::ApplySwitch(std::string_view text) {
    if (text == "--share=success" || text == "--share=failure") {
        // The whole switch has matched by now, so its ending is enough to tell the two values
        // apart.
        fail = text.ends_with("failure");
        return true;
    }
    if (text == "--share-clipboard=on" || text == "--share-clipboard=off") {
        clipboard = text.ends_with("on");
        return true;
    }
    return false;
}

bool Share::Open(const ShareRequest& request) {
    if (options_.fail) {
        engine::Log::Warning("[Share] The share sheet did not open: the kit is configured to fail");
        return false;
    }
    nlohmann::json line;
    line["time"] = UtcTicks();
    line["text"] = request.text;
    line["subject"] = request.subject;
    line["file"] = request.filePath;
    // Indent -1 keeps the record on one line, and line breaks inside the text are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    std::filesystem::create_directories(options_.logFile.parent_path(), ec);
    // One write per line, appended, so a crash can at worst cut off the last line.
    std::FILE* file = std::fopen(options_.logFile.c_str(), "ab");
    if (file == nullptr) {
        engine::Log::Warning("[Share] Cannot append to " + options_.logFile.string());
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Data may still sit in the stdio buffer after fwrite, so a full disk can show up only at the
    // flush or the close. Each result has its own variable so that the file is closed even when an
    // earlier step failed.
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed || !closed) {
        engine::Log::Warning("[Share] Cannot append to " + options_.logFile.string());
        return false;
    }
    if (options_.clipboard && options_.copyText && !request.text.empty()) options_.copyText(request.text);
    return true;
}

}  // namespace kits
