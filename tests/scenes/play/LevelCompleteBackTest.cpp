#include <gtest/gtest.h>

#include <string>

#include "game/framework/ScreenManager.h"
#include "scenes/menus/MenuScene.h"
#include "tests/scenes/play/PlayKit.h"

namespace play_test {
namespace {

using Tovo::Firebase_RemoteConfig;

struct LevelCompleteBack : PlayFixture {};

// Leaving the level-complete popup early, by its back button or the back key, goes home and still
// credits what the popup owed: with the double reward flow, the extra-word coins it had not flown yet.
TEST_F(LevelCompleteBack, TheBackButtonAndTheBackKeyGoHomeWithTheOwedCoinsCredited) {
    struct Case {
        const char* name;
        bool byKey;
    };
    const Case cases[] = {{"back button", false}, {"back key", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quit();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Launch();
        Game().StartLevel(3);
        Settle();
        ASSERT_EQ(LevelNumber(), 3);
        Firebase_RemoteConfig::REWARD_FLOW_DOUBLE = true;
        Trace("ETA");
        Settle(0.5f);
        ASSERT_EQ(Level().levelSaveData->foundExtraWords.size(), 1u);
        const int coins = PlayerProfile::Coins();
        for (const auto& w : Level().levelData->Words()) {
            const std::string word = w.Word;
            if (!IsFound(word)) Trace(word);
        }
        ASSERT_TRUE(host->RunUntil(
            [] {
                return zentu::PopupManager::Instance()->IsPopupShowing(
                    scenes::MainScene::LevelCompletePopupId);
            },
            600));
        host->RunFor(0.4f);
        EXPECT_EQ(PlayerProfile::Coins(), coins) << "the double flow has credited nothing yet";
        if (c.byKey) {
            // The weekly board's first-time card opens over the popup; the back key closes it first.
            for (int press = 0; press < 3 && zentu::PopupManager::Instance()->IsPopupShowing(
                                                 scenes::MainScene::LevelCompletePopupId);
                 ++press) {
                engine::EventSystem::Current()->KeyDown(engine::UiKey::Escape);
                host->RunFrame();
                Settle(0.6f);
            }
        } else {
            Tap("LevelCompleteBackButton");
        }
        Settle(0.6f);
        EXPECT_FALSE(
            zentu::PopupManager::Instance()->IsPopupShowing(scenes::MainScene::LevelCompletePopupId));
        EXPECT_EQ(zentu::ScreenManager::Instance()->CurrentScreenId(), scenes::MenuScene::HomeScreenId);
        EXPECT_EQ(PlayerProfile::Coins(), coins + Firebase_RemoteConfig::REWARD_EXTRA_WORD);
        EXPECT_EQ(PlayerProfile::MaxLevel(), 3);
    }
}

}  // namespace
}  // namespace play_test
