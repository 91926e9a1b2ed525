/*
 * Runs the cloud save controller on headless devices that share one cloud folder, covering
 * start-up, sign-in, logout and the conversion of old saves. Each CloudDevice plugs its own kits
 * into the process-wide ServiceKits and loads the static PlayerPrefsTovo store, so devices are
 * used one after another, not side by side. The kits answer from their own threads, so tests pump
 * frames through RunUntil before they look at the store, the events and the log. The fixture
 * supplies folders, ready-made accounts and records planted directly in the cloud database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "game/saves/AuthManager.h"
#include "game/saves/CloudSaveController.h"
#include "game/saves/LegacySaveConversion.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/ServiceKits.h"
#include "kits/Accounts.h"
#include "kits/Sqlite.h"
#include "kits/TreeDatabase.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using Glyphor::CloudSaveController;

// One device: a data folder, the cloud folder it shares, its kits and the controller in a scene.
class CloudDevice {
public:
    // The order matters: configure edits the options before either kit is built from them, and the
    // kits and the store are in place before the controller joins the scene. ServiceKits gets
    // plain pointers; the device keeps the ownership.
    CloudDevice(const std::filesystem::path& data, const std::filesystem::path& cloud,
                const std::function<void(kits::AccountsOptions&, kits::TreeDatabaseOptions&)>& configure = {})
        : data_(data) {
        engine::TestHostSettings settings;
        settings.dataDir = data.string();
        host_ = std::make_unique<engine::TestHost>(settings);
        kits::AccountsOptions accounts = kits::AccountsOptions::ForFolders(data, cloud);
        kits::TreeDatabaseOptions database = kits::TreeDatabaseOptions::ForFolders(cloud);
        if (configure) configure(accounts, database);
        accounts_ = std::make_unique<kits::Accounts>(accounts);
        database_ = kits::TreeDatabase::Make(database);
        Tovo::ServiceKits::Current().accounts = accounts_.get();
        Tovo::ServiceKits::Current().database = database_.get();
        PlayerPrefsTovo::Init(data);
        engine::GameObject* holder = engine::GameObject::Create("CloudSave");
        holder->AddComponent<zentu::AuthManager>();
        controller_ = holder->AddComponent<CloudSaveController>();
        host_->RunFrame();
    }
    // Members are destroyed in reverse order of declaration, which would free both kits before the
    // host. Dropping the host first takes the scene down while the kits still exist.
    ~CloudDevice() { host_.reset(); }

    CloudSaveController& controller() { return *controller_; }
    engine::TestHost& host() { return *host_; }
    kits::Accounts& accounts() { return *accounts_; }

    /// Runs frames until the predicate holds: the kits answer on their own threads, so each frame
    /// also gives them a moment of real time (bounded).
    bool RunUntil(const std::function<bool()>& done, int frames = 1200) {
        // A full default run takes at least 1.2 seconds, 1200 frames of one millisecond. With a
        // predicate that stays false this is a fixed wait, used to let pending work finish.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            host_->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    /// Runs the start-up check to its answer; the answers it gave, in order.
    std::vector<bool> StartupCheck() {
        std::vector<bool> answers;
        controller_->StartupCheck([&answers](bool won) { answers.push_back(won); });
        RunUntil([&] { return !answers.empty(); });
        // Thirty more frames give a second answer time to arrive. It would join the vector, and
        // the comparison with a one-element vector would fail.
        RunUntil([] { return false; }, 30);
        return answers;
    }
    // The account must be set before the click, which takes no argument. Running out of the 600
    // frames is not reported, so the helper also serves sign-ins that are meant to fail.
    void SignIn(const std::string& account) {
        controller_->requestedAccount = account;
        controller_->OnGoogleSignInButtonClicked();
        RunUntil([&] { return controller_->IsSignedIn(); }, 600);
        RunUntil([] { return false; }, 60);
    }

private:
    std::filesystem::path data_;
    std::unique_ptr<engine::TestHost> host_;
    std::unique_ptr<kits::Accounts> accounts_;
    std::unique_ptr<kits::TreeDatabase> database_;
    // Owned by the scene object, so it is good only while host_ lives.
    CloudSaveController* controller_ = nullptr;
};

class CloudSaveTest : public ::testing::Test {
public:
    void SetUp() override {
        root_ = test_support::MakeTempFolder("glyphor-cloudsave");
        cloud_ = root_ / "cloud";
        std::filesystem::create_directories(cloud_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path Device(const std::string& name) const {
        std::filesystem::create_directories(root_ / name);
        return root_ / name;
    }
    // The save text of a store holding these values, made on a scratch device.
    std::string SaveText(int maxLevel, int coins) {
        const auto scratch = Device("scratch" + std::to_string(maxLevel) + "_" + std::to_string(coins));
        engine::TestHostSettings settings;
        settings.dataDir = scratch.string();
        engine::TestHost host(settings);
        // Init keeps the values of a store that is already loaded, so without this Reset entries
        // of an earlier device could end up in the text.
        PlayerPrefsTovo::Reset();
        PlayerPrefsTovo::Init(scratch);
        PlayerPrefsTovo::SetInt("maxlevel", maxLevel);
        PlayerPrefsTovo::SetInt("coins", coins);
        std::string text = PlayerPrefsTovo::GetStringSaveJSON();
        PlayerPrefsTovo::Reset();
        return text;
    }
    // Writes past the kits, straight into the database's table, so a test can plant values the
    // game would not upload. The value must already be JSON text; an existing record for the user
    // is replaced.
    void PutRecord(const std::string& uid, const std::string& jsonValue) {
        kits::Sqlite db(
            cloud_ / "tree.sqlite",
            "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);");
        ASSERT_TRUE(db.Execute("INSERT OR REPLACE INTO nodes(path, value) VALUES(?1, ?2)",
                               {"users/" + uid + "/saveData", jsonValue}));
    }
    // Signs an account in once on a scratch device, so that it exists with a user id.
    std::string MakeAccount(const std::string& account) {
        kits::Accounts accounts(kits::AccountsOptions::ForFolders(Device("maker"), cloud_));
        // The answer may come on another thread, so the promise carries the user id back and get
        // blocks until it is there.
        std::promise<std::string> uid;
        accounts.SignInWithAccountAsync(
            account, [&](const kits::SignInResult& r) { uid.set_value(r.user ? r.user->uid : ""); });
        return uid.get_future().get();
    }

    std::filesystem::path root_;
    std::filesystem::path cloud_;
};

TEST_F(CloudSaveTest, TheStartupCheckAnswersOnceWhateverHappens) {
    struct Case {
        const char* name;
        std::function<void(CloudSaveTest&, const std::string& uid)> record;
        std::function<void(kits::AccountsOptions&, kits::TreeDatabaseOptions&)> configure;
        bool signedIn;
        bool won;
        // 8 << 20 is 8,388,608 bytes. Only the too large case lowers it, to 16; its level 40 copy
        // would win if the size were not checked.
        size_t maxSaveBytes = 8u << 20;
    };
    // Stored values are JSON, so a save text is wrapped as a JSON string. Wrapped garbage is a
    // proper string that is no save, while the object in the not a text case is JSON of the wrong
    // kind.
    const auto json = [](const std::string& text) { return nlohmann::json(text).dump(); };
    const std::vector<Case> cases = {
        {"services unavailable", {}, [](auto& a, auto&) { a.available = false; }, true, false},
        {"nobody signed in", {}, {}, false, false},
        {"no record", {}, {}, true, false},
        {"read fails", {}, [](auto&, auto& d) { d.fail = true; }, true, false},
        {"read never answers", {}, [](auto&, auto& d) { d.neverAnswer = true; }, true, false},
        {"not a text",
         [](CloudSaveTest& t, const std::string& uid) { t.PutRecord(uid, "{\"a\":1}"); },
         {},
         true,
         false},
        {"not a save",
         [json](CloudSaveTest& t, const std::string& uid) { t.PutRecord(uid, json("garbage")); },
         {},
         true,
         false},
        {"too large",
         [json](CloudSaveTest& t, const std::string& uid) { t.PutRecord(uid, json(t.SaveText(40, 0))); },
         {},
         true,
         false,
         16},
        {"local is ahead",
         [json](CloudSaveTest& t, const std::string& uid) { t.PutRecord(uid, json(t.SaveText(3, 999))); },
         {},
         true,
         false},
        {"cloud is ahead",
         [json](CloudSaveTest& t, const std::string& uid) { t.PutRecord(uid, json(t.SaveText(40, 7))); },
         {},
         true,
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string account = "player" + std::to_string(n++);
        const std::string uid = MakeAccount(account);
        if (c.record) c.record(*this, uid);
        const auto data = Device(account);
        // The session file has to exist before the device is built, so that its accounts kit
        // starts with this user signed in.
        if (c.signedIn)
            test_support::WriteWholeFile(data / "account_session.json", "{\"uid\":\"" + uid + "\"}");
        CloudDevice device(data, cloud_, c.configure);
        // Level 10 lies between the planted levels: a copy at 3 loses to it even with 999 coins,
        // and one at 40 beats it.
        PlayerPrefsTovo::SetInt("maxlevel", 10);
        device.controller().maxSaveBytes = c.maxSaveBytes;
        // This checks the number of answers too: a second one fails just as a wrong one does.
        EXPECT_EQ(device.StartupCheck(), std::vector<bool>{c.won});
        EXPECT_EQ(PlayerPrefsTovo::GetInt("maxlevel"), c.won ? 40 : 10);
        EXPECT_TRUE(device.controller().StartupChecked());
    }
}

// Device a is destroyed before b starts, because both use the same static store and kits. Only the
// cloud folder links them.
TEST_F(CloudSaveTest, SignInWithANewAccountThenAnotherDeviceTakesItsCopy) {
    std::vector<std::string> events;
    {
        CloudDevice a(Device("a"), cloud_);
        a.controller().OnSignInCompleteAction.Add(
            &a.controller(), [&](bool ok) { events.push_back(ok ? "complete" : "failed"); });
        a.controller().OnNewUserLogin.Add(&a.controller(),
                                          [&](bool isNew) { events.push_back(isNew ? "new" : "known"); });
        // Uploads wait for the start-up check, so an early save never reaches the cloud.
        PlayerPrefsTovo::SetInt("maxlevel", 1);
        // Nobody is signed in here yet, so no cloud copy can win. The check must still run, as it
        // is what releases the uploads.
        EXPECT_EQ(a.StartupCheck(), std::vector<bool>{false});
        engine::LogCapture log;
        a.SignIn("ana@example.org");
        EXPECT_EQ(events, (std::vector<std::string>{"complete", "new"}));
        EXPECT_TRUE(log.Contains("Save data not found for user"));
        EXPECT_EQ(a.controller().GetEmail(), "ana@example.org");
        PlayerPrefsTovo::SetInt("maxlevel", 12);
        PlayerPrefsTovo::SetInt("coins", 345);
        PlayerPrefsTovo::Save();
        // The upload needs time to finish. Without this wait the device could be gone before level
        // 12 reached the cloud.
        a.RunUntil([] { return false; }, 60);
        EXPECT_FALSE(log.Contains(PlayerPrefsTovo::GetStringSaveJSON()));
    }
    {
        CloudDevice b(Device("b"), cloud_);
        // Level 2 is below the uploaded 12, so the cloud copy wins after sign-in and brings its
        // 345 coins along.
        PlayerPrefsTovo::SetInt("maxlevel", 2);
        EXPECT_EQ(b.StartupCheck(), std::vector<bool>{false});
        b.SignIn("ana@example.org");
        b.RunUntil([] { return PlayerPrefsTovo::GetInt("maxlevel") == 12; }, 300);
        EXPECT_EQ(PlayerPrefsTovo::GetInt("maxlevel"), 12);
        EXPECT_EQ(PlayerProfile::Coins(), 345);
        b.controller().OnLogoutButtonClicked();
        EXPECT_FALSE(b.controller().IsSignedIn());
        EXPECT_FALSE(b.accounts().CurrentUser());
    }
}

// Both outcomes end alike: the failure is logged, the user stays signed out, and the completion
// event is not raised, not even with false.
TEST_F(CloudSaveTest, AFailedOrRefusedSignInRaisesNothing) {
    for (const char* outcome : {"failure", "refuse"}) {
        SCOPED_TRACE(outcome);
        CloudDevice device(Device(outcome), cloud_, [outcome](kits::AccountsOptions& a, auto&) {
            a.Apply(nlohmann::json{{"outcome", outcome}});
        });
        int raised = 0;
        device.controller().OnSignInCompleteAction.Add(&device.controller(), [&](bool) { ++raised; });
        engine::LogCapture log;
        device.SignIn("bo");
        EXPECT_EQ(raised, 0);
        EXPECT_TRUE(log.Contains("Tovo.GOOGLE SIGN IN TASK FAILED"));
        EXPECT_FALSE(device.controller().IsSignedIn());
    }
}

TEST(LegacySaveConversionTest, OldValuesAreWrittenThroughTheStoreInTheirCurrentTypes) {
    const auto folder = test_support::MakeTempFolder("glyphor-legacy");
    engine::TestHostSettings settings;
    settings.dataDir = folder.string();
    engine::TestHost host(settings);
    PlayerPrefsTovo::Reset();
    PlayerPrefsTovo::Init(folder);
    engine::PreferenceStore old((folder / "old.json").string());
    old.SetInt("coins", 740);
    old.SetInt("maxlevel", 56);
    // An old eyecandy of 2 becomes false, while the flags stored as 1 become true. The reads below
    // pass the opposite as default, so an unconverted key fails.
    old.SetInt("eyecandy", 2);
    old.SetInt("hasDoneTutorial", 1);
    old.SetInt("hassetaudience", 1);
    old.SetString("lastSentAdValue", "17");
    // The 64-bit value is stored as two signed halves. The low -1 has to count as 0xFFFFFFFF,
    // giving 2 * 4294967296 + 4294967295 = 12884901887; extending its sign would swallow the high
    // half.
    old.SetInt("lastCompletedDaily_lowBits", -1);
    old.SetInt("lastCompletedDaily_highBits", 2);
    old.SetString("vuzoCoinsbytype", "AQMAAAD/////");  // type 1, then 3 and -1
    old.SetString("dailyChallengeDays", "oops");
    old.SetInt("avatar_7", 1);
    old.SetString("InstallDate", "x");
    engine::LogCapture log;
    EXPECT_TRUE(LegacySaveConversion::ConvertSaves(old));
    EXPECT_EQ(PlayerPrefsTovo::GetInt("coins"), 740);
    EXPECT_EQ(PlayerPrefsTovo::GetInt("maxlevel"), 56);
    EXPECT_FALSE(PlayerPrefsTovo::GetBool("eyecandy", true));
    EXPECT_TRUE(PlayerPrefsTovo::GetBool("hasDoneTutorial", false));
    EXPECT_TRUE(PlayerPrefsTovo::GetBool("hassetaudience", false));
    EXPECT_EQ(PlayerPrefsTovo::GetInt("lastSentAdValue"), 17);
    EXPECT_EQ(PlayerPrefsTovo::GetLong("lastCompletedDaily", 0), (std::int64_t{2} << 32) | 0xFFFFFFFFu);
    EXPECT_EQ(PlayerPrefsTovo::GetIntArray("vuzoCoinsbytype", {}, 0), (std::vector<int>{3, -1}));
    EXPECT_TRUE(PlayerPrefsTovo::GetBool("avatar_7", false));
    EXPECT_TRUE(log.Contains("Tovo.SaveData Key: coins"));
    EXPECT_FALSE(log.Contains("740"));
    EXPECT_TRUE(log.Contains("Tovo.SAVES CONVERTED"));
    // Written to disk with the marker, and never again.
    PlayerPrefsTovo::Reset();
    PlayerPrefsTovo::Init(folder);
    EXPECT_EQ(PlayerPrefsTovo::GetInt("coins"), 740);
    EXPECT_EQ(PlayerPrefsTovo::GetInt(LegacySaveConversion::Marker), 1);
    // Changing the old value would expose a second conversion. With the marker set, ConvertSaves
    // returns false and 740 stays.
    old.SetInt("coins", 1);
    EXPECT_FALSE(LegacySaveConversion::ConvertSaves(old));
    EXPECT_EQ(PlayerPrefsTovo::GetInt("coins"), 740);

    for (const char* bad : {"AQMAAA", "AgMAAAA=", "!!!!", ""})
        EXPECT_FALSE(LegacySaveConversion::DecodeIntArray("k", bad)) << bad;
    PlayerPrefsTovo::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
