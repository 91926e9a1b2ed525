/*
 * Builds the daily puzzle screen in code on a test host and plays it from claim to coin flip. The
 * tests set calendar days through the manager, press buttons or call the screen, let host time
 * pass, then read which buttons show, what the coin spy recorded and what was saved. The queued
 * draws decide a flip, and the preferences carry the calendar and first-flip flag into the next
 * build. The manager, screen and spy pointers are null until Build has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyPuzzleGridElement.h"
#include "game/daily/DailyrewardPopup.h"
#include "game/daily/Screen_DailyPuzzle.h"
#include "game/saves/SaveContainer.h"
#include "tests/game/daily/DailyFixture.h"

namespace {

using Glyphor::DailyPuzzleDays;
using Glyphor::Screen_DailyPuzzle;

// Reports an ad as ready and stores the callback instead of running it, so asking for an ad gives
// the screen no result by itself.
class FlipAds : public engine::Behaviour, public Glyphor::IDailyRewardedAds {
public:
    bool IsRewardedAvailable() override { return true; }
    void ShowRewardedAd(std::function<void(bool)> done) override { pending = std::move(done); }
    std::function<void(bool)> pending;
};

class ScreenDailyPuzzleTest : public DailyFixture {
protected:
    // The root stays inactive until the references are assigned, so the screen does not become
    // active half wired. Without withAds the screen's ads reference is left unset.
    void Build(bool withAds = false) {
        manager = MakeManager();
        engine::GameObject* canvas = Rect("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = Rect("daily", canvas->transform());
        root->SetActive(false);
        screen = root->AddComponent<Screen_DailyPuzzle>();
        screen->id = "daily";
        screen->canvas_parent = Rect("tiles", root->transform())->transform();
        screen->gridElementTemplate = {"tile", [](engine::GameObject& go) {
                                           go.AddComponent<engine::RectTransform>();
                                           go.AddComponent<Glyphor::DailyPuzzleGridElement>();
                                       }};
        auto button = [&](const char* name) {
            return Rect(name, root->transform())->AddComponent<engine::Button>();
        };
        auto label = [&](const char* name) {
            return Rect(name, root->transform())->AddComponent<engine::Text>();
        };
        screen->playButton = button("play");
        screen->claimButton = button("claim");
        screen->coinFlipButton = button("flip");
        screen->coinAdButton = button("ad");
        screen->coinContinueButton = button("continue");
        screen->coinHeaderText = label("header");
        screen->coinBodyText = label("body");
        screen->coinFlipInfoText = label("info");
        screen->timerContainer = Rect("timer", root->transform());
        screen->coins = spy = root->AddComponent<CoinSpy>();
        if (withAds) screen->ads = ads = root->AddComponent<FlipAds>();
        root->SetActive(true);
        host->RunFrame();
        screen->Show(false, true);
        host->RunFrames(2);
    }
    /// Every day done and claimed except the last, which waits for its big reward.
    void FinishMonth() {
        // Index 28 gets CollectedReward true and index 29 gets false. The flags are written
        // straight to the days, so no coins are paid here.
        for (int d = 0; d < 30; ++d) {
            auto* day = manager->GetLevelByIndex(d);
            day->Completed = true;
            day->CollectedReward = d < 29;
        }
    }
    bool Shown(const engine::Ref<engine::Button>& b) const { return b->gameObject()->activeSelf(); }
    int Reward(int day) { return manager->GetLevelByIndex(day)->Reward; }

    Glyphor::DailyPuzzleManager* manager = nullptr;
    Screen_DailyPuzzle* screen = nullptr;
    CoinSpy* spy = nullptr;
    FlipAds* ads = nullptr;
};

TEST_F(ScreenDailyPuzzleTest, EachRewardKindPaysItsCoinsAndTheScreenShowsOneAction) {
    Build();
    ASSERT_EQ(screen->_gridElements.size(), 30u);
    EXPECT_TRUE(Shown(screen->playButton));
    EXPECT_FALSE(Shown(screen->claimButton));
    struct Case {
        int reward, coins, sprites;
    };
    const Case cases[] = {{1, 25, 5}, {2, 100, 10}, {3, 500, 25}};
    for (const Case& c : cases) {
        // MaxLevel serves as the index of the day now open; overwriting its reward makes the
        // payout independent of the calendar's own value.
        auto* day = manager->GetLevelByIndex(manager->MaxLevel());
        day->Reward = c.reward;
        CompleteDailyLevel();
        screen->UpdateUI();
        EXPECT_TRUE(Shown(screen->claimButton));
        const int before = PlayerProfile::Coins();
        screen->claimButton->onClick.Invoke();
        ASSERT_FALSE(spy->awards.empty());
        EXPECT_EQ(spy->awards.back(), std::make_pair(c.coins, c.sprites)) << c.reward;
        EXPECT_EQ(PlayerProfile::Coins(), before + c.coins);
        EXPECT_TRUE(day->CollectedReward);
        host->RunFor(1.1f);
        EXPECT_FALSE(Shown(screen->playButton)) << "today is done: the countdown shows";
        EXPECT_TRUE(screen->timerContainer->activeSelf());
        // Moves the day argument to 4, 5 and 6 in turn, so the next pass has a fresh day to
        // complete.
        SetNow(2026, 3, 3 + c.reward, 12, 0);
    }
    // Nothing to claim: nothing is paid.
    const std::size_t awards = spy->awards.size();
    // Three awards are already recorded, so the count is compared instead of expecting an empty
    // list.
    screen->ClaimReward();
    EXPECT_EQ(spy->awards.size(), awards);
}

TEST_F(ScreenDailyPuzzleTest, TheFlipWinsOnTheFirstTimeOnHalfTheDrawsAndMoreOftenAfterAnAd) {
    struct Case {
        const char* name;
        bool firstFlip;
        bool fromAd;
        std::vector<int> ints;
        bool heads;
    };
    // Draws are taken in order. After an ad, 31 forces heads and the losing 99 behind it has no
    // effect, while 30 falls through to 99, which is not below 50 and loses. The first flip gets
    // 99 to show that its win does not come from the draw.
    const Case cases[] = {
        {"the first flip of an install always wins", true, false, {99}, true},
        {"a draw below 50 wins", false, false, {49}, true},
        {"a draw of 50 loses", false, false, {50}, false},
        {"after an ad a draw above 30 forces heads", false, true, {31, 99}, true},
        {"after an ad a draw of 30 leaves it to the coin", false, true, {30, 99}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the calendar saved by the previous pass, so the new manager does not start from
        // it.
        PlayerPrefsTovo::DeleteKey(SaveContainer::DailyPuzzle_ChalengeJSON);
        PlayerPrefsTovo::SetBool(SaveContainer::DailyPuzzle_IsFirstFlip, c.firstFlip);
        Build(true);
        FinishMonth();
        screen->ClaimReward();
        EXPECT_EQ(spy->awards.back(), std::make_pair(500, 25));
        host->RunFor(2.6f);
        ASSERT_TRUE(Shown(screen->coinFlipButton));
        // Queued right before the flip so that nothing earlier in the pass can use them up.
        draws.ints.assign(c.ints.begin(), c.ints.end());
        if (c.fromAd) {
            screen->OnAdCompleted(true);
        } else {
            screen->coinFlipButton->onClick.Invoke();
        }
        // The new calendar is kept at once, before the result shows.
        const auto stored = DailyPuzzleDays::FromJson(
            PlayerPrefsTovo::GetString(SaveContainer::DailyPuzzle_ChalengeJSON, ""));
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->dailyPuzzleDays, manager->DailyPuzzleDaysList()->dailyPuzzleDays);
        // Index 27 is the 28th day. The check works both ways: heads must put reward 3 there,
        // tails must not.
        EXPECT_EQ(Reward(27) == 3, c.heads) << "heads starts a bonus calendar";
        EXPECT_EQ(manager->MaxLevel(), 0);
        // The fallback is true, so a missing key fails here just like a flag left set.
        EXPECT_FALSE(PlayerPrefsTovo::GetBool(SaveContainer::DailyPuzzle_IsFirstFlip, true));
        host->RunFor(1.6f);
        EXPECT_TRUE(Shown(screen->coinContinueButton));
        // True for one row alone, the draw of 50: the draw of 30 also loses, but it came after an
        // ad.
        EXPECT_EQ(Shown(screen->coinAdButton), !c.heads && !c.fromAd) << "one more flip, once, after a loss";
        screen->coinContinueButton->onClick.Invoke();
        EXPECT_TRUE(Shown(screen->playButton));
        // The screen's parent is the canvas, so this removes the whole UI before the next pass
        // builds its own.
        engine::Destroy(screen->transform()->parent()->gameObject());
        engine::Destroy(manager->gameObject());
        host->RunFrame();
    }
}

TEST_F(ScreenDailyPuzzleTest, ALostFlipWithoutAnAdsLayerOffersNoAd) {
    // A first flip would win whatever the draw, and this test needs the 80 to lose.
    PlayerPrefsTovo::SetBool(SaveContainer::DailyPuzzle_IsFirstFlip, false);
    Build(false);
    FinishMonth();
    screen->ClaimReward();
    host->RunFor(2.6f);
    draws.ints = {80};
    screen->FlipCoin();
    host->RunFor(1.6f);
    EXPECT_TRUE(Shown(screen->coinAdButton));
    EXPECT_FALSE(screen->coinAdButton->GetInteractable());
    EXPECT_EQ(screen->coinFlipInfoText->GetText(), Glyphor::DailyrewardPopup::NoAdText);
    // Raises the event directly although the button is not interactable, so the handler itself
    // must leave the calendar alone.
    screen->coinAdButton->onClick.Invoke();
    EXPECT_NE(Reward(27), 3) << "the tails calendar stays";
}

}  // namespace
