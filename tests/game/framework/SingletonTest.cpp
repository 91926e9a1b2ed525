/*
 * Checks what happens to a class reached through one static instance when that instance is
 * missing, doubled, destroyed or loaded from an asset. The component classes in zentu warn when a
 * missing instance is asked for, while the one in Glyphor stays silent. Component tests share a
 * fixture that supplies the host. The settings test builds its own hosts, because it compares a
 * run over an empty asset folder with a run over a folder that holds the asset.
 */
#include "game/framework/SingletonComponent.h"
#include "game/framework/SingletonSettingsAsset.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/SceneManager.h"

namespace zentu {
class TestPopupManager : public SingletonComponent<TestPopupManager> {};
class TestSoundManager : public SingletonComponent<TestSoundManager> {
public:
    // Counts the runs of OnAwake, so a test can see that a component refused as the instance was
    // still set up.
    int created = 0;

protected:
    void OnAwake() override { ++created; }
};
struct TestAdsSettings : SingletonSettingsAsset<TestAdsSettings> {
    // Differs from the 35 in the asset file, which tells the test where the settings came from.
    int bannerLevel = 20;

    // The asset text is a bare number such as "35". std::stoi throws when the text does not begin
    // with one.
    static std::unique_ptr<TestAdsSettings> FromResource(const engine::TextAsset& asset) {
        auto settings = std::make_unique<TestAdsSettings>();
        settings->bannerLevel = std::stoi(asset.text);
        return settings;
    }
};
}  // namespace zentu

namespace Glyphor {
class TestGameController : public SingletonComponent<TestGameController> {};
}  // namespace Glyphor

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

// Counts lines, not occurrences: a line that holds the text twice still adds 1.
int CountLines(const LogCapture& log, std::string_view text) {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

class SingletonTest : public ::testing::Test {
protected:
    engine::TestHost host;
};

TEST_F(SingletonTest, FrameworkCopyWarnsOnEachEmptyInstanceButExistsStaysSilent) {
    LogCapture log;
    // Asked before any call to Instance(), so a warning found in the log could only come from
    // Exists().
    EXPECT_FALSE(zentu::TestPopupManager::Exists());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(zentu::TestPopupManager::Instance(), nullptr);
    EXPECT_EQ(zentu::TestPopupManager::Instance(), nullptr);
    EXPECT_EQ(CountLines(log,
                         "[SingletonComponent] Returning null instance for component of type "
                         "zentu.TestPopupManager."),
              2);
}

TEST_F(SingletonTest, PuzzleCopyIsSilentAndExistsFindsAComponentNotYetRegistered) {
    LogCapture log;
    EXPECT_FALSE(Glyphor::TestGameController::Exists());
    EXPECT_EQ(Glyphor::TestGameController::Instance(), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    // Inside a scene build the component exists before its creation callback has run.
    bool existedDuringBuild = false;
    engine::SceneManager::Register("Main", [&](engine::Scene&) {
        GameObject::Create("GameController")->AddComponent<Glyphor::TestGameController>();
        existedDuringBuild = Glyphor::TestGameController::Exists();
    });
    // The builder above runs before this returns, so the flag can be checked on the next line.
    engine::SceneManager::LoadScene("Main");
    EXPECT_TRUE(existedDuringBuild);
    ASSERT_NE(Glyphor::TestGameController::Instance(), nullptr);
    EXPECT_EQ(Glyphor::TestGameController::Instance()->name(), "GameController");
    EXPECT_FALSE(log.Contains("Instance already set")) << "registering the found one again is silent";
}

TEST_F(SingletonTest, FirstCreatedWinsAndASecondStaysAliveUnregistered) {
    auto* first = GameObject::Create("Sound A")->AddComponent<zentu::TestSoundManager>();
    // Capturing starts once the first component exists, so the warning can only be about the
    // second.
    LogCapture log;
    auto* second = GameObject::Create("Sound B")->AddComponent<zentu::TestSoundManager>();
    EXPECT_EQ(zentu::TestSoundManager::Instance(), first);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[SingletonComponent] Instance already set for type zentu.TestSoundManager"));
    // Asking again is refused too; the second does not take over while the first is alive.
    EXPECT_FALSE(second->SetInstance());
    host.RunFrame();
    EXPECT_TRUE(engine::IsAlive(second));
    EXPECT_EQ(first->created, 1);
    EXPECT_EQ(second->created, 1) << "its own creation work still runs";
}

TEST_F(SingletonTest, DestroyedInstanceCountsAsMissingAndIsSearchedAgain) {
    GameObject* old = GameObject::Create("Sound A");
    old->AddComponent<zentu::TestSoundManager>();
    engine::Destroy(old);
    // The frame lets the destruction finish before the instance is asked for.
    host.RunFrame();
    EXPECT_FALSE(zentu::TestSoundManager::Exists());

    // If the destroyed component still held the place, this one would be turned away as a second
    // instance.
    auto* fresh = GameObject::Create("Sound B")->AddComponent<zentu::TestSoundManager>();
    EXPECT_EQ(zentu::TestSoundManager::Instance(), fresh);
}

TEST(SingletonSettingsAssetTest, AssetIsLoadedByItsShortNameElseMadeInMemoryOnce) {
    std::string pattern = (std::filesystem::temp_directory_path() / "settings-assets-XXXXXX").string();
    // mkdtemp writes the real folder name over the X characters in place, so the pattern is the
    // path from here on.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path assets = pattern;
    engine::TestHostSettings settings;
    settings.assetsDir = assets.string();
    {
        engine::TestHost host(settings);
        // The instance is static and outlives a host, so each run drops the earlier one before it
        // looks for the asset.
        zentu::TestAdsSettings::ResetInstance();
        LogCapture log;
        EXPECT_EQ(zentu::TestAdsSettings::Instance().bannerLevel, 20);
        // Changed through the returned reference. Reading 7 afterwards, with a single creation
        // line in the log, shows that the same object is handed out again.
        zentu::TestAdsSettings::Instance().bannerLevel = 7;
        EXPECT_EQ(zentu::TestAdsSettings::Instance().bannerLevel, 7);
        EXPECT_EQ(CountLines(log, "Creating Resources/TestAdsSettings.asset"), 1);
    }
    // The file is named after the class without its namespace. The unnamed stream closes at the
    // end of this statement, so the text is written before the next host starts.
    std::ofstream(assets / "TestAdsSettings.txt") << "35";
    {
        engine::TestHost host(settings);
        zentu::TestAdsSettings::ResetInstance();
        LogCapture log;
        EXPECT_EQ(zentu::TestAdsSettings::Instance().bannerLevel, 35);
        EXPECT_FALSE(log.Contains("Creating Resources/"));
        // Keeps the 35 from reaching whatever uses these settings next in the same process.
        zentu::TestAdsSettings::ResetInstance();
    }
    std::filesystem::remove_all(assets);
}

}  // namespace
