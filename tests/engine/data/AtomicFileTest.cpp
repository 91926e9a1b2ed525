/*
 * These tests check AtomicFile's promise that a target holds either its old content or the whole
 * new one, with no temporary left over. They also cover how Read tells missing from unreadable,
 * how KeepAside numbers its copies, and which leftover temporaries are removed. Each test works in
 * its own temp folder and inspects the disk directly with Slurp and EntryCount, so the class is
 * not its own witness.
 */
#include "engine/data/AtomicFile.h"

#include "engine/core/Log.h"
#include "tests/fixtures/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::AtomicFile;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name goes into the folder name together with the process id, so neither two
        // tests nor two processes share a folder.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("glyphor-atomic-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counts direct entries only; a forgotten temporary beside the target would make it 2.
    int EntryCount() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++n;
        return n;
    }

    fs::path folder_;
};

TEST_F(AtomicFileTest, WriteReplacesContentAndLeavesNoTemporary) {
    const fs::path target = folder_ / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "a longer first version"));
    // The length 9 keeps the embedded zero byte, which would otherwise end the string at "short".
    // The text is also shorter than the first version, so an overwrite in place would leave a
    // visible tail.
    ASSERT_TRUE(AtomicFile::Write(target, std::string("short\0bin", 9)));
    EXPECT_EQ(Slurp(target), std::string("short\0bin", 9));
    EXPECT_EQ(EntryCount(), 1);

    ASSERT_TRUE(AtomicFile::Write(target, ""));
    // An empty file is a successful read, distinct from a missing one, though both have empty
    // text.
    const engine::FileText read = AtomicFile::Read(target);
    EXPECT_TRUE(read.Ok());
    EXPECT_EQ(read.text, "");
}

// A write that dies half-way (here: the file-size limit cuts it off) must leave the old file whole.
TEST_F(AtomicFileTest, FailedWriteKeepsOldFileIntact) {
    const fs::path target = folder_ / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "old"));

    bool ok = true;
    {
        // 4096 bytes cannot fit under a limit of 16, so the write fails part-way. The block ends
        // the limit's life before the results are checked.
        const test_support::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.Applied());
        engine::LogCapture log;
        ok = AtomicFile::Write(target, std::string(4096, 'x'));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save.json"));
    }

    EXPECT_FALSE(ok);
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_EQ(EntryCount(), 1) << "temporary file left behind";
}

TEST_F(AtomicFileTest, WriteIntoMissingFolderFails) {
    engine::LogCapture log;
    // Write does not create the parent folder; it fails and logs instead.
    EXPECT_FALSE(AtomicFile::Write(folder_ / "absent" / "save.json", "x"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save.json"));
}

TEST_F(AtomicFileTest, ReadTellsMissingFromUnreadable) {
    engine::LogCapture log;
    EXPECT_TRUE(AtomicFile::Read(folder_ / "nothing.json").Missing());
    EXPECT_TRUE(AtomicFile::Read(folder_ / "nothing" / "deeper.json").Missing());
    EXPECT_TRUE(log.Lines().empty()) << "a missing file is normal, not worth a log line";

    // Something exists at this path but has no text to read. Callers need that told apart from
    // "nothing saved yet".
    fs::create_directory(folder_ / "folder.json");
    const engine::FileText folder = AtomicFile::Read(folder_ / "folder.json");
    EXPECT_TRUE(folder.Unreadable());
    EXPECT_TRUE(folder.text.empty());
}

TEST_F(AtomicFileTest, KeepAsideNumbersCopiesWithoutReplacingEarlierOnes) {
    const fs::path target = folder_ / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "first"));
    const auto one = AtomicFile::KeepAside(target);
    ASSERT_TRUE(AtomicFile::Write(target, "second"));
    const auto two = AtomicFile::KeepAside(target);

    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->filename(), "save.json.corrupt-1");
    EXPECT_EQ(two->filename(), "save.json.corrupt-2");
    EXPECT_EQ(Slurp(*one), "first");
    EXPECT_EQ(Slurp(*two), "second");
    // KeepAside copies rather than moves, so the target is still there afterwards.
    EXPECT_EQ(Slurp(target), "second");
    // Each label has its own count, so "old" starts at 1 although two "corrupt" copies exist.
    EXPECT_EQ(AtomicFile::KeepAside(target, "old")->filename(), "save.json.old-1");

    engine::LogCapture log;
    EXPECT_FALSE(AtomicFile::KeepAside(folder_ / "nothing.json"));

    // A link planted at the next copy's name is stepped over, never written through.
    fs::create_symlink(folder_ / "elsewhere.txt", folder_ / "save.json.corrupt-3");
    // The link's target does not exist, so a check that follows links would call the name free,
    // and writing there would create elsewhere.txt.
    const auto four = AtomicFile::KeepAside(target);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->filename(), "save.json.corrupt-4");
    EXPECT_FALSE(fs::exists(folder_ / "elsewhere.txt"));
}

TEST_F(AtomicFileTest, ReadsOnlyRegularFilesWithinTheSizeBound) {
    engine::LogCapture log;
    // A FIFO with no writer would block a plain open() for ever.
    ASSERT_EQ(::mkfifo((folder_ / "fifo.json").c_str(), 0644), 0);
    EXPECT_TRUE(AtomicFile::Read(folder_ / "fifo.json").Unreadable());
    // The link leads to a device that yields bytes without end, so reading until end of file would
    // never finish.
    fs::create_symlink("/dev/zero", folder_ / "zero.json");
    EXPECT_TRUE(AtomicFile::Read(folder_ / "zero.json").Unreadable());

    ASSERT_TRUE(AtomicFile::Write(folder_ / "ten.json", "0123456789"));
    // The bound is inclusive: ten bytes pass with 10. With 9 the file is refused whole, not cut to
    // nine bytes.
    EXPECT_EQ(AtomicFile::Read(folder_ / "ten.json", 10).text, "0123456789");
    const engine::FileText over = AtomicFile::Read(folder_ / "ten.json", 9);
    EXPECT_TRUE(over.Unreadable());
    EXPECT_TRUE(over.text.empty());
}

TEST_F(AtomicFileTest, RemovesOnlyTheTemporariesOfDeadWriters) {
    // A child that has exited and been waited for gives a process id with no process behind it.
    // Without the wait it would linger as a zombie, and its id would still count as existing.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream buffers that the child inherited from the test
    // process.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string self = std::to_string(::getpid());
    // Only the first two names carry the dead id. The others hold a running process's id, one
    // number too few, an id that is not a number, or no temporary suffix.
    const std::vector<std::string> names = {
        "save.json.tmp-" + dead + "-1", "SaveFile.es3.tmp-" + dead + "-7", "save.json.tmp-" + self + "-1",
        "save.json.tmp-1", "notes.tmp-x-1", "save.json",
    };
    for (const std::string& name : names) ASSERT_TRUE(AtomicFile::Write(folder_ / name, "x"));
    fs::create_directory(folder_ / "sub");
    // Matches the pattern of a dead writer, but sits one level down; the removal does not descend
    // into subfolders.
    ASSERT_TRUE(AtomicFile::Write(folder_ / "sub" / ("a.tmp-" + dead + "-1"), "x"));

    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder_), 2);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(fs::exists(folder_ / names[i]), i >= 2) << names[i];
    EXPECT_TRUE(fs::exists(folder_ / "sub" / ("a.tmp-" + dead + "-1")));
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder_ / "missing"), 0);
}

}  // namespace
