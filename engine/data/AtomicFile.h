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

    /// Largest file `Read` accepts unless told otherwise.
    static constexpr std::size_t kDefaultMaxBytes = 16u * 1024u * 1024u;

    /// Reads the whole file. Missing when nothing is at the path; Unreadable (logged) when something is
    /// there but cannot be read: anything but a regular file (a folder, a FIFO, a device), a file
    /// without read permission, or one larger than `maxBytes`. Never blocks on a FIFO.
    static FileText Read(const std::filesystem::path& path, std::size_t maxBytes = kDefaultMaxBytes);

    /// Copies the file beside itself as "<name>.<tag>-<n>" with the first n from 1 that is not taken, so a
    /// file about to be overwritten (one that failed to parse, say) survives. Returns the copy's path, or
    /// nothing (logged) when the file is missing or the copy fails.
    /// Removes the temporary files that writes killed part-way left in the folder (not its subfolders):
    /// those of processes no longer running. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                                          std::string_view tag = "corrupt");
};

}  // namespace engine
