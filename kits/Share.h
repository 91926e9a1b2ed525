#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kits {

/// Behaviour of the share-sheet stand-in.
struct ShareOptions {
    /// Every share request, one JSON line each ("shares.jsonl" in the data folder).
    std::filesystem::path logFile;
    /// The sheet refuses every request (nothing is recorded).
    bool fail = false;
    /// The shared text also goes to `copyText`, when one is given.
    bool clipboard = true;
    /// Puts text on the clipboard; the game hands in the window's clipboard.
    std::function<void(const std::string&)> copyText;

    static ShareOptions ForFolder(const std::filesystem::path& dataFolder);
    /// Takes "outcome" ("success" or "failure") and "clipboard" (bool); false when malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--share=success|failure" and "--share-clipboard=on|off".
    bool ApplySwitch(std::string_view text);
};

/// What is handed to the share sheet; empty fields are not offered.
struct ShareRequest {
    std::string text;
    std::string subject;
    std::string filePath;
};

/// Local stand-in for the phone's share sheet: each request is appended to a JSON-lines file of the
/// data folder, with the time, and its text may go to the clipboard. Main thread only.
class Share {
public:
    explicit Share(ShareOptions options) : options_(std::move(options)) {}

    /// Opens the sheet; false (logged) when it is configured to fail or the record cannot be written.
    bool Open(const ShareRequest& request);

    const ShareOptions& options() const { return options_; }

private:
    ShareOptions options_;
};

}  // namespace kits
