/*
 * Runs the menu controller in a small scene with two chapters and checks the lists, locks, titles
 * and prompts it produces. Build creates the screens, the popups, the game controller with its
 * levels, and last the menu with its row templates. Tests set the saved progress through
 * PlayerProfile and PlayerPrefsTovo, then let the controller react to a direct call, a click, a
 * gameplay event or passing frames. Values read at start-up, such as the first-run flag and the
 * remote switch, have to be set before Build. Level data belongs to the controller, and the tests
 * only borrow pointers into it.
 */
#include "game/menus/UIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/content/CategoryInfo.h"
#include "game/content/PackInfo.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/CategoryItemUI.h"
#include "game/menus/LevelItemUI.h"
#include "game/menus/LevelPreviewText.h"
#include "game/menus/PackItemUI.h"
#include "game/puzzle/GameController.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "tests/game/saves/SaveFixture.h"

namespace {

using Glyphor::CategoryItemUI;
using Glyphor::GameController;
using Glyphor::LevelItemUI;
using Glyphor::UIController;
using Tovo::Firebase_RemoteConfig;

engine::GameObject* Rect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// Takes the parent by reference because the row templates below receive their row that way.
engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    return Rect(name, parent.transform());
}

/// Two chapters of two landmarks of three levels each: levels 1 to 12.
class UIControllerTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
        ASSERT_TRUE(localization.LoadFolder(GLYPHOR_SOURCE_DIR "/assets/Localization"));
        localization.SetCurrentLanguage("en");
    }
    void TearDown() override {
        // Ends the scene while the fixture, including the localization and the counter that
        // rateApp writes to, still exists.
        host.reset();
        SaveFixture::TearDown();
    }

    /// A fresh scene: screens, the "languages" popup, the game controller and the menu controller.
    void Build(bool unidentifiedLanguage = false) {
        host = NewHost();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();

        engine::GameObject* screenHolder = engine::GameObject::Create("Screens", canvas->transform());
        screenHolder->SetActive(false);
        screens = screenHolder->AddComponent<zentu::ScreenManager>();
        // "main" comes first and is the screen the tests expect to be current after start-up.
        for (const char* id : {"main", "pack", "level", "game"}) {
            auto* screen = Rect(id, screenHolder->transform())->AddComponent<zentu::Screen>();
            screen->id = id;
            screens->screens.push_back(screen);
        }
        engine::GameObject* popupHolder = engine::GameObject::Create("Popups", canvas->transform());
        popupHolder->SetActive(false);
        popups = popupHolder->AddComponent<zentu::PopupManager>();
        languages = Rect("languages", popupHolder->transform())->AddComponent<zentu::Popup>();
        popups->popupInfos.push_back({"languages", languages});

        controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        // Runs on through both chapters, while the other indexes start again within their parent.
        int number = 1;
        for (int p = 0; p < 2; ++p) {
            auto pack = std::make_unique<Glyphor::PackInfo>();
            // Packs and landmarks number themselves from 1, but the indexes stored in a level
            // count from 0. Level 8, for example, has PackIndex 1, CategoryIndex 0, LevelIndex 1
            // and CategoryLevelNumber 2.
            pack->packIndex = p + 1;
            for (int c = 0; c < 2; ++c) {
                auto landmark = std::make_unique<Glyphor::CategoryInfo>();
                landmark->index = c + 1;
                for (int l = 0; l < 3; ++l) {
                    auto level = std::make_unique<Glyphor::LevelData>();
                    level->PackIndex = p;
                    level->CategoryIndex = c;
                    level->LevelIndex = l;
                    level->CategoryLevelNumber = l + 1;
                    level->GameLevelNumber = number++;
                    // Ownership moves into the landmark here, so the level has to be filled in
                    // before this line. Packs and landmarks are handed over in the same way.
                    landmark->LevelDatas.push_back(std::move(level));
                    // An empty entry for each level keeps levelFiles as long as LevelDatas.
                    landmark->levelFiles.emplace_back();
                }
                pack->categoryInfos.push_back(std::move(landmark));
            }
            controller->packInfos.push_back(std::move(pack));
        }

        engine::GameObject* menu = engine::GameObject::Create("Menus", canvas->transform());
        // Stays inactive until every field is assigned, because the controller does its start-up
        // work with them once the menu is active.
        menu->SetActive(false);
        ui = menu->AddComponent<UIController>();
        // Has to be in place before activation, since it decides whether the language popup opens
        // at start-up.
        ui->unidentifiedLanguage = unidentifiedLanguage;
        ui->localization = &localization;
        ui->topBarLevelText = Rect("top_level", menu->transform())->AddComponent<engine::Text>();
        // Counts the requests for a rating. The lambda holds the fixture's address, so the
        // controller must not outlive the fixture.
        ui->rateApp = [this] { ++rateCalls; };
        ui->packListContainer = Rect("packs", menu->transform())->transform();
        ui->levelListContainer = Rect("levels", menu->transform())->transform();
        ui->playButton = Rect("play", menu->transform());
        ui->playButtonText = Rect("play_text", menu->transform())->AddComponent<engine::Text>();
        ui->rewardMachineButton = Rect("machine", menu->transform())->AddComponent<engine::CanvasGroup>();
        ui->rewardMachineLockContainer = Rect("machine_lock", menu->transform());
        ui->rewardMachineLockCounterText =
            Rect("machine_count", menu->transform())->AddComponent<engine::Text>();
        // A template pairs a name with a function that equips the row object it is given. The
        // function must create every child the row's component points to, since there is no prefab
        // to supply them.
        ui->packItemTemplate = {"pack_row", [](engine::GameObject& row) {
                                    row.AddComponent<engine::RectTransform>();
                                    auto* pack = row.AddComponent<Glyphor::PackItemUI>();
                                    pack->displayNameText = Child(row, "title")->AddComponent<engine::Text>();
                                    pack->categoryListContainer = Child(row, "landmarks")->transform();
                                }};
        // The three icons are separate children so that LandmarkMarks can tell the states apart by
        // which one is active.
        ui->categoryItemTemplate = {
            "landmark_row", [](engine::GameObject& row) {
                row.AddComponent<engine::RectTransform>();
                row.AddComponent<engine::Button>();
                auto* item = row.AddComponent<CategoryItemUI>();
                item->categoryNameText = Child(row, "name")->AddComponent<engine::Text>();
                item->numberOfLevelsText = Child(row, "levels")->AddComponent<engine::Text>();
                item->playIcon = Child(row, "play");
                item->lockedIcon = Child(row, "locked");
                item->completedIcon = Child(row, "completed");
            }};
        ui->levelItemTemplate = {"level_row", [](engine::GameObject& row) {
                                     row.AddComponent<engine::RectTransform>();
                                     row.AddComponent<engine::Button>();
                                     auto* item = row.AddComponent<LevelItemUI>();
                                     item->displayNameText = Child(row, "name")->AddComponent<engine::Text>();
                                     item->lockedIndicator = Child(row, "lock");
                                     engine::GameObject* preview = Child(row, "preview");
                                     preview->AddComponent<engine::Text>();
                                     item->levelPreview = preview->AddComponent<Glyphor::LevelPreviewText>();
                                 }};
        // Screens and popups are activated before the menu, so both managers are up when the
        // controller starts and wants to show something.
        screenHolder->SetActive(true);
        popupHolder->SetActive(true);
        menu->SetActive(true);
        host->RunFrame();
    }

    /// Marks of the landmark rows in list order: P to play, L locked, C completed.
    std::string LandmarkMarks() const {
        std::string marks;
        // Relies on the search returning rows in the order they stand in the list. The tests that
        // index into the rows count on the same order.
        for (CategoryItemUI* row : engine::FindObjectsOfType<CategoryItemUI>()) {
            const bool play = row->playIcon->activeSelf(), locked = row->lockedIcon->activeSelf(),
                       done = row->completedIcon->activeSelf();
            // The flags add up as 0 or 1, so this fails both for a row without a mark and for a
            // row with two.
            EXPECT_EQ(play + locked + done, 1) << "one mark per row";
            // Locked rows must refuse clicks, while completed ones stay open for replay.
            EXPECT_EQ(row->UIButton()->GetInteractable(), !locked);
            marks += play ? 'P' : locked ? 'L' : 'C';
        }
        return marks;
    }

    engine::Localization localization;
    std::unique_ptr<engine::TestHost> host;
    zentu::ScreenManager* screens = nullptr;
    zentu::PopupManager* popups = nullptr;
    zentu::Popup* languages = nullptr;
    GameController* controller = nullptr;
    UIController* ui = nullptr;
    int rateCalls = 0;
};

