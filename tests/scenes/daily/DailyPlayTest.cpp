/*
 * Plays the daily calendar and the ball machine as a player would, by tapping named buttons and
 * tracing words in the running game. The fixture's helpers each carry one move between screens and
 * wait, within a frame limit, for the target screen, so they must be called from the screen they
 * start on: OpenDaily from home, PlayToday and NextDay from the calendar. Days pass by moving the
 * engine clock, and the entry thresholds come from a remote-settings file written by the test. One
 * long test follows a single save from the locked entry to a paid prize.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/daily/DailyPuzzleManager.h"
#include "game/daily/DailyrewardPopup.h"
#include "game/daily/RewardWindow.h"
#include "game/daily/Screen_DailyPuzzle.h"
#include "game/daily/SlotMachine.h"
#include "game/framework/ScreenManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/ServiceKits.h"
#include "kits/RemoteConfig.h"
#include "scenes/daily/DailyScene.h"
#include "scenes/menus/MenuScene.h"
#include "tests/scenes/play/PlayKit.h"

namespace play_test {
namespace {

using Glyphor::DailyPuzzleManager;

struct DailyPlay : PlayFixture {
    // ServiceKits keeps a plain pointer to the object `remote` owns. Members of this class are
    // destroyed before the base class destructor runs, so the game has to be ended here, ahead of
    // the reset.
    ~DailyPlay() override {
        Quit();  // the links to the kit end with the run's context
        remote.reset();
    }

    /// The remote-settings stand-in serves these values; the game fetches them as at start-up.
    void FetchRemote(const std::string& serverJson) {
        const auto cloud = dataDir / "cloud";
        std::filesystem::create_directories(cloud);
        auto options = kits::RemoteConfigOptions::ForFolders(dataDir, cloud);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the kit is created on it.
        std::ofstream(options.serverFile) << serverJson;
        remote = std::make_unique<kits::RemoteConfig>(options);
        Tovo::ServiceKits::Current().remoteConfig = remote.get();
        Tovo::Firebase_RemoteConfig::Init();
        // A failed ASSERT returns from this helper only and the calling test goes on, which is why
        // the test checks a fetched value itself.
        ASSERT_TRUE(host->RunUntil([] { return Tovo::Firebase_RemoteConfig::PropertiesRefreshed; }));
    }

    // False as well while no screen manager exists, so it can be polled at any time.
    static bool Showing(const char* screenId) {
        zentu::ScreenManager* screens = zentu::ScreenManager::Instance();
        return screens != nullptr && screens->CurrentScreenId() == screenId;
    }
    // An object that is not found counts as inactive, just like one hidden by a parent. A renamed
    // object therefore fails the positive checks but passes the negative ones.
    static bool Active(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go != nullptr && go->activeInHierarchy();
    }
    DailyPuzzleManager& Daily() { return *DailyPuzzleManager::Instance(); }

    void GoHome() {
        Tap("GameBackButton");
        ASSERT_TRUE(host->RunUntil([] { return Showing(scenes::MenuScene::HomeScreenId); }, 300));
        Settle(0.5f);
    }
    /// From the home screen into the calendar, as a player taps.
    void OpenDaily() {
        Tap("DailyButton");
        ASSERT_TRUE(host->RunUntil([] { return Showing(scenes::DailyScene::ScreenId); }, 300));
        Settle(1.0f);
    }
    /// Plays today's level by tracing its words, then continues from its popup to the calendar.
    void PlayToday() {
        ASSERT_TRUE(Active("DailyPlayButton"));
        // MaxLevel counts the finished days, so it is also the zero-based index of today's. It has
        // to be read before playing, because finishing the day raises it.
        const int day = Daily().MaxLevel();
        Tap("DailyPlayButton");
        ASSERT_TRUE(host->RunUntil(
            [] {
                // A running level alone could still be one of the main game, so the game type is
                // checked with it.
                return Glyphor::GameplayEventStream::GAMETYPE == Glyphor::GameTypes::DailyChallenge &&
                       test_support::LevelRunning();
            },
            600));
        Settle();
        EXPECT_EQ(LevelNumber(), day + 1);
        // The words are copied first, so the loop does not walk through level data that the game
        // may change while they are traced.
        std::vector<std::string> words;
        for (const auto& w : Level().levelData->Words()) words.push_back(w.Word);
        for (const std::string& w : words) {
            Trace(w);
            Settle(0.3f);
        }
        ASSERT_TRUE(host->RunUntil(
            [] {
                return zentu::PopupManager::Instance()->IsPopupShowing(
                    scenes::MenuScene::DailyCompletePopupId);
            },
            600))
            << "no daily level-complete popup";
        EXPECT_TRUE(Daily().GetLevelByIndex(day)->Completed);
        // Finishing today's level closes the calendar until the date changes, so a second
        // PlayToday needs a NextDay before it.
        EXPECT_FALSE(Daily().CanPlayLevel());
        Settle(3.0f);
        Tap("DailyContinueButton");
        ASSERT_TRUE(host->RunUntil([] { return Showing(scenes::DailyScene::ScreenId); }, 300));
        Settle(1.0f);
    }
    /// The next local day: back home and into the calendar again.
    void NextDay() {
        // The clock moves while the calendar is still open, and going home and back in makes the
        // calendar open on the new date.
        engine::Clock::Advance(engine::TimeSpan::FromDays(1));
        Tap("DailyBackButton");
        ASSERT_TRUE(host->RunUntil([] { return Showing(scenes::MenuScene::HomeScreenId); }, 300));
        Settle(0.5f);
        OpenDaily();
    }

    std::unique_ptr<kits::RemoteConfig> remote;
};

TEST_F(DailyPlay, FromHomeThroughTheCalendarDayByDayToAClaimThenTheBallMachinePays) {
    Launch();
    // The daily entry opens after two finished levels here, which keeps the way to it short and
    // lets one level show the locked state.
    FetchRemote(R"({"DailyChallenge_Show_Level": 2, "RewardMachine_Show_Words": 4})");
    ASSERT_EQ(Tovo::Firebase_RemoteConfig::DailyChallenge_Show_Level, 2);
    FinishLevel();
    GoHome();
    ASSERT_TRUE(Active("DailyLock")) << "one level short of the remote threshold";
    const std::string count = engine::GameObject::Find("DailyLock")
                                  ->transform()
                                  ->Find("count")
                                  ->gameObject()
                                  ->GetComponent<engine::Text>()
                                  ->GetText();
    // The lock shows what is left: threshold 2 minus 1 finished level. The word stays in the
    // plural for one.
    EXPECT_EQ(count, "1 LEVELS");
    Tap("DailyButton");
    Settle(0.5f);
    EXPECT_TRUE(Showing(scenes::MenuScene::HomeScreenId)) << "a locked entry leads nowhere";
    Tap("PlayButton");
    ASSERT_TRUE(host->RunUntil([] { return Showing(scenes::MainScene::GameScreenId); }, 300));
    Settle();
    FinishLevel();
    GoHome();
    EXPECT_FALSE(Active("DailyLock")) << "two levels done: the daily entry is open";
    EXPECT_FALSE(Active("MachineLock"));
    zentu::PopupManager* popups = zentu::PopupManager::Instance();
    ASSERT_TRUE(host->RunUntil([popups] { return popups->IsPopupShowing(scenes::DailyScene::InfoPopupId); }, 60))
        << "the first time the entry is open, the introduction shows";
    // The stored flag is what keeps the introduction from showing again, both on entering the
    // calendar below and on the way home later.
    EXPECT_TRUE(PlayerPrefsTovo::GetBool(SaveContainer::DailyPuzzle_ShowDailyInfo, false));
    Settle(0.5f);
    Tap("DailyInfoOkButton");
    Settle(0.5f);
    EXPECT_FALSE(popups->IsPopupShowing(scenes::DailyScene::InfoPopupId));
    OpenDaily();
    EXPECT_FALSE(popups->IsPopupShowing(scenes::DailyScene::InfoPopupId)) << "once only";
    auto* screen = engine::FindObjectOfType<Glyphor::Screen_DailyPuzzle>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_gridElements.size(), 30u);

    // A day at a time until a completed day carries a reward; each next day waits for midnight.
    for (int guard = 0; guard < 8 && Daily().GetRewardIndexToCollect() < 0; ++guard) {
        // The first pass plays the day the calendar opened on, and later passes move the clock
        // first. A negative index means there is nothing to claim, and the limit of 8 passes ends
        // the loop if no reward ever turns up.
        if (guard > 0) NextDay();
        PlayToday();
        if (Daily().GetRewardIndexToCollect() >= 0) break;
        EXPECT_FALSE(Active("DailyPlayButton")) << "tomorrow's day is locked";
        EXPECT_TRUE(Active("DailyTimer"));
    }
    const int rewardDay = Daily().GetRewardIndexToCollect();
    // The index is zero-based, so day 5 is index 4. A loop that ended without a reward leaves a
    // negative index and stops the test here too.
    ASSERT_GE(rewardDay, 4) << "the first small reward lies on day 5 to 7";
    ASSERT_TRUE(Active("DailyClaimButton"));
    // Read after the days are played, so the difference of 25 comes from the claim alone.
    const int coins = PlayerProfile::Coins();
    Tap("DailyClaimButton");
    EXPECT_EQ(PlayerProfile::Coins(), coins + 25);
    EXPECT_TRUE(Daily().GetLevelByIndex(rewardDay)->CollectedReward);
    Settle(1.5f);
    EXPECT_FALSE(Active("DailyClaimButton"));
    EXPECT_FALSE(Active("DailyPlayButton")) << "the next day is locked until midnight";
    EXPECT_TRUE(Active("DailyTimer"));
    // With the reward on index 4, days 0 to 4 are done and the next one is 5. Claiming does not
    // move the calendar forward.
    EXPECT_EQ(Daily().MaxLevel(), rewardDay + 1);

    NextDay();
    PlayToday();
    EXPECT_TRUE(Daily().GetLevelByIndex(rewardDay + 1)->Completed);
    // One more day is done: for a reward on index 4 that is index 5, which makes 6 completed days.
    EXPECT_EQ(DailyPuzzleManager::completedDaysTotal(), rewardDay + 2);
    // A language change after the day is done starts neither that day again nor the next one.
    const Glyphor::LevelData* finished = Level().levelData;
    Daily().LocalizationChanged();
    host->RunFrames(5);
    // The pointers are compared, not the contents: a level started by the language change would
    // put other level data in place.
    EXPECT_EQ(Level().levelData, finished);

    // The ball machine: a try, the draw, the prize's coins.
    Tap("DailyBackButton");
    ASSERT_TRUE(host->RunUntil([] { return Showing(scenes::MenuScene::HomeScreenId); }, 300));
    Settle(0.5f);
    EXPECT_FALSE(popups->IsPopupShowing(scenes::DailyScene::InfoPopupId)) << "not again on the way home";
    Tap("MachineButton");
    ASSERT_TRUE(host->RunUntil(
        [] { return zentu::PopupManager::Instance()->IsPopupShowing(scenes::DailyScene::RewardPopupId); },
        300));
    Settle(1.0f);
    const int tries = Glyphor::DailyrewardPopup::DailyTriesLeft();
    ASSERT_GT(tries, 0);
    auto* machine = engine::FindObjectOfType<Gizmoria::SlotMachine>();
    const int before = PlayerProfile::Coins();
    Tap("EngageButton");
    EXPECT_EQ(Glyphor::DailyrewardPopup::DailyTriesLeft(), tries - 1);
    EXPECT_TRUE(machine->IsDrawing());
    ASSERT_TRUE(host->RunUntil([machine] { return machine->rewardWindow->IsShowingReward(); }, 600));
    // The draw picks the prize, so the expected amount is looked up from the option the machine
    // landed on.
    const int prize = machine->options[static_cast<std::size_t>(machine->LastOptionIndex())].Reward;
    // The coins are already paid when the reward window shows. The last check repeats the sum
    // after closing, so closing must not pay a second time.
    EXPECT_EQ(PlayerProfile::Coins(), before + prize);
    Settle(2.0f);
    Tap("RewardCloseButton");
    ASSERT_TRUE(host->RunUntil([machine] { return !machine->IsDrawing(); }, 300));
    EXPECT_TRUE(Active("EngageButton")) << "the machine is ready for the next try";
    EXPECT_EQ(PlayerProfile::Coins(), before + prize);
}

}  // namespace
}  // namespace play_test
