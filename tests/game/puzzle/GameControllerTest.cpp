#include "game/puzzle/GameController.h"

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonTree.h"
#include "engine/loc/Localization.h"
#include "game/content/CSVLevelParser.h"
#include "game/framework/SaveManager.h"
#include "tests/game/puzzle/PuzzleFixture.h"

namespace {

using Glyphor::ActiveLevel;
using Glyphor::GameController;
using Glyphor::GameTypes;
using Glyphor::HintKind;
using Glyphor::ToInt;
using puzzle_test::CallLog;
using puzzle_test::CrossLevel;
using puzzle_test::LevelJson;
using puzzle_test::ListLevel;
using puzzle_test::Pack;

// Packs are held by unique_ptr and cannot be copied out of an initializer list, so they are moved
// in one at a time. A null second pack is left out.
std::vector<std::unique_ptr<Glyphor::PackInfo>> Packs(std::unique_ptr<Glyphor::PackInfo> a,
                                                      std::unique_ptr<Glyphor::PackInfo> b = nullptr) {
    std::vector<std::unique_ptr<Glyphor::PackInfo>> packs;
    packs.push_back(std::move(a));
    if (b) packs.push_back(std::move(b));
    return packs;
}

bool HasAnalytics(const std::string& name) {
    // Searches the queue of pending events by action name and ignores their other fields.
    for (const auto& event : Tovo::AnalyticsController::PendingEvents()) {
        if (event.EventAction == name) return true;
    }
    return false;
}

class GameControllerTest : public puzzle_test::PuzzleFixture {};

TEST_F(GameControllerTest, NumbersTheCatalogueAcrossLandmarksAndChapters) {
    auto* gc = CreateController(Packs(Pack({{"", "", ""}, {"", ""}}), Pack({{"", "", "", ""}})));
    struct Case {
        int pack, category, level, game, packNumber, categoryNumber;
    };
    // Lookups count from 0 but the stored numbers from 1. The first pack has landmarks of 3 and 2
    // levels, so the first level of the second pack is number 6 in the game and 1 in its pack, and
    // the fourth there is number 9.
    for (const Case c :
         {Case{0, 0, 2, 3, 3, 3}, Case{0, 1, 0, 4, 4, 1}, Case{1, 0, 0, 6, 1, 1}, Case{1, 0, 3, 9, 4, 4}}) {
        const Glyphor::LevelData* level = gc->GetLevelData(c.pack, c.category, c.level);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GameLevelNumber, c.game);
        EXPECT_EQ(level->PackLevelNumber, c.packNumber);
        EXPECT_EQ(level->CategoryLevelNumber, c.categoryNumber);
    }
    // One past the last level gives null and does not run on into another landmark.
    EXPECT_EQ(gc->GetLevelData(1, 0, 4), nullptr);
    EXPECT_EQ(gc->packInfos[1]->packIndex, 2);
    EXPECT_EQ(gc->packInfos[0]->categoryInfos[1]->index, 2);
}

TEST_F(GameControllerTest, LevelNumbersOutOfRangeStartNothingAndEmptyLandmarksAreSkipped) {
    auto* gc = CreateController(Packs(Pack({{CrossLevel("a")}, {}, {ListLevel("b")}})));
    for (int n : {0, -3, 3, 1000}) {
        gc->StartLevel(n);
        EXPECT_FALSE(gc->CurrentActiveLevel.has_value()) << n;
    }
    EXPECT_EQ(gc->GetCategoryInfoForLevelNumber(2), gc->packInfos[0]->categoryInfos[2].get());
    gc->StartLevel(2);
    ASSERT_TRUE(gc->CurrentActiveLevel.has_value());
    EXPECT_EQ(gc->CurrentActiveLevel->levelData->Id(), "b");
    EXPECT_EQ(LogFrom("list.Setup"), (CallLog{"list.Setup b", "grid.Clear", "extra.Count 0", "wheel.Setup",
                                              "hand.Show", "wheel.Positions runs", "event GAME_STARTED"}));
    EXPECT_TRUE(HasAnalytics("START_LEVEL_2"));
}

TEST_F(GameControllerTest, LocksAndNextLevelFollowTheCatalogue) {
    auto* gc = CreateController(
        Packs(Pack({{CrossLevel("a"), ListLevel("b")}, {CrossLevel("c")}}), Pack({{ListLevel("d")}})));
    // Levels 1 and 2 count as done, which leaves level 3 open as the next one and level 4 locked.
    PlayerProfile::SetMaxLevel(2);
    auto& landmarks = gc->packInfos[0]->categoryInfos;
    EXPECT_FALSE(GameController::IsLevelLocked(*gc->GetLevelData(0, 1, 0)));
    EXPECT_TRUE(GameController::IsLevelLocked(*gc->GetLevelData(1, 0, 0)));
    EXPECT_TRUE(gc->IsPackLocked(*gc->packInfos[1]));
    EXPECT_TRUE(GameController::IsCategoryCompleted(landmarks[0].get()));
    EXPECT_FALSE(gc->IsPackCompleted(*gc->packInfos[0]));
    EXPECT_TRUE(gc->IsLastLevel(*gc->GetLevelData(1, 0, 0)));

    struct Case {
        int pack, category, level;
        bool found;
        int nextPack, nextCategory, nextIndex;
    };
    // The steps cover a next level in the same landmark, in the next landmark, in the next pack,
    // and none after the last level of the catalogue.
    for (const Case c : {Case{0, 0, 0, true, 0, 0, 1}, Case{0, 0, 1, true, 0, 1, 0},
                         Case{0, 1, 0, true, 1, 0, 0}, Case{1, 0, 0, false, 0, 0, 0}}) {
        // Put together by hand, so the search can be tried from any position without starting a
        // level.
        ActiveLevel level;
        level.packInfo = gc->packInfos[static_cast<size_t>(c.pack)].get();
        level.categoryInfo = level.packInfo->categoryInfos[static_cast<size_t>(c.category)].get();
        level.levelData = gc->GetLevelData(c.pack, c.category, c.level);
        Glyphor::PackInfo* pack = nullptr;
        Glyphor::CategoryInfo* category = nullptr;
        int index = -1;
        ASSERT_EQ(gc->GetNextLevel(level, pack, category, index), c.found) << c.pack << c.category << c.level;
        if (!c.found) continue;
        EXPECT_EQ(pack, gc->packInfos[static_cast<size_t>(c.nextPack)].get());
        EXPECT_EQ(category, pack->categoryInfos[static_cast<size_t>(c.nextCategory)].get());
        EXPECT_EQ(index, c.nextIndex);
    }
    // Level 4 is the last one, so playing on from it leads to the home screen and starts nothing.
    gc->StartLevel(4);
    log.clear();
    gc->PlayNextLevel(*gc->CurrentActiveLevel);
    EXPECT_EQ(log, (CallLog{"screen.Home", "menus.UpdateUI"}));
}

