/*
 * These tests drive the static Preferences calls through a TestHost, which ties them to
 * preferences.json in a per-process temp folder. Values stay in memory until Save runs or the host
 * shuts down, so several tests create one host after another on the same settings to act out a
 * restart. They also cover unreadable files, planted links and a failing write. The last test uses
 * a PreferenceStore of its own, with a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"

namespace fs = std::filesystem;
using engine::Preferences;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("glyphor-prefs-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        settings_.dataDir = dir_.string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / "preferences.json"; }
    fs::path dir_;
    engine::TestHostSettings settings_;
};

TEST_F(PreferencesTest, TypedValuesSurviveARestartThroughTheShutdownSave) {
    {
        // This inner scope ends the first host, and its shutdown is the only save in this test.
        engine::TestHost host(settings_);
        EXPECT_FALSE(Preferences::HasKey("coins"));
        EXPECT_EQ(Preferences::GetInt("coins", 500), 500);
        Preferences::SetInt("coins", 42);
        Preferences::SetFloat("volume", 0.3f);
        Preferences::SetString("name", "Zoë \"Z\"");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
        // Deleting a key that was never set must do no harm.
        Preferences::DeleteKey("never");
        EXPECT_FALSE(fs::exists(file())) << "nothing is written before a save";
    }
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(dir_ / "preferences.json.tmp"));
    engine::TestHost host(settings_);
    EXPECT_EQ(Preferences::GetInt("coins"), 42);
    // Compared exactly, not nearly: the stored form of 0.3f has to read back as the same float.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // Reading a key with another type than it was written with gives the default.
    EXPECT_EQ(Preferences::GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("volume", "x"), "x");
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideNotOverwritten) {
    const std::string garbage = "{ this is not json";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // host starts.
    std::ofstream(file()) << garbage;
    // Created before the host so that it also catches a warning logged during startup.
    engine::LogCapture log;
    engine::TestHost host(settings_);
    EXPECT_EQ(Preferences::GetInt("coins", 5), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept as"));
    EXPECT_EQ(ReadFile(dir_ / "preferences.json.corrupt-1"), garbage);
    Preferences::SetInt("coins", 9);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(ReadFile(dir_ / "preferences.json.corrupt-1"), garbage);
}

TEST_F(PreferencesTest, ASecondBadCopyKeepsTheFirstAndNoWriteFollowsALink) {
    const fs::path outside = dir_ / "outside.txt";
    std::ofstream(outside) << "mine";
    // A save that opened this name and followed the link would overwrite outside.txt.
    fs::create_symlink(outside, dir_ / "preferences.json.tmp");
    // The second text is 100000 open brackets, which a recursive parser could only follow by going
    // that deep.
    const std::vector<std::string> garbage = {"{ first", std::string(100000, '[')};
    for (const std::string& text : garbage) {
        std::ofstream(file(), std::ios::trunc) << text;
        engine::LogCapture log;
        engine::TestHost host(settings_);
        EXPECT_EQ(Preferences::GetInt("coins", 5), 5);
        Preferences::SetInt("coins", 9);
        EXPECT_TRUE(Preferences::Save());
    }
    EXPECT_EQ(ReadFile(dir_ / "preferences.json.corrupt-1"), garbage[0]);
    EXPECT_EQ(ReadFile(dir_ / "preferences.json.corrupt-2"), garbage[1]);
    EXPECT_EQ(ReadFile(outside), "mine");
    engine::TestHost host(settings_);
    // The 9 comes from the last pass of the loop, saved over the name the bad text had held.
    EXPECT_EQ(Preferences::GetInt("coins", 5), 9);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndKeepsTheValues) {
    engine::PreferenceStore store((dir_ / "missing-parent-is-a-file" / "p.json").string());
    std::ofstream(dir_ / "missing-parent-is-a-file") << "x";  // the parent cannot become a folder
    engine::TestHost host(settings_);
    engine::LogCapture log;
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not write"));
}
