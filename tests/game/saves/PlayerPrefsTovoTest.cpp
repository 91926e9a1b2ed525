/*
 * Checks the save store from first start to recovery: what reaches the disk, what survives a
 * restart, and when a local save, an upload or a cloud copy is turned away. The store is static,
 * so tests imitate a new run by clearing it: after Restart they read the store at once, while
 * after ResetProcess they call Init themselves. Setters change memory only, except that a new max
 * level also saves. The fixture's ticks_ drives the save date, and uploads_ and uploaded_ record
 * what would go to the cloud.
 */
#include "game/saves/PlayerPrefsTovo.h"

#include <bit>
#include <limits>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/SaveFile.h"
#include "tests/game/saves/SaveFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

class PlayerPrefsTovoTest : public SaveFixture {
protected:
    // A save file on disk whose max level and coins are as given, saved in an earlier run.
    void SaveEarlierRun(int maxLevel, int coins) {
        // SaveLocal is used instead of Save so that the preparation does not add to uploads_,
        // which tests count from zero. Restart then makes the given level the launch level.
        PlayerPrefsTovo::Init(dir_);
        PlayerPrefsTovo::SetInt("maxlevel", maxLevel);
        PlayerPrefsTovo::SetInt("coins", coins);
        PlayerPrefsTovo::SaveLocal();
        Restart();
    }
};

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::map<std::string, engine::SaveValue, std::less<>>> DiskEntries(const std::string& text) {
    return engine::SaveFile::Parse(text);
}

TEST_F(PlayerPrefsTovoTest, FirstStartCreatesAFileHoldingOnlyTheDummyEntry) {
    LogCapture log;
    PlayerPrefsTovo::Init(dir_);
    EXPECT_TRUE(log.Contains("Tovo.SAVING.Save file not found, creating new save file."));
    auto disk = DiskEntries(ReadDisk("SaveFile.es3"));
    ASSERT_TRUE(disk.has_value());
    ASSERT_EQ(disk->size(), 1u);
    EXPECT_EQ(std::get<std::string>(disk->at("dummyKey")), "dummyValue");
    // Reading with a default does not store it: the key is still absent after the read returned
    // 500.
    EXPECT_EQ(PlayerPrefsTovo::GetInt("coins", 500), 500);
    EXPECT_FALSE(PlayerPrefsTovo::HasKey("coins"));
}

