/*
 * Wraps one SQLite connection: the constructor opens and prepares the file, Execute writes inside
 * a transaction, and QueryText reads a single value. A failed open or set-up leaves the handle
 * null, and both calls then return at once. They share the error text, which each clears on entry,
 * so it has to be read before the next call. Both go through Prepare and hold the compiled
 * statement in a guard that releases it on every return path.
 */
#include "kits/Sqlite.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace kits {

namespace {

constexpr int kBusyWaitMs = 5000;
constexpr int kSetupAttempts = 100;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // Finalizing null does nothing, so a statement that never compiled needs no check. Releasing
    // it here also matters for the destructor of Sqlite, as sqlite3_close refuses while statements
    // are open.
    ~Statement() { sqlite3_finalize(stmt); }
};

// Binds params[0] to ?1, params[1] to ?2 and so on, since SQLite counts parameters from 1.
// SQLITE_TRANSIENT makes SQLite copy each text. If a bind fails, `out` still owns the statement.
bool Prepare(sqlite3* db, std::string_view sql, const std::vector<std::string>& params, Statement& out) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &out.stmt, nullptr) != SQLITE_OK)
        return false;
    for (size_t i = 0; i < params.size(); ++i)
        if (sqlite3_bind_text(out.stmt, static_cast<int>(i + 1), params[i].data(),
                              static_cast<int>(params[i].size()), SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    return true;
}

}  // namespace

Sqlite::Sqlite(const std::filesystem::path& file, std::string_view schema) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it carries the message and
        // must still be closed. The text is copied first because closing frees it.
        error_ = db_ ? sqlite3_errmsg(db_) : "cannot open the database";
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    const std::string setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; " + std::string(schema);
    char* message = nullptr;
    // Two processes making the file at once: switching it to WAL can be refused as busy without the
    // busy wait, so the set-up is tried again for a bounded while.
    int result = SQLITE_BUSY;
    // The pauses add up to at most 100 x 20 ms = 2 s, on top of any busy wait inside SQLite. Each
    // try runs the whole set-up again, so the schema must tolerate being repeated. Errors other
    // than busy or locked end the loop at once.
    for (int attempt = 0; attempt < kSetupAttempts; ++attempt) {
        sqlite3_free(message);
        message = nullptr;
        result = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &message);
        if (result != SQLITE_BUSY && result != SQLITE_LOCKED) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (result != SQLITE_OK) {
        error_ = message ? message : "cannot set up the database";
        sqlite3_free(message);
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

Sqlite::~Sqlite() {
    if (db_) sqlite3_close(db_);
}

bool Sqlite::Execute(std::string_view sql, const std::vector<std::string>& params) {
    error_.clear();
    if (!db_) return false;
    // BEGIN IMMEDIATE takes the write lock up front, so a busy peer is waited for, not failed on.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        return false;
    }
    Statement statement;
    // Only SQLITE_DONE counts as success, so a statement that yields a row is rolled back.
    const bool done = Prepare(db_, sql, params, statement) && sqlite3_step(statement.stmt) == SQLITE_DONE;
    if (!done) {
        // The message is taken before ROLLBACK, which would replace it with its own result.
        error_ = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db_);
        // A refused COMMIT can leave the transaction open, and the next BEGIN would then fail.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

std::optional<std::string> Sqlite::QueryText(std::string_view sql, const std::vector<std::string>& params) {
    error_.clear();
    if (!db_) return std::nullopt;
    Statement statement;
    if (!Prepare(db_, sql, params, statement)) {
        error_ = sqlite3_errmsg(db_);
        return std::nullopt;
    }
    const int step = sqlite3_step(statement.stmt);
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.stmt, 0));
        // Asked after sqlite3_column_text, so the size is that of the UTF-8 form. Building the
        // string from it keeps embedded zero bytes, and a NULL column becomes an empty text,
        // distinct from no row.
        const int size = sqlite3_column_bytes(statement.stmt, 0);
        return text ? std::string(text, static_cast<size_t>(size)) : std::string();
    }
    if (step != SQLITE_DONE) error_ = sqlite3_errmsg(db_);
    return std::nullopt;
}

}  // namespace kits