TEST_F(GameControllerTest, TheVerdictJudgesInOrderWithItsEventsAndSounds) {
    // TA is on the board and in the dictionary as well, so its step shows that the board is asked
    // first. The list is in lower case and the traced words in upper case, and CAFÉ shows that
    // matching them goes beyond ASCII.
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})), "ta\ntan\ncafé\n");
    gc->StartLevel(1);
    struct Step {
        std::string word;
        CallLog calls;
    };
    // The steps depend on each other: TA and TAN are traced twice, and the second time must be
    // answered as already found.
    const Step steps[] = {
        {"TA",
         {"grid.ShowWord TA pay", "hand.Hide", "event WORD_FOUND", "sel.Correct", "sound word-correct"}},
        {"TA", {"sel.AlreadyFound", "grid.ShakeWord TA", "sound word-already-found"}},
        {"TAN", {"extra.Count 1", "event WORD_FOUND_EXTRA TAN", "sel.ExtraWord", "sound word-extra"}},
        {"TAN", {"sel.AlreadyFound", "extra.Shake", "sound word-already-found"}},
        {"CAFÉ", {"extra.Count 2", "event WORD_FOUND_EXTRA CAFÉ", "sel.ExtraWord", "sound word-extra"}},
        {"NOT", {"sel.Wrong", "sound word-invalid"}},
    };
    // While letters are still being traced they are only displayed; judging waits for the word to
    // be selected.
    wheel->OnSelectedLettersUpdated.Invoke("TA");
    EXPECT_EQ(log.back(), "sel.TA");
    for (const Step& step : steps) {
        log.clear();
        wheel->OnWordSelected.Invoke(step.word);
        EXPECT_EQ(log, step.calls) << step.word;
    }
    // Repeated and wrong words add nothing: one board word and two extra words are counted out of
    // six tries.
    EXPECT_EQ(PlayerProfile::WordsFound(), 1);
    EXPECT_EQ(PlayerProfile::ExtraWordsFound(), 2);
}

TEST_F(GameControllerTest, TheLastWordCompletesTheLevelInsideItsVerdict) {
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}, {ListLevel()}})), "tan\n");
    gc->StartLevel(1);
    wheel->OnWordSelected.Invoke("TO");
    log.clear();
    wheel->OnWordSelected.Invoke("AN");
    // The crossing word pays for its blank coin cells like the traced one.
    EXPECT_EQ(log, (CallLog{"grid.ShowWord TA pay", "grid.ShowWord AN pay", "sound completed",
                            "attribution.LevelCompleted 1", "event GAME_COMPLETE", "hand.Hide",
                            "event WORD_FOUND", "sel.Correct", "sound word-correct"}));
    EXPECT_EQ(PlayerProfile::WordsFound(), 2);  // the crossing TA does not count
    EXPECT_EQ(GameController::LastCompletedLevelNumber(), 1);
    EXPECT_EQ(gc->GetLevelSaveData("cross"), nullptr);
    EXPECT_TRUE(HasAnalytics("LEVEL_COMPLETED_1"));

    // While the popup is on its way nothing traced counts.
    log.clear();
    wheel->OnWordSelected.Invoke("TAN");
    wheel->OnWordSelected.Invoke("TO");
    gc->ShowHint();
    EXPECT_EQ(log, CallLog{});
    EXPECT_EQ(gc->CurrentActiveLevel->levelSaveData->foundExtraWords.size(), 0u);

    host.RunFor(0.45f, 0.05f);
    EXPECT_TRUE(framework.popups.empty());
    host.RunFor(0.1f, 0.05f);
    ASSERT_EQ(framework.popups.size(), 1u);
    EXPECT_EQ(framework.popups[0].id, "level_complete");

    log.clear();
    framework.popups[0].onClosed(false, {std::string("play_next")});
    EXPECT_EQ(gc->CurrentActiveLevel->levelData->Id(), "list");
    framework.popups[0].onClosed(true, {});
    EXPECT_EQ(log.back(), "screen.Back");
}