TEST_F(UIControllerTest, TheChapterListMarksLandmarksByTheHighestCompletedLevel) {
    // With the first run marked as done, start-up neither launches a level nor opens the language
    // popup, so the test stays in control of the screen. Other tests here do the same.
    PlayerPrefsTovo::SetBool(SaveContainer::UIController_FirstRun, false);
    struct Case {
        int maxLevel;
        const char* marks;
    };
    // The landmarks end at levels 3, 6, 9 and 12, and one is completed only when its last level
    // is. With 4 levels done the second landmark is still the one to play, so the marks equal
    // those for 3. With 11 the last one is still open, and 12 completes them all.
    const Case cases[] = {{0, "PLLL"}, {3, "CPLL"}, {4, "CPLL"}, {6, "CCPL"}, {11, "CCCP"}, {12, "CCCC"}};
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLevel);
        PlayerProfile::SetMaxLevel(c.maxLevel);
        ui->UpdatePackListUI();
        EXPECT_EQ(LandmarkMarks(), c.marks);
        // Still two chapters after every refresh, so rebuilding the list does not pile up rows.
        EXPECT_EQ(engine::FindObjectsOfType<Glyphor::PackItemUI>().size(), 2u);
    }
    const auto rows = engine::FindObjectsOfType<CategoryItemUI>();
    // Row 1 is the second landmark of chapter 1. Its range uses the running game numbers, 4 to 6,
    // and not 1 to 3 within the landmark.
    EXPECT_EQ(rows[1]->numberOfLevelsText->GetText(), "Levels 4 - 6");
    EXPECT_EQ(engine::FindObjectsOfType<Glyphor::PackItemUI>()[1]->displayNameText->GetText(), "Chapter 2");
    // Every level completed: the home play button goes.
    ui->UpdateFromSave();
    EXPECT_FALSE(ui->playButton->activeSelf());
}

