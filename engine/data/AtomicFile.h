#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The outcome of reading a whole file: its bytes, or why there are none.
struct FileText {
    enum class Status { Ok, Missing, Unreadable };

    Status status = Status::Missing;
    /// The file's bytes when status is Ok; empty otherwise.
    std::string text;

    bool Ok() const { return status == Status::Ok; }
    bool Missing() const { return status == Status::Missing; }
    bool Unreadable() const { return status == Status::Unreadable; }
};

/// Crash-safe file writes and whole-file reads. Every function is safe to call from any thread.
class AtomicFile {
public:
    /// Writes the bytes to a temporary file in the target's folder, flushes it to disk and renames it over
    /// the target. On failure the old target is untouched, no temporary is left behind, an error is logged
    /// and false is returned. The target's folder must exist.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);

    /// Reads the whole file. Missing when nothing is at the path; Unreadable (logged as a warning) when
    /// something is there but cannot be read, such as a folder or a file without read permission.
    static FileText Read(const std::filesystem::path& path);

    /// Copies the file beside itself as "<name>.<tag>-<n>" with the first n from 1 that is not taken, so a
    /// file about to be overwritten (one that failed to parse, say) survives. Returns the copy's path, or
    /// nothing (logged) when the file is missing or the copy fails.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                                          std::string_view tag = "corrupt");
};

}  // namespace engine