// The level-complete popup may close after its scene's controller has gone: the answer reaches nobody.
TEST_F(GameControllerTest, APopupThatClosesAfterTheControllerHasGoneReachesNobody) {
    CreateController(Packs(Pack({{CrossLevel()}, {ListLevel()}})), "tan\n")->StartLevel(1);
    for (const char* word : {"TAN", "TO", "AN"}) wheel->OnWordSelected.Invoke(word);
    host.RunFor(0.6f, 0.1f);
    ASSERT_EQ(framework.popups.size(), 1u);
    DestroyController();
    host.RunFrames(2);

    framework.popups[0].onClosed(false, {std::string("play_next")});
    framework.popups[0].onClosed(true, {});
    EXPECT_EQ(log, CallLog{});
}

TEST_F(GameControllerTest, CompletionHandsTheTwelveEntriesToThePopup) {
    struct Case {
        bool doubleFlow;
        int coinsAfterLandmark, coinsAfterExtra, balance;
    };
    // Without the double flow the rewards are paid at once, 100 to 200 for the landmark and to 210
    // for the extra word. With it the same rewards are reported but not paid, so every balance
    // stays at 100.
    for (const Case c : {Case{false, 200, 210, 210}, Case{true, 100, 100, 100}}) {
        SCOPED_TRACE(c.doubleFlow ? "double flow" : "credited at once");
        Tovo::Firebase_RemoteConfig::REWARD_FLOW_DOUBLE = c.doubleFlow;
        // The profile outlives the controller, so both cases set the same starting point. With the
        // highest level back at 0, level 1 counts as newly completed again.
        PlayerProfile::SetCoins(100);
        PlayerProfile::SetGlobalScore(5);
        PlayerProfile::SetMaxLevel(0);
        framework.popups.clear();
        framework.saveFile.clear();
        auto* gc = CreateController(Packs(Pack({{CrossLevel()}}, 100)), "tan\n");
        gc->StartLevel(1);
        // TAN has to come first: AN completes the level, and words traced after that are ignored.
        for (const char* word : {"TAN", "TO", "AN"}) wheel->OnWordSelected.Invoke(word);
        host.RunFor(0.6f, 0.1f);
        ASSERT_EQ(framework.popups.size(), 1u);
        const std::vector<std::any>& in = framework.popups[0].inData;
        ASSERT_EQ(in.size(), 12u);
        EXPECT_EQ(std::any_cast<ActiveLevel>(in[0]).levelData->Id(), "cross");
        EXPECT_FALSE(std::any_cast<bool>(in[1]));
        std::vector<int> ints;
        // A cast to the wrong type throws, so this also fixes that entries 2 to 10 are plain ints.
        for (size_t i = 2; i <= 10; ++i) ints.push_back(std::any_cast<int>(in[i]));
        // 4 wheel letters x 1 + 1 extra word; landmark 100; one extra word 10
        EXPECT_EQ(ints, (std::vector<int>{5, 1, 5, 100, 100, c.coinsAfterLandmark, 10, c.coinsAfterLandmark,
                                          c.coinsAfterExtra}));
        EXPECT_TRUE(std::any_cast<bool>(in[11]));
        EXPECT_EQ(GameController::Coins(), c.balance);
        // The global score rises by one, from 5 to 6, while the weekly score takes the five points
        // of the level.
        EXPECT_EQ(GameController::GamePoints(), 6);
        EXPECT_EQ(GameController::GamePointsWeekly(), 5);
        // Cleared for the second case, which would otherwise add to this total and end at 10.
        PlayerProfile::SetWeeklyScore(0);
        DestroyController();
    }
}

TEST_F(GameControllerTest, SingleAndMultiHintsChargeTheirPricesForRevealedLetters) {
    PlayerProfile::SetCoins(200);
    // The two words have seven letters: two single hints leave the five that one multi hint can
    // reveal.
    auto* gc = CreateController(Packs(Pack({{LevelJson("l", 1, "abcd", 0, 0, {{"ABC"}, {"DCBA"}})}})));
    gc->StartLevel(1);
    log.clear();
    gc->ShowHint();
    // A single hint costs 50, and the price is taken before the letter is shown.
    EXPECT_EQ(log, (CallLog{"coins.150", "list.ShowLetter ABC 0 pay", "sound hint-used", "event USED_HINT"}));
    log.clear();
    gc->ShowHint();
    // The second hint goes to the first letter of the other word and not to the second letter of
    // ABC.
    EXPECT_EQ(log,
              (CallLog{"coins.100", "list.ShowLetter DCBA 0 pay", "sound hint-used", "event USED_HINT"}));
    log.clear();
    gc->ShowMultiHint();  // 100 for five of the five letters left: both words complete, no WORD_FOUND
    EXPECT_EQ(GameController::Coins(), 0);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.rfind("list.ShowLetter", 0) == 0; }),
              5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event WORD_FOUND"), 0);
    EXPECT_EQ(log.back(), "event USED_HINT_MULTI");
    EXPECT_NE(std::find(log.begin(), log.end(), "event GAME_COMPLETE"), log.end());
    // Words completed by hints alone do not count as found by the player.
    EXPECT_EQ(PlayerProfile::WordsFound(), 0);
}

// The free multi hint lends its price only for letters it reveals.
TEST_F(GameControllerTest, AForcedMultiHintIsFreeAndLeavesNoCoinsOnAFinishedBoard) {
    PlayerProfile::SetCoins(30);
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})));
    gc->StartLevel(1);
    gc->ForceMultiHint();
    EXPECT_EQ(PlayerProfile::Coins(), 30) << "free, though the player could not pay for it";
    EXPECT_TRUE(gc->IsBoardComplete(*gc->CurrentActiveLevel));
    gc->ForceMultiHint();
    EXPECT_EQ(PlayerProfile::Coins(), 30) << "nothing left to reveal: no price kept";
}

