/*
 * Plays the tutorial hand and the hint button in the running game, reading results from the board,
 * the stored preferences and the player's coins. Both tests begin with Launch, and the helpers
 * look their objects up by name on each call, so they follow the scene that is currently loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/CategoryInfo.h"
#include "game/puzzle/WordBoardCell.h"
#include "game/saves/SaveContainer.h"
#include "tests/scenes/play/PlayKit.h"

namespace play_test {
namespace {

using Glyphor::WordBoardCell;

struct HintPlay : PlayFixture {
    static Glyphor::WordBoardGrid& Board() {
        return *engine::GameObject::Find("WordBoardGrid")->GetComponent<Glyphor::WordBoardGrid>();
    }
    static int CoinCells() {
        int n = 0;
        for (const auto& ref : Board().currentCells)
            if (ref && ref->HasCoin()) ++n;
        return n;
    }
    // A missing hand and an inactive one both count as hidden.
    static bool HandShown() {
        engine::GameObject* hand = engine::GameObject::Find("TutorialHand");
        return hand != nullptr && hand->activeInHierarchy();
    }
};

TEST_F(HintPlay, TheFirstLevelShowsTheHandUntilAWordIsFoundAndOnlyOnce) {
    Launch();
    ASSERT_EQ(LevelNumber(), 1);
    EXPECT_TRUE(HandShown());
    // The flag is already stored while the hand is still visible, before any word is found.
    EXPECT_TRUE(PlayerPrefsTovo::GetBool(SaveContainer::Game_TutorialDone, false));
    Trace(Level().levelData->Words().front().Word);
    Settle(0.3f);
    EXPECT_FALSE(HandShown()) << "a found word hides the hand";
    Quit();
    Launch();
    EXPECT_FALSE(HandShown()) << "the hand shows once per install";
}

// Every coin letter of a bonus level pays once, whether a hint or a word reveals it.
TEST_F(HintPlay, ABonusLevelFinishedByHintsPaysEveryCoin) {
    Launch();
    Game().StartLevel(6);
    Settle();
    ASSERT_EQ(LevelNumber(), 6);
    const int coinCells = CoinCells();
    ASSERT_GT(coinCells, 0) << "level 6 carries coins";
    PlayerProfile::SetCoins(2000);
    const std::string id = LevelId();
    const Glyphor::CategoryInfo& landmark = *Level().categoryInfo;
    // The landmark reward enters the sum only when level 6 is the last level of its category.
    const int landmarkCoins = landmark.LevelDatas.back()->GameLevelNumber == 6 ? landmark.coinsAwarded : 0;

    int hints = 0;
    int coinsAtEnd = 0;
    // The cap of 60 ends the loop if hints stop making progress.
    while (LevelId() == id && hints < 60) {
        Tap("HintButton");
        ++hints;
        if (Game().IsBoardComplete(Level())) {
            // Coins are read before any settling, while the finished level is still current.
            coinsAtEnd = PlayerProfile::Coins();
            break;
        }
        Settle(0.2f);
    }
    ASSERT_TRUE(Game().IsBoardComplete(Level())) << "hints finish the board";
    // With 10 hints at 25 coins, 4 coin cells and no landmark reward, this expects 2000 - 250 + 4
    // = 1754.
    EXPECT_EQ(coinsAtEnd,
              2000 - hints * Glyphor::GameController::CoinCostPerHint() + coinCells + landmarkCoins);
}

}  // namespace
}  // namespace play_test
