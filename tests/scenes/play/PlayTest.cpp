#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/AtomicFile.h"
#include "engine/data/SaveFile.h"
#include "game/content/CategoryInfo.h"
#include "game/content/PackInfo.h"
#include "game/puzzle/ExtraWordsPopup.h"
#include "game/puzzle/WordBoardCell.h"
#include "tests/scenes/play/PlayKit.h"

namespace play_test {
namespace {

/// What a completed level leaves behind.
struct Completed {
    int level;
    std::string id;
    int coins;
    int points;
    int weekly;
};

struct ScriptedPlay : PlayFixture {
    std::vector<Completed> completed;

    /// Finishes the level and notes the totals right after.
    void Complete() {
        const int level = LevelNumber();
        const std::string id = LevelId();
        FinishLevel();
        completed.push_back(
            {level, id, PlayerProfile::Coins(), PlayerProfile::GlobalScore(), PlayerProfile::WeeklyScore()});
    }
    /// Counts the board cells showing a letter (hinted or found).
    int RevealedCells() {
        auto* board = engine::GameObject::Find("WordBoardGrid")->GetComponent<Glyphor::WordBoardGrid>();
        int n = 0;
        for (const auto& ref : board->currentCells)
            if (ref && ref->CurrentState != Glyphor::WordBoardCell::State::Blank) ++n;
        return n;
    }
    std::string SaveFileText() const { return engine::AtomicFile::Read(dataDir / "save.json").text; }
};

TEST_F(ScriptedPlay, SixLevelsByTracingOnTheWheelWithHintsExtraWordsAndARestart) {
    Launch();
    ASSERT_EQ(LevelNumber(), 1) << "a first run opens the first level";
    EXPECT_EQ(LevelId(), "b904d8749fcc949ae1f36310267725c5");
    const int startCoins = PlayerProfile::Coins();

    // Level 1: a board word, the same word again, a word that is no word, then the rest.
    Trace("NOW");
    EXPECT_TRUE(Playing("word-correct"));
    EXPECT_TRUE(IsFound("NOW"));
    Settle(0.5f);
    Trace("NOW");
    EXPECT_TRUE(Playing("word-already-found"));
    Settle(0.5f);
    Trace("WNO");
    EXPECT_TRUE(Playing("word-invalid"));
    EXPECT_EQ(Found(), (std::vector<std::string>{"NOW"}));
    Settle(0.5f);
    Complete();

    // Level 2: a single hint and a target hint picked on a blank cell, each paid for.
    ASSERT_EQ(LevelNumber(), 2);
    Tap("HintButton");
    Settle(0.5f);
    EXPECT_EQ(RevealedCells(), 1);
    EXPECT_EQ(PlayerProfile::Coins(), completed.back().coins - 50);
    Tap("TargetHintButton");
    EXPECT_TRUE(Game().PlayerSelectingHint);
    auto* board = engine::GameObject::Find("WordBoardGrid")->GetComponent<Glyphor::WordBoardGrid>();
    Glyphor::WordBoardCell* blank = nullptr;
    for (const auto& ref : board->currentCells)
        if (ref && ref->CurrentState == Glyphor::WordBoardCell::State::Blank) blank = ref.Get();
    ASSERT_NE(blank, nullptr);
    Tap(ScreenOf(*blank->RectT()));
    Settle(0.5f);
    EXPECT_FALSE(Game().PlayerSelectingHint);
    EXPECT_NE(blank->CurrentState, Glyphor::WordBoardCell::State::Blank);
    EXPECT_EQ(RevealedCells(), 2);
    EXPECT_EQ(PlayerProfile::Coins(), completed.back().coins - 100);
    Complete();

    // Level 3: an extra word flies to its counter; a multi hint reveals five letters.
    ASSERT_EQ(LevelNumber(), 3);
    Trace("ETA");
    EXPECT_TRUE(Playing("word-extra"));
    // Recorded as traced, in the level's own letters; shown in capitals.
    EXPECT_EQ(Level().levelSaveData->foundExtraWords, (std::vector<std::string>{"eta"}));
    Settle(1.0f);
    EXPECT_EQ(
        engine::GameObject::Find("ExtraWordsCounter")->GetComponentInChildren<engine::Text>()->GetText(),
        "1");
    // The counter opens the list of the level's extra words.
    Tap("ExtraWordsButton");
    Settle(0.5f);
    auto* popups = zentu::PopupManager::Instance();
    ASSERT_TRUE(popups->IsPopupShowing(scenes::MainScene::ExtraWordsPopupId));
    auto* list =
        dynamic_cast<Glyphor::ExtraWordsPopup*>(popups->GetPopupById(scenes::MainScene::ExtraWordsPopupId));
    ASSERT_EQ(list->usedElements.size(), 1u);
    EXPECT_EQ(list->usedElements.front()->word->GetText(), "ETA");
    Tap("CloseButton");
    Settle(0.5f);
    EXPECT_FALSE(popups->IsPopupShowing(scenes::MainScene::ExtraWordsPopupId));
    const int beforeMulti = PlayerProfile::Coins();
    Tap("MultiHintButton");
    Settle(0.5f);
    EXPECT_EQ(PlayerProfile::Coins(), beforeMulti - 100);
    EXPECT_EQ(RevealedCells(), 5);
    Complete();

    // Level 4: one word, then the app quits and starts again in the middle of the level.
    ASSERT_EQ(LevelNumber(), 4);
    Trace("ART");
    Settle(0.5f);
    ASSERT_TRUE(IsFound("ART"));
    const int coinsAtQuit = PlayerProfile::Coins();
    Quit();
    EXPECT_NE(SaveFileText().find("\"ART\""), std::string::npos) << SaveFileText();
    Launch();
    ASSERT_EQ(LevelNumber(), 4) << "the unfinished level opens again";
    EXPECT_EQ(Found(), (std::vector<std::string>{"ART"}));
    EXPECT_EQ(RevealedCells(), 3) << "the found word is back on the board";
    EXPECT_EQ(PlayerProfile::Coins(), coinsAtQuit);
    Complete();

    // Level 5: a hint the player cannot pay for opens the coins popup and reveals nothing.
    ASSERT_EQ(LevelNumber(), 5);
    const int coinsBefore = PlayerProfile::Coins();
    PlayerProfile::SetCoins(20);
    Tap("HintButton");
    Settle(0.5f);
    EXPECT_TRUE(zentu::PopupManager::Instance()->IsPopupShowing(scenes::MainScene::NotEnoughCoinsPopupId));
    EXPECT_EQ(RevealedCells(), 0);
    EXPECT_EQ(PlayerProfile::Coins(), 20);
    Tap("OkButton");
    Settle(0.5f);
    EXPECT_FALSE(zentu::PopupManager::Instance()->IsPopupShowing(scenes::MainScene::NotEnoughCoinsPopupId));
    PlayerProfile::SetCoins(coinsBefore);
    Complete();
    // Level 6, a bonus level: its coin letters pay as the word is found.
    ASSERT_EQ(LevelNumber(), 6);
    Complete();

    const std::vector<std::string> ids = {
        "b904d8749fcc949ae1f36310267725c5", "34ac950c2074e40951e352a94af2849c",
        "a274244ee3e3d9c0e282859cba11d579", "279d2d54314f49f139d9d72fc46d5aab",
        "99d594516151091197506bef8fe321c0", "1a950ac2272efb3ab3cb1df1c605dc83"};
    // Weekly points: letters times the rounded root of the level number, plus the extra words.
    const std::vector<int> weekly = {3, 6, 13, 19, 25, 33};
    // Coins: 100 for the single and target hints, 100 for the multi hint and 10 back for the extra
    // word, the first landmark's reward when its last level (4) is done, one per coin letter on 6.
    const Glyphor::CategoryInfo& firstLandmark = *Game().packInfos.front()->categoryInfos.front();
    ASSERT_EQ(firstLandmark.LevelDatas.size(), 4u);
    const int landmarkReward = firstLandmark.coinsAwarded;
    EXPECT_GT(landmarkReward, 0);
    const std::vector<int> coins = {
        500, 400, 310, 310 + landmarkReward, 310 + landmarkReward, 314 + landmarkReward};
    ASSERT_EQ(completed.size(), 6u);
    for (std::size_t i = 0; i < completed.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(completed[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(completed[i].id, ids[i]);
        EXPECT_EQ(completed[i].points, static_cast<int>(i) + 1);
        EXPECT_EQ(completed[i].weekly, weekly[i]);
        EXPECT_EQ(completed[i].coins, coins[i]);
    }
    EXPECT_EQ(startCoins, 500);
    EXPECT_EQ(PlayerProfile::MaxLevel(), 6);
    ASSERT_EQ(LevelNumber(), 7);

    // Saved progress: a new run opens level 7 with the same totals.
    const Completed last = completed.back();
    Quit();
    EXPECT_NE(SaveFileText().find("\"last_completed_level_number\":6"), std::string::npos) << SaveFileText();
    Launch();
    EXPECT_EQ(LevelNumber(), 7);
    EXPECT_EQ(LevelId(), "9c6dd3a1b8b5fc53a0542c4a170594d6");
    EXPECT_EQ(PlayerProfile::Coins(), last.coins);
    EXPECT_EQ(PlayerProfile::GlobalScore(), 6);
    EXPECT_EQ(PlayerProfile::WeeklyScore(), 33);
}

class SavedLanguagePlay : public PlayFixture {};

TEST_F(SavedLanguagePlay, ASavedLanguageWithoutFilesFallsBackToEnglishAndPlays) {
    engine::SaveFile store(dataDir);
    store.Set<std::string>("SaveFile.es3", "SavedLanguage", "zz");
    ASSERT_EQ(store.Store("SaveFile.es3"), engine::SaveStatus::Ok);
    Launch();
    EXPECT_EQ(PlayerProfile::SavedLanguage(), "en");
    EXPECT_EQ(localization->CurrentLanguage(), "en");
    EXPECT_EQ(LevelNumber(), 1);
    EXPECT_FALSE(Level().levelData->Words().empty());
}

}  // namespace
}  // namespace play_test