TEST_F(GameControllerTest, AGridHintThatCompletesAWordRaisesItsWordFoundFirst) {
    PlayerProfile::SetCoins(1000);
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})));
    gc->StartLevel(1);
    wheel->OnWordSelected.Invoke("TO");
    log.clear();
    gc->ShowHint();  // AN's A: completes TA across
    EXPECT_EQ(log, (CallLog{"coins.950", "grid.ShowWord TA pay", "grid.ShowLetter AN 0 pay",
                            "sound hint-used", "event USED_HINT"}));
    log.clear();
    gc->ShowHint();  // AN's N: completes AN and the board
    EXPECT_EQ(log, (CallLog{"coins.900", "grid.ShowWord AN pay", "event WORD_FOUND",
                            "grid.ShowLetter AN 1 pay", "sound completed", "attribution.LevelCompleted 1",
                            "event GAME_COMPLETE", "sound hint-used", "event USED_HINT"}));
    log.clear();
    gc->ShowHint();
    gc->ShowMultiHint();
    EXPECT_EQ(log, CallLog{});  // nothing left to reveal, nothing charged
    EXPECT_EQ(GameController::Coins(), 900);
}

TEST_F(GameControllerTest, AMultiHintRevealsOnlyWhatIsLeft) {
    PlayerProfile::SetCoins(100);
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})));
    gc->StartLevel(1);
    // Fills one cell of the saved grid directly, which leaves three of the four letters to reveal.
    gc->CurrentActiveLevel->levelSaveData->characterGrid[0][0] = u'T';
    log.clear();
    gc->ShowMultiHint();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.rfind("grid.ShowLetter", 0) == 0; }),
              3);
    EXPECT_TRUE(gc->IsBoardComplete(*gc->CurrentActiveLevel));
    // The price is not reduced when fewer than five letters remain: three letters still cost the
    // full 100.
    EXPECT_EQ(GameController::Coins(), 0);
}

// Records hold these numbers; changing one breaks what was kept before.
static_assert(ToInt(HintKind::None) == -1 && ToInt(HintKind::Single) == 0 && ToInt(HintKind::Target) == 1 &&
              ToInt(HintKind::Multi) == 2);

TEST_F(GameControllerTest, RefusedHintsOpenThePopupAndOnlySingleAndTargetComeBackFree) {
    PlayerProfile::SetCoins(10);
    auto* gc = CreateController(Packs(Pack({{ListLevel()}})));
    gc->StartLevel(1);
    struct Case {
        std::function<void()> ask;
        HintKind type;
        bool offersAd;
        CallLog afterAd;
    };
    const Case cases[] = {
        {[&] { gc->ShowHint(); },
         HintKind::Single,
         true,
         {"list.ShowLetter SUN 0 pay", "sound hint-used", "event USED_HINT"}},
        {[&] { gc->TogglePlayerSelectingHint(); },
         HintKind::Target,
         true,
         {"menus.SelectingHint", "event USED_HINT_TARGET"}},
        {[&] { gc->ShowMultiHint(); }, HintKind::Multi, false, {}},
    };
    for (const Case& c : cases) {
        gc->EndPlayerSelectingHint();
        adButton->SetActive(!c.offersAd);
        log.clear();
        c.ask();
        EXPECT_EQ(log, (CallLog{"popup not_enough_coins", "event NOCOINS"})) << ToInt(c.type);
        EXPECT_EQ(adButton->activeSelf(), c.offersAd) << ToInt(c.type);
        EXPECT_EQ(gc->LastUsedHintType, c.type);
        log.clear();
        gc->ShowLastHintFree();
        EXPECT_EQ(log, c.afterAd) << ToInt(c.type);
        EXPECT_EQ(GameController::Coins(), 10);
    }
}

TEST_F(GameControllerTest, ATargetHintIsFreeOrPaidAsItsModeWasEntered) {
    auto* gc = CreateController(Packs(Pack({{ListLevel()}})));
    gc->StartLevel(1);
    PlayerProfile::SetCoins(80);
    gc->TogglePlayerSelectingHint(true);
    // The first number picks the word and the second the letter, both from 0: this is the U of
    // SUN.
    list->OnWordBoardCellClicked.Invoke(0, 1);
    EXPECT_EQ(GameController::Coins(), 80);  // entered free, stays free
    EXPECT_FALSE(gc->PlayerSelectingHint);

    gc->TogglePlayerSelectingHint();
    list->OnWordBoardCellClicked.Invoke(0, 1);  // already hinted: ignored, mode stays on
    // There is no eighth word. Such a click is ignored like the one before, so a slip does not
    // cost the player the hint.
    list->OnWordBoardCellClicked.Invoke(7, 0);
    EXPECT_TRUE(gc->PlayerSelectingHint);
    log.clear();
    list->OnWordBoardCellClicked.Invoke(1, 3);
    // The 50 coins are taken when the cell is clicked and not when the mode is entered, and the
    // mode ends before the letter is shown.
    EXPECT_EQ(log,
              (CallLog{"coins.30", "menus.SelectingHint", "list.ShowLetter RUNS 3 pay", "sound hint-used"}));

    // Brings the balance from 30 to 60, enough to be let into the paid mode.
    gc->GiveCoins(30, false);
    gc->TogglePlayerSelectingHint();
    PlayerProfile::SetCoins(20);  // spent meanwhile: the paid letter is refused
    log.clear();
    list->OnWordBoardCellClicked.Invoke(1, 0);
    EXPECT_EQ(log, (CallLog{"menus.SelectingHint", "popup not_enough_coins", "event NOCOINS"}));
    EXPECT_EQ(GameController::Coins(), 20);
    // The refused letter must stay unmarked, or it would be shown as hinted after a reload.
    EXPECT_FALSE(gc->CurrentActiveLevel->levelSaveData->GetHintIndices("RUNS")->at(0));
}

