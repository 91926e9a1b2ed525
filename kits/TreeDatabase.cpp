/*
 * Stores text values by path in a local SQLite file, and chooses between that store and the hosted
 * one. Make decides by whether a URL is set, so Apply and ApplySwitch have to run on the options
 * beforehand. In the embedded store each request becomes a task for the worker thread, where the
 * path is checked, the configured outcome applied, the database opened if needed and the callback
 * called. Values are kept as JSON text, which lets reads share the hosted adapter's decoder. On
 * destruction, DrainKitWorker gives waiting tasks a bounded time to finish.
 */
#include "kits/TreeDatabase.h"

#include <nlohmann/json.hpp>

#include <future>
#include <mutex>

#include "kits/KitDelay.h"
#include "kits/KitWorker.h"
#include "kits/Sqlite.h"
#include "kits/TreeDatabaseRest.h"

namespace kits {

namespace {

constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

// Sets both flags for each known word, so a later setting fully replaces an earlier one: "never"
// followed by "failure" leaves only `fail` on. An unknown word changes nothing.
bool ParseOutcome(std::string_view text, TreeDatabaseOptions& options) {
    if (text == "success") {
        options.fail = options.neverAnswer = false;
    } else if (text == "failure") {
        options.fail = true;
        options.neverAnswer = false;
    } else if (text == "never") {
        options.fail = false;
        options.neverAnswer = true;
    } else {
        return false;
    }
    return true;
}

// The embedded store: one row per path holding the value's JSON text, one transaction per write.
class SqliteTreeDatabase final : public TreeDatabase {
public:
    explicit SqliteTreeDatabase(TreeDatabaseOptions options) : options_(std::move(options)) {}
    ~SqliteTreeDatabase() override {
        // With neverAnswer no task was ever posted, so there is nothing to wait for.
        if (!options_.neverAnswer) DrainKitWorker(worker_, options_.delay, std::chrono::seconds(3));
    }

    void SetTextAsync(const std::string& path, const std::string& text, WriteDone done) override {
        // The checks run inside the task, so a refusal reaches `done` on the worker thread after
        // the same delay as a result. The task captures `this`, which is why the worker must stop
        // before the other members go.
        Answer([this, path, text, done = std::move(done)] {
            std::string error;
            if (!IsValidPath(path)) {
                error = "invalid path \"" + path + "\"";
            } else if (text.size() > options_.maxValueBytes) {
                error = "value too large (" + std::to_string(text.size()) + " bytes)";
            } else if (options_.fail) {
                error = "the database refused the write";
            } else {
                // The lock covers opening and writing and is released before `done` is called, so
                // a callback never runs with the mutex held.
                std::lock_guard lock(mutex_);
                if (!Open()) {
                    error = db_ ? db_->error() : "cannot open the database";
                } else if (!db_->Execute(
                               "INSERT INTO nodes(path, value) VALUES(?1, ?2) "
                               "ON CONFLICT(path) DO UPDATE SET value = excluded.value",
                               {path, nlohmann::json(text).dump(-1, ' ', false,
                                                                nlohmann::json::error_handler_t::replace)})) {
                    error = db_->error();
                }
            }
            if (done) done(error);
        });
    }

    void GetAsync(const std::string& path, ReadDone done) override {
        Answer([this, path, done = std::move(done)] {
            TreeRead read;
            if (!IsValidPath(path)) {
                read.error = "invalid path \"" + path + "\"";
            } else if (options_.fail) {
                read.error = "the database refused the read";
            } else {
                std::lock_guard lock(mutex_);
                if (!Open()) {
                    read.error = db_ ? db_->error() : "cannot open the database";
                } else if (std::optional<std::string> value =
                               db_->QueryText("SELECT value FROM nodes WHERE path = ?1", {path})) {
                    read = TreeDatabaseRest::FromJsonValue(*value, options_.maxValueBytes);
                } else if (!db_->error().empty()) {
                    read.error = db_->error();
                }
            }
            if (done) done(read);
        });
    }