TEST_F(PlayerPrefsTovoTest, EveryTypeSurvivesASaveAndTheNextRun) {
    const std::string text = "quote \" back\\slash\nnew line, Ελληνικά, 日本語";
    // One third has no exact binary or short decimal form, so comparing the bits after the reload
    // reveals any rounding in the file format.
    const float third = 1.0f / 3.0f;
    PlayerPrefsTovo::Init(dir_);
    PlayerPrefsTovo::SetInt("i", std::numeric_limits<int>::min());
    PlayerPrefsTovo::SetLong("lmax", std::numeric_limits<std::int64_t>::max());
    PlayerPrefsTovo::SetLong("lmin", std::numeric_limits<std::int64_t>::min());
    PlayerPrefsTovo::SetFloat("f", third);
    PlayerPrefsTovo::SetBool("b", true);
    PlayerPrefsTovo::SetString("s", text);
    PlayerPrefsTovo::SetIntArray("a", {7, 0, -7, std::numeric_limits<int>::max()});
    PlayerPrefsTovo::Save();

    Restart();
    LogCapture log;
    EXPECT_EQ(PlayerPrefsTovo::GetInt("i"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefsTovo::GetLong("lmax", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(PlayerPrefsTovo::GetLong("lmin", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefsTovo::GetFloat("f", 0)),
              std::bit_cast<std::uint32_t>(third));
    EXPECT_TRUE(PlayerPrefsTovo::GetBool("b", false));
    EXPECT_EQ(PlayerPrefsTovo::GetString("s", ""), text);
    // The size argument does not cut a stored array: all four values come back although 2 is
    // passed.
    EXPECT_EQ(PlayerPrefsTovo::GetIntArray("a", {}, 2),
              (std::vector<int>{7, 0, -7, std::numeric_limits<int>::max()}));
    EXPECT_EQ(PlayerPrefsTovo::GetLong("csaveDate", 0), ticks_);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerPrefsTovoTest, DefaultsToTheApplicationDataFolderAndTheEngineClock) {
    // Removing the fixture's clock makes the store fall back to the engine's, and Init without a
    // folder uses the host's data folder. The saved csaveDate must then equal the engine's local
    // time.
    PlayerPrefsTovo::SetClock(nullptr);
    engine::TestHost host;
    const engine::DateTime local = engine::DateTime::FromParts(2026, 12, 27, 18, 45, 0);
    engine::Clock::SetNow(local);
    PlayerPrefsTovo::Init();
    PlayerPrefsTovo::Save();
    auto disk = engine::SaveFile::Parse(ReadFile(std::filesystem::path(host.dataDir()) / "SaveFile.es3"));
    ASSERT_TRUE(disk.has_value());
    EXPECT_EQ(std::get<std::int64_t>(disk->at("csaveDate")), local.ticks);
}

TEST_F(PlayerPrefsTovoTest, ValuesSetButNeverSavedAreLostWithTheProcess) {
    PlayerPrefsTovo::Init(dir_);
    PlayerPrefsTovo::SetInt("coins", 900);
    Restart();
    EXPECT_FALSE(PlayerPrefsTovo::HasKey("coins"));
}

TEST_F(PlayerPrefsTovoTest, StringArrayAndDeleteReadings) {
    PlayerPrefsTovo::Init(dir_);
    PlayerPrefsTovo::SetString("empty", "");
    EXPECT_EQ(PlayerPrefsTovo::GetString("missing", "0"), "0");
    // A stored empty string counts as a value, so the default of 0 is used for the missing key
    // only.
    EXPECT_EQ(PlayerPrefsTovo::GetString("empty", "0"), "");
    EXPECT_EQ(PlayerPrefsTovo::GetString("missing", ""), "");
    // A missing array comes back as zeros of the requested size, five here; the shorter array
    // passed along is not used.
    EXPECT_EQ(PlayerPrefsTovo::GetIntArray("missing", {1, 2}, 5), std::vector<int>(5, 0));
    LogCapture log;
    PlayerPrefsTovo::DeleteKey("missing");
    EXPECT_TRUE(log.Lines().empty());
    PlayerPrefsTovo::DeleteKey("empty");
    EXPECT_FALSE(PlayerPrefsTovo::HasKey("empty"));
}

TEST_F(PlayerPrefsTovoTest, LocalSaveIsRefusedBelowTheLaunchLevelButTheUploadIsStillTried) {
    SaveEarlierRun(40, 100);
    EXPECT_EQ(PlayerProfile::MaxLevel(), 40);
    EXPECT_EQ(PlayerProfile::MaxLevelAtLaunch(), 40);
    const std::string before = ReadDisk("SaveFile.es3");

    LogCapture log;
    // Moving the clock makes the new stamp differ from the saved one. Level 39 is below the launch
    // level of 40, so the file stays untouched, yet the stamp in memory changes and the upload is
    // still tried.
    ticks_ += 1234;
    PlayerProfile::SetMaxLevel(39);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Tovo.SAVING.LOCAL LEVEL IS LESS THAN STARTING SAVE! ABORTING LOCAL SAVE"));
    EXPECT_EQ(ReadDisk("SaveFile.es3"), before);
    EXPECT_EQ(PlayerPrefsTovo::GetLong("csaveDate", 0), ticks_) << "stamped in memory all the same";
    EXPECT_EQ(uploads_, 1) << "no cloud copy read yet, so the upload goes ahead";

    PlayerProfile::SetMaxLevel(45);
    EXPECT_NE(ReadDisk("SaveFile.es3"), before);
}

TEST_F(PlayerPrefsTovoTest, UploadIsRefusedBelowTheLastCloudCopysLevel) {
    SaveEarlierRun(30, 100);
    // The cloud is one level ahead of the local 30, so Save must not upload and overwrite the
    // better copy.
    PlayerPrefsTovo::SetCloudSaveLevel(31);
    LogCapture log;
    PlayerPrefsTovo::Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Tovo.SAVING.LOCAL LEVEL IS LESS THAN CLOUD SAVE! ABORTING CLOUD SAVE"));
    EXPECT_EQ(uploads_, 0);
    // SetMaxLevel saves by itself, so no call to Save is needed. Equal levels are enough: 31
    // against 31 is uploaded, once.
    PlayerProfile::SetMaxLevel(31);
    EXPECT_EQ(uploads_, 1);
    EXPECT_EQ(uploaded_, PlayerPrefsTovo::GetStringSaveJSON());
}

TEST_F(PlayerPrefsTovoTest, SecondInitKeepsMemoryAndSavesOncePerLevelChange) {
    PlayerPrefsTovo::Init(dir_);
    PlayerPrefsTovo::SetInt("coins", 321);
    // The 321 coins were not saved, so a second Init that read the file again would lose them.
    PlayerPrefsTovo::Init(dir_);
    EXPECT_EQ(PlayerPrefsTovo::GetInt("coins", 0), 321);
    PlayerProfile::SetMaxLevel(13);
    EXPECT_EQ(uploads_, 1);
}

TEST_F(PlayerPrefsTovoTest, AMissingSaveNextToAGoodBackupStartsFromTheBackup) {
    SaveEarlierRun(8, 700);
    PlayerPrefsTovo::SetInt("coins", 800);
    PlayerPrefsTovo::SaveLocal();  // the 700 copy becomes the backup
    // Memory has to be cleared before the main file is removed and Init runs; otherwise Init would
    // keep the loaded 800 and the backup would not be tried.
    ResetProcess();
    std::filesystem::remove(dir_ / "SaveFile.es3");
    const std::string backup = ReadDisk("SaveFile.es3.bak");

    PlayerPrefsTovo::Init(dir_);
    EXPECT_EQ(PlayerProfile::Coins(), 700);
    EXPECT_EQ(PlayerProfile::MaxLevel(), 8);
    PlayerProfile::SetMaxLevel(9);
    EXPECT_EQ(ReadDisk("SaveFile.es3.bak"), backup) << "a fresh file must never replace the backup";
    Restart();
    EXPECT_EQ(PlayerProfile::MaxLevel(), 9);
    EXPECT_EQ(PlayerProfile::Coins(), 700);
}

TEST_F(PlayerPrefsTovoTest, CorruptSaveStartsTheGameWithoutLosingTheFile) {
    struct Case {
        const char* name;
        bool withBackup;
        int coins;
    };
    // With a backup the 700 coins of the previous save return. Without one the store starts empty,
    // and Coins gives the starting amount of 500.
    const Case cases[] = {{"torn, backup kept", true, 700}, {"garbage, no backup", false, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcess();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        if (c.withBackup) {
            SaveEarlierRun(8, 700);
            PlayerPrefsTovo::SetInt("coins", 800);
            PlayerPrefsTovo::SaveLocal();  // the 700 copy becomes the backup
            ResetProcess();
            const std::string whole = ReadDisk("SaveFile.es3");
            // Cutting 20 bytes off the end imitates a write that was interrupted.
            WriteDisk("SaveFile.es3", whole.substr(0, whole.size() - 20));
        } else {
            WriteDisk("SaveFile.es3", "\x01\x02 not a save");
        }
        const std::string bad = ReadDisk("SaveFile.es3");

        LogCapture log;
        PlayerPrefsTovo::Init(dir_);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Tovo.SAVING.Save file unreadable"));
        EXPECT_EQ(PlayerProfile::Coins(), c.coins);
        PlayerProfile::SetMaxLevel(9);  // a save after the recovery
        // The damaged bytes are set aside under a new name, and a later save leaves them as they
        // were.
        EXPECT_EQ(ReadDisk("SaveFile.es3.unreadable-1"), bad);
        Restart();
        EXPECT_EQ(PlayerProfile::MaxLevel(), 9);
        EXPECT_EQ(PlayerProfile::Coins(), c.coins);
    }
}

TEST_F(PlayerPrefsTovoTest, CloudCopyReplacesTheStoreOnlyWhenItsLevelAndCoinsAreAhead) {
    struct Case {
        const char* name;
        std::optional<int> localLevel, localCoins;
        int cloudLevel, cloudCoins;
        bool cloudWins;
    };
    // Level decides first: 31 beats 30 despite 9999 local coins. On equal levels more coins win,
    // so 250 beats 100, and a full tie keeps the local store. On a fresh install the default of
    // 500 coins does not count as owned, so a cloud copy with 100 coins wins at level 0.
    const Case cases[] = {
        {"same level, fewer coins", 30, 250, 30, 100, false},
        {"higher level, no coins", 30, 9999, 31, 0, true},
        {"tie keeps local", 30, 100, 30, 100, false},
        {"fresh install without coins", std::nullopt, std::nullopt, 0, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcess();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The cloud copy is another device's store text.
        PlayerPrefsTovo::Init(dir_ / "other");
        PlayerPrefsTovo::SetInt("maxlevel", c.cloudLevel);
        PlayerPrefsTovo::SetInt("coins", c.cloudCoins);
        PlayerPrefsTovo::SetString("cloudOnly", "yes");
        const std::string cloud = PlayerPrefsTovo::GetStringSaveJSON();
        // Without this the next Init would keep the other device's values, and the store would be
        // compared with itself.
        ResetProcess();

        PlayerPrefsTovo::Init(dir_);
        if (c.localLevel) PlayerPrefsTovo::SetInt("maxlevel", *c.localLevel);
        if (c.localCoins) PlayerPrefsTovo::SetInt("coins", *c.localCoins);
        PlayerPrefsTovo::SetString("localOnly", "yes");
        LogCapture log;
        EXPECT_EQ(PlayerPrefsTovo::SetFromStringJSON(cloud), c.cloudWins);
        // The cloud level is remembered even when the local store wins, because later uploads are
        // measured against it.
        EXPECT_EQ(PlayerPrefsTovo::CloudSaveLevel(), c.cloudLevel);
        EXPECT_TRUE(log.Contains(c.cloudWins ? "Tovo.SAVING.SetFromStringJSON CLOUD Save is more recent"
                                             : "Tovo.SAVING.SetFromStringJSON LOCAL Save is more recent"));
        // A winning copy replaces the store as a whole; nothing is merged, so keys found only
        // locally disappear.
        EXPECT_EQ(PlayerPrefsTovo::HasKey("localOnly"), !c.cloudWins);
        EXPECT_EQ(PlayerPrefsTovo::HasKey("cloudOnly"), c.cloudWins);
        if (c.cloudWins) {
            // The winning copy is on disk at once, byte for byte, with no separate save.
            EXPECT_EQ(ReadDisk("SaveFile.es3"), cloud);
        }
    }

    PlayerPrefsTovo::SetCloudSaveLevel(77);
    LogCapture log;
    EXPECT_FALSE(PlayerPrefsTovo::SetFromStringJSON(std::nullopt));
    EXPECT_FALSE(PlayerPrefsTovo::SetFromStringJSON("{\"maxlevel\": 99"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a valid save"));
    EXPECT_EQ(PlayerPrefsTovo::CloudSaveLevel(), 77)
        << "an unreadable copy tells nothing about the cloud level";
}

TEST_F(PlayerPrefsTovoTest, AWinningCloudCopyKeepsThisDevicesSaveFileDigest) {
    for (const bool localHasOne : {true, false}) {
        SCOPED_TRACE(localHasOne ? "local digest" : "no local digest");
        ResetProcess();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        PlayerPrefsTovo::Init(dir_ / "other");
        PlayerPrefsTovo::SetInt("maxlevel", 50);
        PlayerPrefsTovo::SetString("saveJsonDigest", "other device");
        const std::string cloud = PlayerPrefsTovo::GetStringSaveJSON();
        ResetProcess();

        PlayerPrefsTovo::Init(dir_);
        PlayerPrefsTovo::SetInt("maxlevel", 10);
        if (localHasOne) PlayerPrefsTovo::SetString("saveJsonDigest", "this device");
        ASSERT_TRUE(PlayerPrefsTovo::SetFromStringJSON(cloud));
        EXPECT_EQ(PlayerPrefsTovo::GetInt("maxlevel"), 50);
        // The digest belongs to the device, not to the player. A local one outlives the
        // replacement, and where there was none the other device's digest is dropped instead of
        // adopted.
        EXPECT_EQ(PlayerPrefsTovo::HasKey("saveJsonDigest"), localHasOne);
        if (localHasOne) {
            EXPECT_EQ(PlayerPrefsTovo::GetString("saveJsonDigest", ""), "this device");
        }
    }
}

}  // namespace
