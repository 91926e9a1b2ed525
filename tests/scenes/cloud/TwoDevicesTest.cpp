#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "game/saves/CloudSaveController.h"
#include "game/services/ServiceKits.h"
#include "kits/Accounts.h"
#include "kits/TreeDatabase.h"
#include "scenes/menus/MenuScene.h"
#include "tests/scenes/play/PlayKit.h"

namespace cloud_test {
namespace {

using scenes::MenuScene;

/// Two devices of one player: two data folders and one cloud folder, each run of the game a
/// process of its own, driven by taps and traces like a player.
struct TwoDevices : play_test::PlayFixture {
    std::filesystem::path root = test_support::MakeTempFolder("glyphor-devices");
    std::filesystem::path cloud = root / "cloud";
    std::unique_ptr<kits::Accounts> accounts;
    std::unique_ptr<kits::TreeDatabase> database;

    ~TwoDevices() override { std::filesystem::remove_all(root); }

    // Runs `play` in a child process on the device's folder; true when the child's checks held.
    bool RunDevice(const std::string& device, const std::function<void()>& play) {
        const pid_t child = ::fork();
        if (child == 0) {
            dataDir = root / device;
            std::filesystem::create_directories(dataDir);
            kits::AccountsOptions options = kits::AccountsOptions::ForFolders(dataDir, cloud);
            options.account = "ana@example.org";
            accounts = std::make_unique<kits::Accounts>(options);
            database = kits::TreeDatabase::Make(kits::TreeDatabaseOptions::ForFolders(cloud));
            beforeScene = [this] {
                Tovo::ServiceKits::Current().accounts = accounts.get();
                Tovo::ServiceKits::Current().database = database.get();
            };
            play();
            Quit();
            database.reset();
            accounts.reset();
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Runs frames until the predicate holds, giving the kits' threads real time to answer (bounded).
    bool Await(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i) {
            host->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void StartupCheck() {
        bool answered = false;
        Glyphor::CloudSaveController::Ensure()->StartupCheck([&answered](bool) { answered = true; });
        ASSERT_TRUE(Await([&] { return answered; }));
        Settle();
    }
    void GoHome() {
        engine::EventSystem::Current()->KeyDown(engine::UiKey::Escape);
        host->RunFrame();
        Settle(0.6f);
    }
    void SignInFromTheCloudPopup() {
        Tap("CloudButton");
        Settle(0.6f);
        Tap("GoogleSignInButton");
        ASSERT_TRUE(Await([] { return Glyphor::CloudSaveController::Instance()->IsSignedIn(); }));
        Await([] { return false; }, 120);
        Settle(1.5f);
    }
    static engine::Text* HomeLevelLabel() {
        engine::GameObject* play = engine::GameObject::Find("PlayButton");
        return play != nullptr ? play->GetComponentInChildren<engine::Text>() : nullptr;
    }
};

TEST_F(TwoDevices, APlayerTakesTheirProgressFromOneDeviceToTheOther) {
    int levelOnA = 0;
    int coinsOnA = 0;
    // Device A: first run, signs in from the home screen, plays three more levels, quits.
    ASSERT_TRUE(RunDevice("a", [&] {
        Launch();
        StartupCheck();
        FinishLevel();
        GoHome();
        SignInFromTheCloudPopup();
        GoHome();
        Tap("PlayButton");
        ASSERT_TRUE(host->RunUntil(test_support::LevelRunning, 2000));
        Settle();
        for (int i = 0; i < 3; ++i) FinishLevel();
        EXPECT_EQ(PlayerProfile::MaxLevel(), 4);
        // A child's results reach the parent through the files it leaves.
        test_support::WriteWholeFile(root / "a.txt", std::to_string(PlayerProfile::Coins()));
    }));
    levelOnA = 4;
    coinsOnA = std::stoi(test_support::ReadWholeFile(root / "a.txt"));

    // Device B: a fresh install of the same player; after the sign-in it holds A's level and coins.
    ASSERT_TRUE(RunDevice("b", [&] {
        Launch();
        StartupCheck();
        EXPECT_EQ(PlayerProfile::MaxLevel(), 0);
        GoHome();
        SignInFromTheCloudPopup();
        EXPECT_EQ(PlayerProfile::MaxLevel(), levelOnA);
        EXPECT_EQ(PlayerProfile::Coins(), coinsOnA);
        GoHome();
        Tap("PlayButton");
        ASSERT_TRUE(host->RunUntil(test_support::LevelRunning, 2000));
        Settle();
        EXPECT_EQ(LevelNumber(), levelOnA + 1);
        FinishLevel();
        EXPECT_EQ(PlayerProfile::MaxLevel(), levelOnA + 1);
    }));

    // Device A again: still signed in, it takes B's newer copy at start.
    ASSERT_TRUE(RunDevice("a", [&] {
        Launch();
        StartupCheck();
        EXPECT_EQ(PlayerProfile::MaxLevel(), levelOnA + 1);
    }));
}

}  // namespace
}  // namespace cloud_test