TEST_F(GameControllerTest, TheSaveNodeHoldsUnfinishedLevelsAndARestartRestoresThem) {
    PlayerProfile::SetCoins(120);
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})), "tan\n");
    gc->StartLevel(1);
    wheel->OnWordSelected.Invoke("TO");
    wheel->OnWordSelected.Invoke("TAN");
    gc->gameTimeEllapsed = 42.0f;
    framework.WriteAll();
    // The exact text is compared because saves written earlier must stay readable. Letters are
    // stored as character codes, 84 and 79 for T and O, and 32 is the blank of an open cell. An
    // extra word is listed both among the found words and on its own.
    EXPECT_EQ(
        engine::DumpJson(framework.saveFile.at("save")),
        R"({"version":2,"levels":[{"id":"cross","data":{"found_words":["TO","TAN"],)"
        R"("hint_indices":[{"key":"TO","value":[false,false]},{"key":"AN","value":[false,false]},)"
        R"({"key":"TA","value":[false,false]}],"character_grid":[[84,32],[79,32]],"extra_words":["TAN"],)"
        R"("collectedVuzoEcoItems":0}}],"coins":120,"game_points":0,"last_completed_level_number":0})");

    // From here on, state can only come from what was saved or stored in the preferences.
    Restart();
    EXPECT_NEAR(PlayerPrefsTovo::GetFloat("gameTimeEllapsed", 0.0f), 42.0f, 0.1f);  // plus the last frame
    gc = CreateController(Packs(Pack({{CrossLevel()}})), "tan\n");
    // A lower bound and not an exact value, since time runs on with the frames.
    EXPECT_GE(gc->gameTimeEllapsed, 42.0f);
    EXPECT_FALSE(gc->isFirstRun);
    gc->StartLevel(1);
    EXPECT_EQ(gc->CurrentActiveLevel->levelSaveData->foundWords, (std::vector<std::string>{"TO", "TAN"}));
    // The counter is restored before the wheel is set up, but the popup receives its words after
    // GAME_STARTED.
    EXPECT_EQ(LogFrom("extra.Count"),
              (CallLog{"extra.Count 1", "wheel.Setup", "event GAME_STARTED", "popup.extrawords TAN"}));
    log.clear();
    // A restored word must be refused as already found; otherwise it could be counted again after
    // each restart.
    wheel->OnWordSelected.Invoke("TO");
    EXPECT_EQ(log.back(), "sound word-already-found");
}

TEST_F(GameControllerTest, TheScenesSaveFileCarriesProgressAcrossARestart) {
    // With no recording framework set, the controller works with the SaveManager in the scene, so
    // this test goes through a real file.
    auto useScene = [](GameController& c) { c.framework = nullptr; };
    engine::GameObject* saves = engine::GameObject::Create("Saves");
    saves->AddComponent<zentu::SaveManager>();
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})), "", useScene);
    EXPECT_TRUE(gc->isFirstRun);
    gc->StartLevel(1);
    wheel->OnWordSelected.Invoke("TO");
    // Pausing the app is what writes the file here; the second call only resumes it.
    host.Pause(true);
    host.Pause(false);
    const engine::JsonNode file =
        engine::JsonNode::Parse(engine::AtomicFile::Read(zentu::SaveManager::SaveFilePath()).text);
    EXPECT_EQ(file["save"]["levels"][0]["id"].AsString(), "cross");
    EXPECT_EQ(file["save"]["levels"][0]["data"]["found_words"][0].AsString(), "TO");

    // The old manager is removed and a new one created after the restart, so the progress found
    // below was read from disk and not kept in memory.
    engine::Destroy(saves);
    Restart();
    engine::GameObject::Create("Saves")->AddComponent<zentu::SaveManager>();
    gc = CreateController(Packs(Pack({{CrossLevel()}})), "", useScene);
    EXPECT_FALSE(gc->isFirstRun);
    ASSERT_NE(gc->GetLevelSaveData("cross"), nullptr);
    EXPECT_EQ(gc->GetLevelSaveData("cross")->foundWords, std::vector<std::string>{"TO"});
    EXPECT_TRUE(std::filesystem::exists(zentu::SaveManager::SaveFilePath()));
}

