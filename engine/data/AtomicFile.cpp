/*
 * Replaces, reads and copies whole files through POSIX calls, so that a failure part-way leaves
 * the earlier file in place. Write fills a temporary beside the target, syncs it, renames it over
 * the target and then syncs the folder; that order is what makes the replacement hold across a
 * crash. The temporary's name carries the process id, which RemoveStaleTemporaries later parses to
 * tell leftovers from files still in use. Failing calls save errno at once, because the cleanup
 * that follows may overwrite it.
 */
#include "engine/data/AtomicFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

void LogFailure(std::string_view what, const std::filesystem::path& path, int error) {
    std::string line = "[AtomicFile] ";
    line += what;
    line += " ";
    line += path.string();
    line += ": ";
    line += ErrnoText(error);
    Log::Error(line);
}

// Unique within the process (counter) and across processes (pid), so concurrent writers never share one.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned long> counter{0};
    std::filesystem::path temp = target;
    // Appended to the full target path, so the temporary shares the target's folder and rename
    // need not cross file systems. Process 1234 writing save.json first uses save.json.tmp-1234-1.
    // RemoveStaleTemporaries depends on this format.
    temp += ".tmp-" + std::to_string(static_cast<long>(::getpid())) + "-" + std::to_string(++counter);
    return temp;
}

// A single write may accept fewer bytes than asked, so this loops until none are left. On false,
// errno still holds the cause for the caller. Empty input succeeds without a write.
bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk; a failure here loses nothing already
// written, so it is not reported.
void SyncFolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent path; its folder is the working directory.
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temp = TemporaryPathFor(path);
    // O_EXCL makes the open fail if the name exists, so the bytes always go into a file created
    // here.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("Could not create a temporary file for", path, errno);
        return false;
    }
    int error = 0;
    // The data must reach the disk before the rename. Otherwise a crash could leave the new name
    // pointing at incomplete contents.
    if (!WriteAll(fd, bytes)) error = errno;
    else if (::fsync(fd) != 0) error = errno;
    // Closes even after a failed write, but keeps the first error, which is the one worth logging.
    if (::close(fd) != 0 && error == 0) error = errno;
    // The rename replaces the target in one step: a reader opening the path gets the old file or
    // the new one, never a mixture.
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        LogFailure("Could not write", path, error);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

FileText AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    FileText result;
    // Non-blocking, so that a FIFO put at the path cannot stall the caller in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means a parent in the path is not a folder, so nothing can exist there. Both
        // cases are an ordinary absence and are not logged.
        if (error == ENOENT || error == ENOTDIR) {
            result.status = FileText::Status::Missing;
        } else {
            result.status = FileText::Status::Unreadable;
            LogFailure("Could not open", path, error);
        }
        return result;
    }
    struct stat info {};
    // Checks the opened descriptor rather than the path, so the file tested is the one read even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = FileText::Status::Unreadable;
        LogFailure("Not a regular file:", path, EINVAL);
        return result;
    }
    // Refuses an oversized file before reading any of it; a file of exactly maxBytes is accepted.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        result.status = FileText::Status::Unreadable;
        LogFailure("Larger than " + std::to_string(maxBytes) + " bytes:", path, EFBIG);
        return result;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    int error = 0;
    // Reads until end of file, with the size from fstat serving only as a reservation. The text
    // exceeds maxBytes by at most one buffer before the loop stops, and on any error the partial
    // text is dropped.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
        // The file may grow while it is read.
        if (text.size() > maxBytes) {
            error = EFBIG;
            break;
        }
    }
    ::close(fd);
    if (error != 0) {
        result.status = FileText::Status::Unreadable;
        LogFailure("Could not read", path, error);
        return result;
    }
    result.status = FileText::Status::Ok;
    result.text = std::move(text);
    return result;
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // A folder that is missing or cannot be opened counts as having nothing to remove.
    if (ec) return 0;
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        // Searches from the end, so a target whose own name contains the mark is still split at
        // the suffix.
        const std::size_t mark = name.rfind(".tmp-");
        if (mark == std::string::npos) continue;
        // "<target>.tmp-<pid>-<counter>", as TemporaryPathFor makes them.
        const std::string_view rest = std::string_view(name).substr(mark + 5);
        const std::size_t dash = rest.find('-');
        // Both the process id and the counter need at least one character.
        if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) continue;
        long pid = 0;
        bool digits = true;
        // Every character except the first dash must be a digit, so "12-3-4" is refused.
        for (std::size_t i = 0; i < rest.size() && digits; ++i) {
            if (i == dash) continue;
            digits = rest[i] >= '0' && rest[i] <= '9';
        }
        // At most nine digits, so the id stays below 1000000000 and fits a 32-bit pid_t.
        if (!digits || dash > 9) continue;
        // For save.json.tmp-1234-7 the rest is "1234-7", the dash is at 4 and the id becomes 1234.
        for (std::size_t i = 0; i < dash; ++i) pid = pid * 10 + (rest[i] - '0');
        // A live writer (this process included) may still rename its temporary into place.
        if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
        // Signal 0 delivers nothing and only tests for the process. Just ESRCH proves it gone; a
        // refusal such as EPERM means it exists under another user, so its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        // is_regular_file follows links, so links need the separate test.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0) Log::Info("[AtomicFile] Removed " + std::to_string(removed) + " stale temporary files");
    return removed;
}

std::optional<std::filesystem::path> AtomicFile::KeepAside(const std::filesystem::path& path, std::string_view tag) {
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (in < 0 || ::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        // errno tells the cause only when the open failed; otherwise EINVAL stands for an unusable
        // file.
        const int error = in < 0 ? errno : EINVAL;
        if (in >= 0) ::close(in);
        LogFailure("Nothing to keep aside at", path, error);
        return std::nullopt;
    }
    std::string prefix = path.string();
    prefix += '.';
    prefix += tag;
    prefix += '-';
    // With the tag "corrupt", save.json is copied to save.json.corrupt-1, or to -2 if that is
    // taken. The source has not been read while names are tried, so the copy starts at its first
    // byte.
    for (int n = 1; n <= 100000; ++n) {
        const std::filesystem::path copy = prefix + std::to_string(n);
        // O_EXCL: a copy kept earlier is never replaced; O_NOFOLLOW: a link there cannot send it elsewhere.
        const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (out < 0) {
            // Only a taken name moves on to the next number; another error ends the search.
            if (errno == EEXIST || errno == ELOOP) continue;
            LogFailure("Could not keep aside", path, errno);
            ::close(in);
            return std::nullopt;
        }
        char buffer[64 * 1024];
        int error = 0;
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error = errno;
            // Ends on both end of file and a read error; the error variable tells them apart.
            if (got <= 0) break;
            if (!WriteAll(out, std::string_view(buffer, static_cast<size_t>(got)))) {
                error = errno;
                break;
            }
        }
        if (error == 0 && ::fsync(out) != 0) error = errno;
        if (::close(out) != 0 && error == 0) error = errno;
        ::close(in);
        // Removes the partial copy, so a numbered copy that remains after a handled failure is not
        // mistaken for a full one.
        if (error != 0) {
            ::unlink(copy.c_str());
            LogFailure("Could not keep aside", path, error);
            return std::nullopt;
        }
        SyncFolderOf(copy);
        return copy;
    }
    ::close(in);
    LogFailure("Could not keep aside", path, EEXIST);
    return std::nullopt;
}

}  // namespace engine