    std::string Describe() const override { return "sqlite:" + options_.file.string(); }

private:
    // Opens the file on first use and keeps the connection. After a failed attempt the object
    // stays, holding its error, and the next request tries again with a new one.
    bool Open() {
        if (!db_ || !db_->ok()) db_ = std::make_unique<Sqlite>(options_.file, kSchema);
        return db_->ok();
    }
    void Answer(std::function<void()> task) {
        // The task is dropped here together with its callback, so `done` is never called.
        if (options_.neverAnswer) return;
        worker_.Post(options_.delay, std::move(task));
    }

    TreeDatabaseOptions options_;
    std::mutex mutex_;
    std::unique_ptr<Sqlite> db_;
    KitWorker worker_;  // last: joined before the state above goes away
};

}  // namespace

// Posts a marker task with the same delay as the earlier ones and waits for it to run. The promise
// is shared because the wait can time out first; the marker may then still run after this function
// has returned.
void DrainKitWorker(KitWorker& worker, std::chrono::milliseconds delay, std::chrono::milliseconds within) {
    auto drained = std::make_shared<std::promise<void>>();
    std::future<void> done = drained->get_future();
    worker.Post(delay, [drained] { drained->set_value(); });
    done.wait_for(within);
}

TreeDatabaseOptions TreeDatabaseOptions::ForFolders(const std::filesystem::path& cloudFolder) {
    TreeDatabaseOptions options;
    options.file = cloudFolder / "tree.sqlite";
    return options;
}

bool TreeDatabaseOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    // Fields are read into a copy that replaces the options only at the end, so a bad "delayMs"
    // also discards a good "url" read before it.
    TreeDatabaseOptions next = *this;
    if (config.contains("url")) {
        if (!config["url"].is_string()) return false;
        next.url = config["url"].get<std::string>();
    }
    if (config.contains("timeoutMs")) {
        // Negative numbers and fractions such as -1 or 2.5 are refused here.
        if (!config["timeoutMs"].is_number_unsigned()) return false;
        next.timeout = std::chrono::milliseconds(config["timeoutMs"].get<std::uint64_t>());
    }
    if (config.contains("outcome") &&
        (!config["outcome"].is_string() || !ParseOutcome(config["outcome"].get<std::string>(), next)))
        return false;
    if (!ReadDelayMs(config, next.delay)) return false;
    *this = next;
    return true;
}

bool TreeDatabaseOptions::ApplySwitch(std::string_view text) {
    constexpr std::string_view kUrl = "--database-url=";
    constexpr std::string_view kOutcome = "--database=";
    constexpr std::string_view kDelay = "--database-delay-ms=";
    // The address is taken as it stands and checked only when a call is made. An empty one, as in
    // "--database-url=", makes Make choose the embedded store.
    if (text.starts_with(kUrl)) {
        url = std::string(text.substr(kUrl.size()));
        return true;
    }
    if (text.starts_with(kOutcome)) return ParseOutcome(text.substr(kOutcome.size()), *this);
    if (text.starts_with(kDelay)) return ParseDelayMs(text.substr(kDelay.size()), delay);
    return false;
}

bool TreeDatabase::IsValidPath(std::string_view path) {
    if (path.empty() || path.size() > 768) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the path's size, and finds an empty segment. For "a" the next start is 2, past the size of
    // 1, and the loop ends.
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '_' || c == '-' || c == '.';
            if (!ok) return false;
        }
        start = slash + 1;
    }
    return true;
}

std::unique_ptr<TreeDatabase> TreeDatabase::Make(const TreeDatabaseOptions& options,
                                                 std::function<std::string()> bearerToken) {
    // Only the hosted adapter uses the token callback; the embedded store drops it.
    if (!options.url.empty()) return std::make_unique<TreeDatabaseRest>(options, std::move(bearerToken));
    return std::make_unique<SqliteTreeDatabase>(options);
}

}  // namespace kits
