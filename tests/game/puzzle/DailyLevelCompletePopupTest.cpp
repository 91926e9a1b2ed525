/*
 * Opens the daily level's completion popup through a real popup manager and checks its day text,
 * progress bar, coin flight and book movement, and the two ways out of it. The fixture builds the
 * screens and the popup by hand under inactive holders, then shows the game screen so that leaving
 * it can be observed. Coins are recorded as flights, so the tests read what was asked for and need
 * no coin objects. Time moves only when the host runs frames, which separates what opening does at
 * once from what is animated.
 */
#include "game/puzzle/DailyLevelCompletePopup.h"

#include <gtest/gtest.h>

#include <any>

#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/Screen.h"
#include "game/framework/ScreenManager.h"
#include "tests/game/puzzle/RewardPopupKit.h"

namespace {

using Glyphor::LevelCompletePopupDaily;
using zentu::PopupData;

class DailyLevelCompletePopupTest : public reward_test::RewardPopupFixture {
public:
    // The base set-up goes first, since the host and the coin recorder used below come from it.
    void SetUp() override {
        RewardPopupFixture::SetUp();
        engine::GameObject* screenHolder = Rect("Screens");
        // Kept inactive while the screens are made and listed, so the manager wakes with its list
        // complete.
        screenHolder->SetActive(false);
        screens = screenHolder->AddComponent<zentu::ScreenManager>();
        for (const char* id : {"main", "game", "daily"}) {
            auto* screen = Rect(id, screenHolder->transform())->AddComponent<zentu::Screen>();
            screen->id = id;
            screens->screens.push_back(screen);
        }
        screenHolder->SetActive(true);

        engine::GameObject* holder = Rect("Popups");
        holder->SetActive(false);
        popup = Rect("level_complete_daily", holder->transform())->AddComponent<LevelCompletePopupDaily>();
        popup->coins = coins;
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs against
        // missing texts.
        ASSERT_TRUE(localization.LoadFolder(GLYPHOR_SOURCE_DIR "/assets/Localization"));
        localization.SetCurrentLanguage("en");
        popup->localization = &localization;
        popup->categoryProgressSlider = Rect("slider", popup->transform())->AddComponent<engine::Slider>();
        popup->categoryText = Rect("category", popup->transform())->AddComponent<engine::Text>();
        popup->_bookImage = Rect("book", popup->transform())->transform();
        popup->_bookImageOrigin = Rect("origin", popup->transform())->transform();
        popup->_bookImageDestination = Rect("destination", popup->transform())->transform();
        // The book starts at height 0 and its destination is at 300, so the height alone tells
        // whether it has flown.
        popup->_bookImageDestination->SetPosition({0, 300, 0});
        MakeManager({{"level_complete_daily", popup}}, holder);
        manager = zentu::PopupManager::Instance();
        screens->Show("game");
        host->RunFrame();
    }
    void Open(int day, int extraCoins) {
        auto level = Level(1);
        level.levelData->GameLevelNumber = day;
        // The entries are read by position and by exact type, so the ints must be ints. The extra
        // coins come ninth, followed by the balance before and after them: with 30 coins that is
        // 30, 1000, 1030.
        const PopupData in = {level, false, 0, 0, 0, 0, 0, 0, extraCoins, 1000, 1000 + extraCoins, false};
        manager->Show("level_complete_daily", in, [this](bool cancelled, const PopupData&) {
            // Counted and not just flagged, so that a popup closing twice would be noticed.
            ++closes;
            lastCancelled = cancelled;
        });
    }

    engine::Localization localization;
    zentu::ScreenManager* screens = nullptr;
    zentu::PopupManager* manager = nullptr;
    LevelCompletePopupDaily* popup = nullptr;
    int closes = 0;
    bool lastCancelled = false;
};

TEST_F(DailyLevelCompletePopupTest, TheDayRunsOverThirtyAndFliesACoinPerCreditedCoin) {
    PlayerProfile::SetCoins(1030);
    Open(10, 30);
    EXPECT_EQ(popup->categoryText->GetText(), "10 / 30");
    // No frame has run since the call: the text and the bar's starting value are set by opening
    // itself, and the bar moves to its end value afterwards.
    EXPECT_NEAR(popup->categoryProgressSlider->GetValue(), 0.3665f, 1e-4f);
    host->RunFor(3.0f);
    EXPECT_NEAR(popup->categoryProgressSlider->GetValue(), 0.39667f, 1e-4f);
    // One flight request carries all 30 coins, and it starts from the balance before the reward,
    // not from the current 1030.
    ASSERT_EQ(coins->flights.size(), 1u);
    EXPECT_EQ(coins->flights[0].coinCount, 30);
    EXPECT_EQ(coins->flights[0].from, 1000);
    EXPECT_EQ(PlayerProfile::Coins(), 1030);  // nothing credited here
    EXPECT_NEAR(popup->_bookImage->position().y, 300.0f, 1e-3f);
}

TEST_F(DailyLevelCompletePopupTest, ClosingWithinASecondLeavesTheBookWhereItIs) {
    Open(2, 0);
    host->RunFor(0.5f);
    popup->OnPlayNextClicked();
    // Long enough for the book to have arrived if closing had not stopped the pending movement.
    host->RunFor(3.0f);
    EXPECT_NEAR(popup->_bookImage->position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(coins->flights.empty());
}

TEST_F(DailyLevelCompletePopupTest, ContinueLeavesTheBoardForTheDailyScreen) {
    Open(3, 0);
    popup->OnContinueClicked();
    // Continue reports the close as cancelled and switches the screen within the same call; no
    // frame is needed.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(lastCancelled);
    EXPECT_EQ(screens->CurrentScreenId(), "daily");
}

}  // namespace