TEST_F(GameControllerTest, ALanguageChangeReloadsTheWordsAndRegeneratesTheNextLevel) {
    engine::Localization localization;
    localization.SetCurrentLanguage("en");
    // The saved language equals the current one, so the switch below is the first change the
    // controller sees.
    PlayerProfile::SetSavedLanguage("en");
    auto* gc = CreateController(Packs(Pack({{CrossLevel("a"), ListLevel("b")}})), "",
                                [&](GameController& c) { c.localization = &localization; });
    gc->StartLevel(2);
    // With level 1 done, level 2 is the next to play. Its content is cleared for regeneration,
    // while the finished level keeps its own.
    PlayerProfile::SetMaxLevel(1);
    engine::LogCapture capture;
    log.clear();
    localization.SetCurrentLanguage("de");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Tovo.OnLocalize :de"));
    // The word list is loaded in the background, so the set must not be read until the wait
    // further down is over.
    EXPECT_TRUE(gc->IsLoadingWords());
    EXPECT_EQ(gc->GetLevelData(0, 0, 1)->LevelFileContents(), "");
    EXPECT_FALSE(gc->GetLevelData(0, 0, 0)->LevelFileContents().empty());
    // No word-list parser runs here, so the cleared level cannot be made again: the level stays.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Level Failed To Load."));
    EXPECT_EQ(log, CallLog{"daily.LocalizationChanged"});
    EXPECT_EQ(gc->CurrentActiveLevel->levelData->Id(), "b");
    WaitForWords(gc);
    ASSERT_NE(gc->allWords, nullptr);
    EXPECT_TRUE(gc->allWords->contains("aah"));

    log.clear();
    // Localizing again without a new language must not clear levels or reload words, so the log
    // stays empty.
    localization.LocalizeAll();  // the same language again
    EXPECT_EQ(log, CallLog{});
    DestroyController();  // before the library it listens to
}

TEST_F(GameControllerTest, AGeneratedLevelKeepsItsProgressUnderItsIdAcrossARestart) {
    PlayerProfile::SetSavedLanguage("en");
    engine::GameObject* parser = nullptr;
    // Both runs start the same way. The parser is initialised before the controller starts a
    // level, because empty level texts have to be generated from it.
    auto start = [this, &parser] {
        parser = engine::GameObject::Create("Parser");
        parser->AddComponent<Glyphor::CSVLevelParser>()->Initialize();
        auto* gc = CreateController(Packs(Pack({{"", ""}})));
        gc->StartLevel(2);
        return gc;
    };
    auto* gc = start();
    ASSERT_TRUE(gc->CurrentActiveLevel.has_value());
    Glyphor::LevelData& level = *gc->CurrentActiveLevel->levelData;
    // The id and the word are copied out, because the level reference is no longer valid once the
    // restart destroys the controller.
    const std::string id = level.Id();
    ASSERT_EQ(id.size(), 32u);
    const std::string first = level.Words().front().Word;
    wheel->OnWordSelected.Invoke(first);

    engine::Destroy(parser);
    Restart();
    gc = start();
    ASSERT_TRUE(gc->CurrentActiveLevel.has_value());
    // Progress is stored under the id, so the generated level must get the same one in a new run
    // or its found words would be lost.
    EXPECT_EQ(gc->CurrentActiveLevel->levelData->Id(), id);
    EXPECT_EQ(gc->CurrentActiveLevel->levelSaveData->foundWords, std::vector<std::string>{first});
    // This includes the word already found before the restart, which is simply refused as a
    // repeat.
    for (const auto& word : gc->CurrentActiveLevel->levelData->Words())
        wheel->OnWordSelected.Invoke(word.Word);
    EXPECT_EQ(GameController::LastCompletedLevelNumber(), 2);
    EXPECT_EQ(gc->GetLevelSaveData(id), nullptr);
}

TEST_F(GameControllerTest, ASavedNodeOnlyRaisesTheProfileAndDropsOldEntriesWithoutProgress) {
    PlayerProfile::SetCoins(500);
    PlayerProfile::SetMaxLevel(4);
    // An entry with no found words and only false hint flags holds no progress, even though it is
    // not an empty object.
    engine::JsonTree empty = engine::JsonTree::parse(
        R"({"found_words":[],"hint_indices":[{"key":"TO","value":[false,false]}],"character_grid":[],"extra_words":[]})");
    engine::JsonTree started = empty;
    started["found_words"] = {"TO"};
    struct Case {
        int version, coins, last;
        int expectCoins, expectLast;
        std::vector<std::string> kept;
    };
    // The profile is not reset between the cases, so the one that raises it has to come last. 300
    // coins leave the 500 alone and 800 replace them. Version 1 drops the entry without progress,
    // version 2 keeps both.
    for (const Case& c : {Case{2, 300, 2, 500, 4, {"a", "b"}}, Case{1, 800, 9, 800, 9, {"b"}}}) {
        engine::JsonTree node = engine::JsonTree::object();
        node["version"] = c.version;
        node["levels"] = {{{"id", "a"}, {"data", empty}}, {{"id", "b"}, {"data", started}}};
        node["coins"] = c.coins;
        node["last_completed_level_number"] = c.last;
        framework.saveFile["save"] = node;
        auto* gc = CreateController(Packs(Pack({{CrossLevel()}})));
        EXPECT_EQ(GameController::Coins(), c.expectCoins);
        EXPECT_EQ(GameController::LastCompletedLevelNumber(), c.expectLast);
        EXPECT_EQ(GameController::GamePoints(), 4);  // an old save without a global score takes the level
        for (const char* id : {"a", "b"}) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), id) != c.kept.end();
            EXPECT_EQ(gc->GetLevelSaveData(id) != nullptr, kept) << "version " << c.version << " " << id;
        }
        DestroyController();
    }
}

/// The data folder's files, byte for byte: what a kill at this moment leaves on disk.
std::map<std::string, std::string> DiskNow(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file()) files[entry.path().filename()] = engine::AtomicFile::Read(entry.path()).text;
    }
    return files;
}

void PutBack(const std::filesystem::path& dir, const std::map<std::string, std::string>& files) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
    for (const auto& [name, text] : files) ASSERT_TRUE(engine::AtomicFile::Write(dir / name, text));
}