TEST_F(UIControllerTest, ALandmarksLevelListLocksLaterLevelsAndMarksTheNextOne) {
    PlayerPrefsTovo::SetBool(SaveContainer::UIController_FirstRun, false);
    PlayerProfile::SetMaxLevel(4);
    Build();
    ui->UpdatePackListUI();
    // The second landmark holds levels 4 to 6. Clicking its row should both select it and lead to
    // the level screen.
    engine::FindObjectsOfType<CategoryItemUI>()[1]->OnButtonClicked();
    host->RunFrame();
    EXPECT_EQ(screens->CurrentScreenId(), "level");
    // Compares addresses: the selection must be the controller's own object, not a copy.
    EXPECT_EQ(ui->selectedCategoryInfo, controller->packInfos[0]->categoryInfos[1].get());
    const auto rows = engine::FindObjectsOfType<LevelItemUI>();
    // Fatal on purpose, since the loop indexes arrays of exactly three entries.
    ASSERT_EQ(rows.size(), 3u);
    // Level 4 is done, 5 is next and therefore open and current, and 6 has to wait for 5.
    const bool locked[] = {false, false, true};
    const bool current[] = {false, true, false};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->levelNumber, static_cast<int>(i) + 4);
        EXPECT_EQ(rows[i]->lockedIndicator->activeSelf(), locked[i]);
        EXPECT_EQ(rows[i]->levelPreview->gameObject()->activeSelf(), !locked[i]);
        EXPECT_EQ(rows[i]->UIButton()->GetInteractable(), !locked[i]);
        EXPECT_EQ(rows[i]->IsCurrentLevel(), current[i]);
    }
    // An event chapter lists no levels.
    controller->packInfos[1]->IsEvent = true;
    // No frame runs after this call, so the three rows of the previous landmark must be gone by
    // the time it returns.
    ui->OnCategorySelected(controller->packInfos[1].get(), 0);
    EXPECT_TRUE(engine::FindObjectsOfType<LevelItemUI>().empty());
}

