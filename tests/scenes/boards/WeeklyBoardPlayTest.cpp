#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "game/boards/BoardsState.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boards/LeaderboardCellView.h"
#include "game/boards/LeaderboardPopup.h"
#include "game/boards/LeaderboardScrollerController.h"
#include "game/boards/WeeklyBoardRules.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/UIController.h"
#include "scenes/boards/BoardsScene.h"
#include "scenes/menus/MenuScene.h"
#include "tests/scenes/play/PlayKit.h"

namespace boards_play_test {
namespace {

using scenes::BoardsScene;

/// The game played for weekly points, the week's board opened from the home screen, and the week's
/// end met at the next start on the same data folder.
struct WeeklyBoardPlay : play_test::PlayFixture {
    /// Starts the app at this UTC moment and lets it open whatever it opens with.
    void Boot(engine::DateTime utc) {
        ResetProcess();
        engine::TestHostSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = play_test::AssetsDir();
        settings.startUtc = utc;
        host = std::make_unique<engine::TestHost>(settings);
        localization = std::make_unique<engine::Localization>();
        localization->LoadFolder(play_test::AssetsDir() + "/Localization");
        localization->SetCurrentLanguage("en");
        test_support::LoadGameScene(localization.get());
        ASSERT_TRUE(host->RunUntil([] { return Glyphor::UIController::Exists(); }, 2000)) << "no menus";
        host->RunFor(1.5f);
        if (Game().CurrentActiveLevel) {
            ASSERT_TRUE(host->RunUntil([this] { return !Game().IsLoadingWords(); }, 2000));
        }
        Settle();
    }
    static zentu::PopupManager& Popups() { return *zentu::PopupManager::Instance(); }
    static std::string ScreenId() { return zentu::ScreenManager::Instance()->CurrentScreenId(); }

    /// The row view of the player in the leaderboard popup's list, or null.
    static Glyphor::LeaderboardCellView* MyRow() {
        auto* popup = Popups().GetPopupById(BoardsScene::LeaderboardPopupId);
        auto* list = popup->gameObject()->GetComponentInChildren<Glyphor::LeaderboardScrollerController>();
        if (list == nullptr || !list->myScroller) return nullptr;
        for (engine::ListCellView* view : list->myScroller->ActiveCellViews()) {
            auto* row = dynamic_cast<Glyphor::LeaderboardCellView*>(view);
            if (row != nullptr && row->data && row->data->IsUser) return row;
        }
        return nullptr;
    }
};

TEST_F(WeeklyBoardPlay, PointsOnTheBoardThenTheWeeksRewardOnceAtTheNextStart) {
    const engine::DateTime wednesday = engine::DateTime::FromParts(2026, 3, 4, 10, 0, 0);
    Boot(wednesday);
    ASSERT_TRUE(host->RunUntil(test_support::LevelRunning, 2000));
    Settle();
    for (int i = 0; i < 3; ++i) FinishLevel();
    const int weekly = PlayerProfile::WeeklyScore();
    ASSERT_GT(weekly, 0);
    // Each completion showed the victory board, which noted the place the week's end pays.
    const int shownRank = PlayerProfile::WeeklyGlobalRank_Last();
    EXPECT_EQ(PlayerProfile::WeeklyRank(), shownRank);

    // Home, then the weekly ranks: the player's row holds the player's name and points.
    Tap("GameBackButton");
    Settle(0.6f);
    ASSERT_EQ(ScreenId(), scenes::MenuScene::HomeScreenId);
    Tap("BoardsButton");
    Settle(1.0f);
    ASSERT_TRUE(Popups().IsPopupShowing(BoardsScene::LeaderboardPopupId));
    Glyphor::LeaderboardCellView* me = MyRow();
    ASSERT_NE(me, nullptr) << "the list scrolled to the player's row";
    EXPECT_EQ(me->_scoreText->GetText(), std::to_string(weekly));
    EXPECT_EQ(me->_nameText->GetText(), PlayerProfile::Nickname());
    EXPECT_FALSE(PlayerProfile::Nickname().empty());

    // The info panel: a tap shows it and it hides itself after five seconds; a second tap hides it.
    auto* board = Popups().GetPopupById(BoardsScene::LeaderboardPopupId)
                      ->gameObject()
                      ->GetComponent<Glyphor::LeaderboardPopup>();
    ASSERT_NE(board, nullptr);
    auto infoAlpha = [board] { return board->infoWeeklyCanvasGroup->GetAlpha(); };
    EXPECT_EQ(infoAlpha(), 0.0f);
    Tap("BoardInfoButton");
    EXPECT_EQ(infoAlpha(), 1.0f);
    host->RunFor(4.5f);
    EXPECT_EQ(infoAlpha(), 1.0f);
    host->RunFor(1.0f);
    EXPECT_EQ(infoAlpha(), 0.0f) << "the panel hides itself";
    Tap("BoardInfoButton");
    Tap("BoardInfoButton");
    EXPECT_EQ(infoAlpha(), 0.0f) << "a second tap hides it";
    host->RunFor(6.0f);
    EXPECT_EQ(infoAlpha(), 0.0f);
    // The swap button names the other board and leaves the weekly one in place.
    EXPECT_EQ(board->swapScoresText->GetText(), "GLOBAL");
    Tap("BoardSwapButton");
    Settle(0.3f);
    EXPECT_TRUE(Popups().IsPopupShowing(BoardsScene::LeaderboardPopupId));
    EXPECT_EQ(board->localScoresCanvasGroup->GetAlpha(), 1.0f);
    EXPECT_EQ(board->globalScoresCanvasGroup->GetAlpha(), 0.0f);
    ASSERT_NE(MyRow(), nullptr);
    Tap("CloseButton");
    Settle(0.6f);
    const auto owed = Glyphor::WeeklyBoardRules::WeekRewardFor(shownRank);
    ASSERT_TRUE(owed);
    const int coins = PlayerProfile::Coins();
    const int stars = PlayerProfile::GlobalScore();
    Quit();

    // The next Monday: the week's reward opens a second after the start; closed without a claim
    // (the app quits), it opens again at the next start, and pays once.
    Boot(engine::DateTime::FromParts(2026, 3, 9, 8, 0, 0));
    ASSERT_TRUE(Popups().IsPopupShowing(BoardsScene::WeekRewardsPopupId));
    EXPECT_EQ(PlayerProfile::WeeklyScore(), 0) << "the new week starts from zero";
    Quit();
    Boot(engine::DateTime::FromParts(2026, 3, 9, 8, 30, 0));
    ASSERT_TRUE(Popups().IsPopupShowing(BoardsScene::WeekRewardsPopupId));
    Tap("ClaimButton");
    Settle(2.0f);
    EXPECT_FALSE(Popups().IsPopupShowing(BoardsScene::WeekRewardsPopupId));
    EXPECT_EQ(PlayerProfile::Coins(), coins + owed->coins);
    EXPECT_EQ(PlayerProfile::GlobalScore(), stars + owed->stars);
    Quit();

    Boot(engine::DateTime::FromParts(2026, 3, 9, 9, 0, 0));
    EXPECT_FALSE(Popups().IsPopupShowing(BoardsScene::WeekRewardsPopupId)) << "paid once";
    EXPECT_EQ(PlayerProfile::Coins(), coins + owed->coins);
}

}  // namespace
}  // namespace boards_play_test
