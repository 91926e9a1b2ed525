#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kits {

/// What a read of one path found.
struct TreeRead {
    /// Non-empty when the read failed.
    std::string error;
    bool exists = false;
    /// The value when it is a text; nothing for another kind of value.
    std::optional<std::string> text;
};

/// Behaviour of the tree database. With no `url` the embedded store in the cloud folder is used;
/// with one, the hosted database's REST interface at that address.
struct TreeDatabaseOptions {
    /// The embedded store: an SQLite file that several game processes can share.
    std::filesystem::path file;
    /// Base address of a hosted realtime database ("https://NAME.example.app"); https, or http to
    /// this machine only.
    std::string url;
    /// Bound of each hosted call.
    std::chrono::milliseconds timeout{5000};
    /// Values larger than this are refused on write and reported as errors on read.
    std::size_t maxValueBytes = 8u << 20;
    /// Configured outcomes of the embedded store, for tests and trials.
    bool fail = false;
    bool neverAnswer = false;
    std::chrono::milliseconds delay{0};

    /// The embedded store's file in a cloud folder ("tree.sqlite").
    static TreeDatabaseOptions ForFolders(const std::filesystem::path& cloudFolder);
    /// Takes "url", "timeoutMs", "outcome" ("success", "failure", "never") and "delayMs" from a
    /// JSON object; false (nothing changed) when a field is malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--database-url=URL", "--database=OUTCOME" or "--database-delay-ms=N"; false otherwise.
    bool ApplySwitch(std::string_view text);
};

class KitWorker;

/// Waits (at most `within`) until the worker has run what was posted before, with up to `delay`:
/// a quitting game's last upload is written, not dropped.
void DrainKitWorker(KitWorker& worker, std::chrono::milliseconds delay, std::chrono::milliseconds within);

/// A hosted realtime tree database as the game uses it: text values at slash-separated paths.
/// Completions run on the kit's own thread. Paths are made of letters, digits, '_', '-' and '.'
/// segments; any other path is refused.
class TreeDatabase {
public:
    using WriteDone = std::function<void(const std::string& error)>;
    using ReadDone = std::function<void(const TreeRead&)>;

    virtual ~TreeDatabase() = default;
    /// Sets the value at the path to the text; `done` hears "" or the error.
    virtual void SetTextAsync(const std::string& path, const std::string& text, WriteDone done) = 0;
    virtual void GetAsync(const std::string& path, ReadDone done) = 0;
    /// The root's address, for logs.
    virtual std::string Describe() const = 0;

    /// The hosted adapter when the options name a URL, else the embedded store. `bearerToken`
    /// gives the signed-in user's token for the hosted calls.
    static std::unique_ptr<TreeDatabase> Make(const TreeDatabaseOptions& options,
                                              std::function<std::string()> bearerToken = {});
    /// True for a path the database accepts.
    static bool IsValidPath(std::string_view path);
};

}  // namespace kits
