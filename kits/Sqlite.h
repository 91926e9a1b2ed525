#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace kits {

/// One SQLite connection in WAL mode with a bounded busy wait, so several processes can share the
/// file. Statements take their values as bound parameters only. Not thread-safe: one thread at a time.
class Sqlite {
public:
    /// Opens (creating) the file and runs `schema`; check `ok()`.
    Sqlite(const std::filesystem::path& file, std::string_view schema);
    ~Sqlite();
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    bool ok() const { return db_ != nullptr; }
    /// The last error's text ("" when none).
    const std::string& error() const { return error_; }

    /// Runs one statement with text parameters inside its own immediate transaction; false, with
    /// `error()`, when it fails.
    bool Execute(std::string_view sql, const std::vector<std::string>& params);
    /// The first column of the first row of a query, or nothing; `error()` tells a failure from no row.
    std::optional<std::string> QueryText(std::string_view sql, const std::vector<std::string>& params);

private:
    sqlite3* db_ = nullptr;
    std::string error_;
};

}  // namespace kits