TEST_F(UIControllerTest, TheFirstRunStartsTheNextLevelOnceAndAsksForTheLanguageWhenItIsUnknown) {
    struct Case {
        bool autoStart, unidentified, firstRun;
        const char* screen;
        bool languagesShown;
    };
    // Going to the game needs both the remote switch and a first run. The language popup needs an
    // unknown language and a first run, whatever the switch says, which is why it also appears
    // over "main" in the fourth case.
    const Case cases[] = {
        {true, false, true, "game", false},  {true, true, true, "game", true},
        {true, true, false, "main", false},  {false, true, true, "main", true},
        {false, false, true, "main", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.autoStart) + std::to_string(c.unidentified) +
                     std::to_string(c.firstRun));
        Firebase_RemoteConfig::AutoStartOnFirstRun = c.autoStart;
        PlayerPrefsTovo::SetBool(SaveContainer::UIController_FirstRun, c.firstRun);
        Build(c.unidentified);
        // The automatic start is delayed: home is still current after 0.1 seconds and the move has
        // happened 0.2 seconds later.
        host->RunFor(0.1f);
        EXPECT_EQ(screens->CurrentScreenId(), "main");
        host->RunFor(0.2f);
        EXPECT_EQ(screens->CurrentScreenId(), c.screen);
        EXPECT_EQ(languages->IsShowing(), c.languagesShown);
        if (c.autoStart) {
            // The default of true makes a missing key fail, so the flag must really have been
            // stored as false. That is what keeps the level from starting by itself next time.
            EXPECT_FALSE(PlayerPrefsTovo::GetBool(SaveContainer::UIController_FirstRun, true));
        }
    }
}

TEST_F(UIControllerTest, TheRewardMachineOpensAtTheWordThatReachesTheThreshold) {
    PlayerPrefsTovo::SetBool(SaveContainer::UIController_FirstRun, false);
    // One word short of the threshold of 100, so the counter reads 100 - 99 = 1 and the button is
    // dimmed and takes no clicks.
    PlayerProfile::SetWordsFound(99);
    Build();
    EXPECT_FLOAT_EQ(ui->rewardMachineButton->GetAlpha(), 0.5f);
    EXPECT_FALSE(ui->rewardMachineButton->blocksRaycasts);
    EXPECT_EQ(ui->rewardMachineLockCounterText->GetText(), "1");
    EXPECT_TRUE(ui->rewardMachineLockContainer->activeSelf());
    PlayerProfile::SetWordsFound(100);
    // The event makes the controller look at the count again, so the profile has to be updated
    // before it is sent. No frame is needed in between.
    GameController::SendGameplayEvent(Glyphor::GameplayEvents::WORD_FOUND);
    EXPECT_FLOAT_EQ(ui->rewardMachineButton->GetAlpha(), 1.0f);
    EXPECT_TRUE(ui->rewardMachineButton->blocksRaycasts);
    EXPECT_FALSE(ui->rewardMachineLockContainer->activeSelf());
}

TEST_F(UIControllerTest, TheRatePromptIsOfferedFromTheFourteenthLevelStartOn) {
    PlayerPrefsTovo::SetBool(SaveContainer::UIController_FirstRun, false);
    // The first start below makes 13 and stays silent. The next two make 14 and 15 and ask each
    // time, which gives two calls and a stored count of 15.
    PlayerPrefsTovo::SetInt(SaveContainer::UIController_GamesStarted, 12);
    Build();
    ui->OnNewLevelStarted();
    EXPECT_EQ(rateCalls, 0);
    ui->OnNewLevelStarted();
    ui->OnNewLevelStarted();
    EXPECT_EQ(rateCalls, 2);
    EXPECT_EQ(PlayerPrefsTovo::GetInt(SaveContainer::UIController_GamesStarted, 0), 15);
}

TEST_F(UIControllerTest, EnteringTheGameBeforeItsLevelLoadedTitlesTheLevelOnceItHas) {
    PlayerPrefsTovo::SetBool(SaveContainer::UIController_FirstRun, false);
    Build();
    // No active level is set yet, so the title must stay empty for as long as it is missing.
    screens->Show("game");
    host->RunFrames(3);
    EXPECT_EQ(ui->topBarLevelText->GetText(), "");
    Glyphor::ActiveLevel level;
    level.packInfo = controller->packInfos[1].get();
    level.categoryInfo = level.packInfo->categoryInfos[0].get();
    // The second level of chapter 2's first landmark: six levels come before the chapter, so its
    // game number is 6 + 2 = 8.
    level.levelData = level.categoryInfo->LevelDatas[1].get();
    controller->CurrentActiveLevel = level;
    // Nothing tells the controller about the level. It has to notice by itself within these
    // frames.
    host->RunFrames(2);
    EXPECT_EQ(ui->topBarLevelText->GetText(), "Level 8");
}

}  // namespace
