/*
 * Exercises whole-file writes, reads and set-aside copies on real files in a scratch folder. The
 * fixture makes that folder afresh before a test body runs and deletes it afterwards, so a test
 * can count its entries to notice leftovers. Written bytes are mostly checked through a plain
 * stream and not through the reader under test, and expected failures are checked by return value,
 * often together with the log lines captured meanwhile.
 */
#include "engine/data/AtomicFile.h"

#include "engine/core/Log.h"
#include "tests/fixtures/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using engine::AtomicFile;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the test name
        // keeps tests within one process apart.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("glyphor-atomic-" + std::to_string(::getpid()) + "-" + info->name());
        // Files left by an earlier run under the same name would upset the entry counts;
        // remove_all accepts a path that does not exist.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode returns the bytes as stored. A file that cannot be opened also gives "", so an
    // empty result alone does not prove that the file exists.
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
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
    // The length 9 (5 + 1 + 3) keeps the zero byte and what follows it; a plain literal would end
    // at "short". Being shorter than the first version, it would also expose old bytes left at the
    // tail.
    ASSERT_TRUE(AtomicFile::Write(target, std::string("short\0bin", 9)));
    EXPECT_EQ(Slurp(target), std::string("short\0bin", 9));
    EXPECT_EQ(EntryCount(), 1);

    ASSERT_TRUE(AtomicFile::Write(target, ""));
    const engine::FileText read = AtomicFile::Read(target);
    EXPECT_TRUE(read.Ok());
    EXPECT_EQ(read.text, "");
}

// A write that dies half-way (here: the file-size limit cuts it off) must leave the old file whole.
TEST_F(AtomicFileTest, FailedWriteKeepsOldFileIntact) {
    const fs::path target = folder_ / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "old"));

    // Starts as true so that the check after the block passes only if Write itself reported the
    // failure.
    bool ok = true;
    {
        // The limit of 16 is far below the 4096 characters written next, while "old" was stored
        // before the limit applied.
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
    // Write does not create the parent folder; it fails and names the target in the log.
    EXPECT_FALSE(AtomicFile::Write(folder_ / "absent" / "save.json", "x"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save.json"));
}

TEST_F(AtomicFileTest, ReadTellsMissingFromUnreadable) {
    engine::LogCapture log;
    EXPECT_TRUE(AtomicFile::Read(folder_ / "nothing.json").Missing());
    // A missing parent folder counts as a missing file too, not as a read error.
    EXPECT_TRUE(AtomicFile::Read(folder_ / "nothing" / "deeper.json").Missing());
    EXPECT_TRUE(log.Lines().empty()) << "a missing file is normal, not worth a log line";

    // A directory occupies the name, so something exists there but cannot be read as text; this
    // must not be mistaken for a missing file.
    fs::create_directory(folder_ / "folder.json");
    const engine::FileText folder = AtomicFile::Read(folder_ / "folder.json");
    EXPECT_TRUE(folder.Unreadable());
    EXPECT_TRUE(folder.text.empty());
}

TEST_F(AtomicFileTest, KeepAsideNumbersCopiesWithoutReplacingEarlierOnes) {
    const fs::path target = folder_ / "save.json";
    ASSERT_TRUE(AtomicFile::Write(target, "first"));
    // The target stays in place after being kept aside. Changing its content before the second
    // call lets the checks tell the two copies apart.
    const auto one = AtomicFile::KeepAside(target);
    ASSERT_TRUE(AtomicFile::Write(target, "second"));
    const auto two = AtomicFile::KeepAside(target);

    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->filename(), "save.json.corrupt-1");
    EXPECT_EQ(two->filename(), "save.json.corrupt-2");
    EXPECT_EQ(Slurp(*one), "first");
    EXPECT_EQ(Slurp(*two), "second");
    EXPECT_EQ(Slurp(target), "second");
    // Numbering runs separately for each label: "old" starts at 1 although corrupt-1 and corrupt-2
    // exist.
    EXPECT_EQ(AtomicFile::KeepAside(target, "old")->filename(), "save.json.old-1");

    engine::LogCapture log;
    EXPECT_FALSE(AtomicFile::KeepAside(folder_ / "nothing.json"));
}

}  // namespace
