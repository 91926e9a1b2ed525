/*
 * Checks, in development builds only, that the cheat component replaces the player's coins and
 * level when it is enabled and leaves them alone otherwise. Place puts a configured component into
 * the scene, and activating its object triggers the override.
 */
#include "game/puzzle/CheatingManager.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/game/saves/SaveFixture.h"

#if GLYPHOR_DEV_BUILD

namespace {

class CheatingManagerTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
        // The flag is static and outlives each test, so it is cleared here and again in TearDown.
        CheatingManager::IsCheating = false;
        PlayerProfile::SetCoins(321);
        PlayerProfile::SetMaxLevel(7);
    }
    void TearDown() override {
        CheatingManager::IsCheating = false;
        SaveFixture::TearDown();
    }
    void Place(bool enable) {
        engine::GameObject* go = engine::GameObject::Create("Cheats");
        // The object is inactive until its three fields are set; otherwise the component would
        // start with its default settings.
        go->SetActive(false);
        auto* cheats = go->AddComponent<CheatingManager>();
        cheats->EnableCheating = enable;
        cheats->StartingCoins = 99999;
        cheats->StartingLevel = 150;
        go->SetActive(true);
    }
    engine::TestHost host;
};

TEST_F(CheatingManagerTest, OnlyAnEnabledManagerOverridesCoinsAndLevel) {
    // The disabled manager goes first, while the saved 321 coins and level 7 are untouched. The
    // enabled one would overwrite them.
    Place(false);
    EXPECT_FALSE(CheatingManager::IsCheating);
    EXPECT_EQ(PlayerProfile::Coins(), 321);
    EXPECT_EQ(PlayerProfile::MaxLevel(), 7);

    engine::LogCapture log;
    Place(true);
    EXPECT_TRUE(CheatingManager::IsCheating);
    EXPECT_EQ(PlayerProfile::Coins(), 99999);
    EXPECT_EQ(PlayerProfile::MaxLevel(), 150);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tovo.CHEATING ENABLED!!!"));
}

}  // namespace

#endif