TEST_F(GameControllerTest, CoinsSpentBeforeAKillNeverComeBack) {
    auto useScene = [](GameController& c) { c.framework = nullptr; };
    const std::filesystem::path dir = host.dataDir();
    struct Case {
        const char* name;
        bool killBetweenThePauseWrites;  // else: after the level change's store write
    };
    for (const Case& c : {Case{"kill after the level completes", false}, Case{"kill between the two writes", true}}) {
        SCOPED_TRACE(c.name);
        PutBack(dir, {});
        Restart();
        engine::GameObject* saves = engine::GameObject::Create("Saves");
        saves->AddComponent<zentu::SaveManager>();
        CreateController(Packs(Pack({{CrossLevel()}})), "", useScene);
        PlayerProfile::SetCoins(500);
        host.Pause(true);  // both files hold 500 coins
        host.Pause(false);
        const auto storeBefore = engine::AtomicFile::Read(dir / "SaveFile.es3").text;
        PlayerProfile::SubtractCoins(100);  // a hint
        if (c.killBetweenThePauseWrites) {
            host.Pause(true);
            ASSERT_TRUE(engine::AtomicFile::Write(dir / "SaveFile.es3", storeBefore));  // the store's write never happened
        } else {
            PlayerProfile::SetMaxLevel(1);  // the level's completion writes the store only
        }
        const auto atKill = DiskNow(dir);

        engine::Destroy(saves);
        Restart();
        PutBack(dir, atKill);
        PlayerPrefsTovo::Reset();
        PlayerProfile::Reset();
        PlayerPrefsTovo::Init(dir);
        saves = engine::GameObject::Create("Saves");
        saves->AddComponent<zentu::SaveManager>();
        CreateController(Packs(Pack({{CrossLevel()}})), "", useScene);
        EXPECT_EQ(GameController::Coins(), 400);
        engine::Destroy(saves);
        DestroyController();
    }
}

TEST_F(GameControllerTest, SavedNumbersBeyondTheirMeaningAreClamped) {
    PlayerProfile::SetCoins(500);
    framework.saveFile["save"] = engine::JsonTree::parse(
        R"({"version":2,"levels":[],"coins":-100,"last_completed_level_number":2147483647})");
    CreateController(Packs(Pack({{CrossLevel()}})));
    EXPECT_EQ(GameController::Coins(), 500);
    EXPECT_EQ(GameController::LastCompletedLevelNumber(), PlayerProfile::MaxLevelBound);
    DestroyController();
}

TEST_F(GameControllerTest, TheLegacyFileIsConvertedOnlyWithoutANodeAndNeverLost) {
    const std::filesystem::path dir = host.dataDir();
    const std::filesystem::path legacy = dir / "save_legacy.json";
    { std::ofstream(dir / "save.json") << R"({"save":{"coins":1}})"; }
    const std::string progress = R"({"version":2,"levels":[{"id":"cross","data":{"found_words":["TO"]}}],"coins":900})";

    // No node: the legacy file is converted, and stays until a save file holds the node.
    { std::ofstream(legacy) << progress; }
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})));
    EXPECT_FALSE(gc->isFirstRun);
    EXPECT_EQ(GameController::Coins(), 900);
    ASSERT_NE(gc->GetLevelSaveData("cross"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(legacy));
    DestroyController();

    // With a node, even an empty legacy object replaces nothing; it is kept aside and removed.
    { std::ofstream(legacy) << "{}"; }
    framework.saveFile["save"] = engine::JsonTree::parse(progress);
    framework.saveFile["save"]["coins"] = 950;
    gc = CreateController(Packs(Pack({{CrossLevel()}})));
    EXPECT_EQ(GameController::Coins(), 950);
    ASSERT_NE(gc->GetLevelSaveData("cross"), nullptr);
    EXPECT_EQ(gc->GetLevelSaveData("cross")->foundWords, std::vector<std::string>{"TO"});
    EXPECT_FALSE(std::filesystem::exists(legacy));
    EXPECT_EQ(engine::AtomicFile::Read(dir / "save_legacy.json.converted-1").text, "{}");
    EXPECT_TRUE(std::filesystem::exists(dir / "save.json"));
    DestroyController();

    // A legacy file that does not parse is kept aside and the node read instead.
    { std::ofstream(legacy) << "{not json"; }
    framework.saveFile["save"] = engine::JsonTree::parse(R"({"version":2,"levels":[],"coins":990})");
    CreateController(Packs(Pack({{CrossLevel()}})));
    EXPECT_EQ(GameController::Coins(), 990);
    EXPECT_FALSE(std::filesystem::exists(legacy));
    EXPECT_EQ(engine::AtomicFile::Read(dir / "save_legacy.json.converted-2").text, "{not json");
    DestroyController();

    // Without a node, one that does not parse is kept aside as corrupt: a first run.
    { std::ofstream(legacy) << "{not json"; }
    framework.saveFile.erase("save");
    EXPECT_TRUE(CreateController(Packs(Pack({{CrossLevel()}})))->isFirstRun);
    EXPECT_FALSE(std::filesystem::exists(legacy));
    EXPECT_TRUE(std::filesystem::exists(dir / "save_legacy.json.corrupt-1"));
    DestroyController();

    // A legacy name equal to the shared file's is not taken for a legacy file.
    CreateController(Packs(Pack({{CrossLevel()}})), "",
                     [](GameController& c) { c.legacySaveFileName = "save"; });
    EXPECT_TRUE(std::filesystem::exists(dir / "save.json"));
}

