/*
 * Drives the start-up and menu screens through a test host: taps, key presses and scroll events go
 * in, and the current screen, popups, opened addresses and rect positions are read back. Load
 * stops after one frame so that a test can act before the game controller exists. Tests that start
 * with Launch find themselves in a level and press the back key to reach the home screen. The
 * static helpers read engine and game singletons, so a host has to be loaded before they are
 * called.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/content/CategoryInfo.h"
#include "game/content/PackInfo.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/UIController.h"
#include "scenes/menus/MenuRows.h"
#include "scenes/menus/MenuScene.h"
#include "tests/scenes/play/PlayKit.h"

namespace menus_test {
namespace {

using scenes::MenuScene;

struct MenuStart : play_test::PlayFixture {
    /// Loads the scene and runs its first frame only: the catalogue is not ready yet.
    void Load() {
        ResetProcess();
        engine::TestHostSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = play_test::AssetsDir();
        host = std::make_unique<engine::TestHost>(settings);
        localization = std::make_unique<engine::Localization>();
        test_support::LoadGameScene(localization.get());
        host->RunFrame();
    }
    static std::string ScreenId() { return zentu::ScreenManager::Instance()->CurrentScreenId(); }
    // The first frame delivers the key; the settle then gives the screen change time to finish
    // before the next tap or check.
    void BackKey() {
        engine::EventSystem::Current()->KeyDown(engine::UiKey::Escape);
        host->RunFrame();
        Settle(0.6f);
    }
    // Rows come in child order, so index 2 is the third active row. Inactive children are skipped,
    // and the UIController must already exist because it is dereferenced unchecked.
    static std::vector<engine::RectTransform*> ChapterRows() {
        std::vector<engine::RectTransform*> rows;
        engine::Transform* list = Glyphor::UIController::Instance()->packListContainer.Get();
        for (int i = 0; i < list->childCount(); ++i)
            if (engine::GameObject* go = list->GetChild(i)->gameObject(); go->activeSelf())
                rows.push_back(go->GetComponent<engine::RectTransform>());
        return rows;
    }
    /// Screen y of the top edge of a rect.
    static float TopOf(const engine::RectTransform& rt) {
        return engine::Canvas::RectToScreen(rt).Apply({0.0f, rt.rect().yMax()}).y;
    }
};

TEST_F(MenuStart, NoPressReachesAHalfBuiltScreenAndAnEarlyChapterListFillsIn) {
    // A later run opens on the home screen rather than in the first level.
    Launch();
    Quit();
    Load();
    // The checks below need the gap before the controller exists; if loading beat the first frame,
    // there is nothing to test.
    if (Glyphor::GameController::Exists()) GTEST_SKIP() << "the catalogue was ready in the first frame";
    const engine::Vector2 play = ScreenOf("PlayButton");
    engine::GameObject* hit = engine::EventSystem::Current()->RaycastObject(play);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), scenes::MainScene::InputBlockerName);
    Tap(play);
    // Showing the screen directly gets past the blocked button and puts the chapter list up before
    // its data has arrived.
    zentu::ScreenManager::Instance()->Show(MenuScene::PackScreenId);
    ASSERT_TRUE(host->RunUntil([] { return Glyphor::UIController::Exists(); }, 2000));
    host->RunFor(0.5f);
    EXPECT_EQ(ScreenId(), MenuScene::PackScreenId) << "the early press started nothing";
    EXPECT_FALSE(ChapterRows().empty()) << "the chapter list filled in";
    hit = engine::EventSystem::Current()->RaycastObject(ScreenOf("PackBackButton"));
    // Hitting nothing counts as an empty name and passes: the check is only that the blocker no
    // longer covers the button.
    EXPECT_NE(hit == nullptr ? std::string() : hit->name(), scenes::MainScene::InputBlockerName);
}

TEST_F(MenuStart, TheChapterListOpensAtThePlayersChapterAndScrollsARowANotch) {
    Launch();
    // A player whose next level is the first of the third chapter.
    const Glyphor::PackInfo& third = *Game().packInfos.at(2);
    // The maximum level is the last one finished, hence the minus one: if the third chapter began
    // at level 21, storing 20 would make 21 the next level.
    PlayerProfile::SetMaxLevel(third.categoryInfos.front()->LevelDatas.front()->GameLevelNumber - 1);
    BackKey();
    ASSERT_EQ(ScreenId(), MenuScene::HomeScreenId);
    Tap("ChaptersButton");
    EXPECT_TRUE(Playing("button-click")) << "every button clicks";
    Settle(0.6f);
    ASSERT_EQ(ScreenId(), MenuScene::PackScreenId);
    const std::vector<engine::RectTransform*> rows = ChapterRows();
    ASSERT_GT(rows.size(), 3u);
    auto* content = Glyphor::UIController::Instance()
                        ->packListContainer->gameObject()
                        ->GetComponent<engine::RectTransform>();
    auto* view = dynamic_cast<engine::RectTransform*>(content->transform()->parent());
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(TopOf(*rows[2]), TopOf(*view), 2.0f) << "the third chapter is at the top";

    // Read after the list has opened at its chapter, so the difference below measures the notch
    // alone.
    const float before = content->anchoredPosition().y;
    // A negative y is a notch down; the content moves up and its anchored y grows by one row
    // height.
    engine::EventSystem::Current()->Scroll(ScreenOf(*view), {0.0f, -1.0f});
    host->RunFrame();
    EXPECT_NEAR(content->anchoredPosition().y - before, scenes::MenuRows::LandmarkHeight, 1.0f)
        << "one notch down moves the list by a row";
}

TEST_F(MenuStart, ThePrivacyButtonOpensTheShippedNoticeOnce) {
    Launch();
    BackKey();
    Tap("SettingsButton");
    Settle(0.6f);
    ASSERT_TRUE(zentu::PopupManager::Instance()->IsPopupShowing(MenuScene::SettingsPopupId));
    // Counting from here ignores addresses opened earlier, and the exact plus one also fails if a
    // single tap opens the notice twice.
    const std::size_t opened = engine::Application::openedUrls().size();
    Tap("PrivacyButton");
    ASSERT_EQ(engine::Application::openedUrls().size(), opened + 1);
    const std::string url = engine::Application::openedUrls().back();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
    EXPECT_NE(url.find("Privacy.txt"), std::string::npos) << url;
}

}  // namespace
}  // namespace menus_test