TEST_F(GameControllerTest, NoSaveIsAFirstRun) {
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})));
    // Neither a saved node nor a legacy file exists here, and that is what makes it a first run.
    EXPECT_TRUE(gc->isFirstRun);
    EXPECT_TRUE(HasAnalytics("FIRST_RUN"));
}

TEST_F(GameControllerTest, ANewDictionaryReplacesTheOldOnlyWhenItIsHandedOver) {
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})), "tan\n");
    gc->StartLevel(1);
    // The controller already holds the set with TAN. Two loads are now started one after the
    // other, and only the second may ever take effect.
    gc->wordFile = engine::TextAsset{"EN", "nat\n"};
    gc->LoadWordFile();
    gc->wordFile = engine::TextAsset{"EN", "ant\n"};
    gc->LoadWordFile();  // supersedes the load before
    wheel->OnWordSelected.Invoke("TAN");
    EXPECT_EQ(log.back(), "sound word-extra");  // the old set until the new one is in
    WaitForWords(gc);
    log.clear();
    for (const char* word : {"NAT", "ANT"}) wheel->OnWordSelected.Invoke(word);
    // NAT is wrong because its load was replaced before it was handed over. The count reaches 2
    // because TAN, accepted from the old set, stays found.
    EXPECT_EQ(log, (CallLog{"sel.Wrong", "sound word-invalid", "extra.Count 2", "event WORD_FOUND_EXTRA ANT",
                            "sel.ExtraWord", "sound word-extra"}));
}

TEST_F(GameControllerTest, PlayNextAfterADailyLevelGoesHome) {
    auto* gc = CreateController(Packs(Pack({{CrossLevel("chapter")}})));
    Glyphor::LevelData daily(ListLevel("daily"));
    // This level is not part of the catalogue and gets no number from it, so the day is set by
    // hand.
    daily.GameLevelNumber = 8;
    // Started with a chapter's own pack, it still has no next chapter level.
    gc->StartLevelCustom(&daily, gc->packInfos[0].get(), GameTypes::DailyChallenge);
    EXPECT_EQ(GameController::GAMETYPE, GameTypes::DailyChallenge);
    for (const char* word : {"SUN", "RUNS"}) wheel->OnWordSelected.Invoke(word);
    // A daily level must not advance the chapters, whatever its own number is.
    EXPECT_EQ(GameController::LastCompletedLevelNumber(), 0);
    host.RunFor(0.6f, 0.1f);
    ASSERT_EQ(framework.popups.size(), 1u);
    EXPECT_EQ(framework.popups[0].id, "level_complete_daily");
    log.clear();
    framework.popups[0].onClosed(false, {std::string("play_next")});
    EXPECT_EQ(log, (CallLog{"screen.Home", "menus.UpdateUI"}));
    // Compared by address: the controller works on the caller's level and not on a copy, and
    // playing on has not replaced it.
    EXPECT_EQ(gc->CurrentActiveLevel->levelData, &daily);
}

TEST_F(GameControllerTest, BoardItemsAreReportedOncePerLevelAndNeverWhenTheBoardIsRestored) {
    auto* gc = CreateController(Packs(Pack({{CrossLevel()}})));
    // Makes the grid report an item while it is being set up, as happens for cells that were
    // already open. Such a report must not reach the listeners.
    grid->reportItemOnSetup = true;
    gc->StartLevel(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event COLLECTED_EVENT_ITEM restored item"), 0);
    gc->OnCollectedEventItem(std::string("revealed item"));
    EXPECT_EQ(log.back(), "event COLLECTED_EVENT_ITEM revealed item");

    log.clear();
    engine::GameObject* item = engine::GameObject::Create("EcoItem");
    engine::GameObject* other = engine::GameObject::Create("EcoItem");
    // Both objects have the same name and the first is reported twice. Two events result, so
    // repeats are recognised by the object and not by its name.
    for (engine::GameObject* revealed : {item, item, other}) gc->OnCollectedEventItem(revealed);
    EXPECT_EQ(log, (CallLog{"event COLLECTED_EVENT_ITEM", "event COLLECTED_EVENT_ITEM"}));
    gc->StartLevel(1);  // a new visit of the level has its items again
    log.clear();
    gc->OnCollectedEventItem(item);
    EXPECT_EQ(log, CallLog{"event COLLECTED_EVENT_ITEM"});
}

TEST_F(GameControllerTest, InterstitialsWaitForTheLevelsAndTheGap) {
    features.interstitialReady = true;
    auto* gc = CreateController(Packs(Pack({{CrossLevel("a"), ListLevel("b")}})));
    PlayerProfile::SetMaxLevel(14);
    // The waiting time has run out, so only the number of completed levels can hold the ad back at
    // 14.
    gc->timeBetweenInterstitial = 0.0f;
    gc->StartLevel(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ads.Interstitial"), 0);
    PlayerProfile::SetMaxLevel(15);
    gc->StartLevel(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ads.Interstitial"), 1);
    // Showing an ad restarts the gap at 60 seconds. The next level start falls inside it and
    // therefore shows none.
    EXPECT_FLOAT_EQ(gc->timeBetweenInterstitial, 60.0f);
    gc->StartLevel(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ads.Interstitial"), 1);
    // Set away from 60, so the check proves that a completed rewarded ad restarts the gap as well.
    gc->timeBetweenInterstitial = -1.0f;
    features.OnRewardedCompleted.Invoke(true);
    EXPECT_FLOAT_EQ(gc->timeBetweenInterstitial, 60.0f);
}

}  // namespace
