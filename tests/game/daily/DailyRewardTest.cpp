/*
 * Covers the daily ball machine from the tries to the payout: refills, the ad, the badge, the
 * prize lists, the weighted draw and the timeline of a whole draw. The rules that need no scene
 * are static functions and are checked in tables. The rest runs on the scene of
 * MachineTest::Build, where the popup's button takes a try and starts the machine, the machine
 * credits the coins and opens the reward window, and closing that window brings the buttons back.
 * Tries, dates and coins are kept in saved data, so the tests read them through static getters
 * while the scene runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyRewardsTextComponent.h"
#include "game/daily/DailyrewardPopup.h"
#include "game/daily/RewardWindow.h"
#include "game/daily/SlotMachine.h"
#include "game/saves/SaveContainer.h"
#include "tests/game/daily/DailyFixture.h"

namespace {

using Gizmoria::SlotMachine;
using Glyphor::DailyrewardPopup;

class DailyRewardTest : public DailyFixture {
protected:
    static engine::DateTime Now() { return engine::Clock::Now(); }
};

TEST_F(DailyRewardTest, TriesRefillByWholeIntervalsUpToTheMaximumAndKeepWhatAdsGave) {
    struct Case {
        const char* name;
        int tries;         // -1: a fresh install (no tries, no date stored)
        double intervals;  // since the stored date
        bool added;
        int after;
    };
    // An interval is 300 seconds and only whole ones count. 2.9 intervals hold two, which would
    // lift 3 tries to 5, but the maximum cuts that to 4. The cap limits what a refill adds and
    // does not lower a higher count, so 8 stays 8 although the refill is reported as done.
    const Case cases[] = {
        {"fresh install", -1, 0.0, true, 3},
        {"2.9 intervals from 3", 3, 2.9, true, 4},
        {"1.5 intervals from 2, the half lost", 2, 1.5, true, 3},
        {"half an interval", 1, 0.5, false, 1},
        {"ad tries above the maximum stay", 8, 1.0, true, 8},
        {"clock set back", 1, -3.0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys go, because the fresh install case needs neither to be stored and the other
        // cases write their own values.
        PlayerPrefsTovo::DeleteKey(SaveContainer::DailyReward_DailyTries);
        PlayerPrefsTovo::DeleteKey(SaveContainer::DailyReward_LastCaimedDate);
        if (c.tries >= 0) {
            DailyrewardPopup::SetDailyTriesLeft(c.tries);
            // A negative number of intervals puts the stored date in the future, which is how a
            // clock set back looks.
            DailyrewardPopup::SetLastClaimedDate(Now().AddSeconds(-300.0 * c.intervals));
        }
        // Read before the claim, which may move the date.
        const engine::DateTime before = DailyrewardPopup::LastClaimedDate();
        EXPECT_EQ(DailyrewardPopup::ClaimRewardsStatic(), c.added);
        EXPECT_EQ(DailyrewardPopup::DailyTriesLeft(), c.after);
        // A refill moves the date to now and so drops the started interval: after 1.5 intervals
        // the half is gone. When nothing was added the date stays, so half an interval can still
        // grow into a whole one.
        EXPECT_EQ(DailyrewardPopup::LastClaimedDate(), c.added ? Now() : before);
    }
}

TEST_F(DailyRewardTest, TheBadgeShowsTheTriesOrAdAndStaysHiddenWhileTheMachineIsLocked) {
    engine::GameObject* go = Rect("badge");
    auto* badge = go->AddComponent<Glyphor::DailyRewardsTextComponent>();
    badge->_canvasGroup = go->AddComponent<engine::CanvasGroup>();
    badge->_text = Rect("count", go->transform())->AddComponent<engine::Text>();
    // The size for numbers. The "AD" label is expected at half of it, and the cases also show that
    // the full size holds for the count.
    badge->_text->SetFontSize(40.0f);
    struct Case {
        const char* name;
        int words;
        int tries;
        bool adWatchedJustNow;
        float alpha;
        std::string text;
        float fontSize;
    };
    const Case cases[] = {
        {"99 words: still locked", 99, 2, false, 0.0f, "", 40.0f},
        {"the 100th word shows the tries", 100, 2, false, 1.0f, "2", 40.0f},
        {"no try, an ad possible", 100, 0, false, 1.0f, "AD", 20.0f},
        {"no try, no ad yet", 100, 0, true, 0.0f, "AD", 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProfile::SetWordsFound(c.words);
        DailyrewardPopup::SetDailyTriesLeft(c.tries);
        // Starts a new interval, so no refill changes the count while the badge is being watched.
        DailyrewardPopup::SetLastClaimedDate(Now());
        // Zero ticks stands for an ad seen long ago, which leaves the next one free to watch; the
        // current time blocks it.
        PlayerPrefsTovo::SetLong(SaveContainer::DailyReward_LastAdSeen, c.adWatchedJustNow ? Now().ticks : 0);
        host->RunFor(0.6f);
        EXPECT_EQ(badge->_canvasGroup->GetAlpha(), c.alpha);
        // An empty text means that the content is not checked; a locked badge is invisible
        // whatever it holds.
        if (!c.text.empty()) {
            EXPECT_EQ(badge->_text->GetText(), c.text);
        }
        EXPECT_EQ(badge->_text->GetFontSize(), c.fontSize);
    }
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one()) << "the pop-in ends at the normal scale";
}

/// The ads layer as a test drives it.
class FakeAds : public engine::Behaviour, public Glyphor::IDailyRewardedAds {
public:
    bool IsRewardedAvailable() override { return available; }
    // Keeps the callback without calling it, so the test decides when the ad ends and with which
    // result.
    void ShowRewardedAd(std::function<void(bool)> onComplete) override { pending = std::move(onComplete); }
    bool available = true;
    std::function<void(bool)> pending;
};

/// A machine of four prizes over a glass of balls, in a popup with its buttons.
class MachineTest : public DailyFixture {
protected:
    // Builds the popup, its machine and the reward window, then opens the popup. Without ads the
    // popup's pointer stays null, which is a supported setup with its own test.
    void Build(bool withAds) {
        engine::GameObject* canvas = Rect("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = Rect("Popup", canvas->transform());
        // Stays inactive until all references are set, so that the components start on a complete
        // scene.
        root->SetActive(false);
        popup = root->AddComponent<DailyrewardPopup>();
        auto button = [&](const char* name) {
            engine::GameObject* go = Rect(name, root->transform());
            return go->AddComponent<engine::Button>();
        };
        popup->_engageButton = button("Engage");
        popup->_exitButton = button("Exit");
        popup->_rewardedAdButton = button("Ad");
        popup->_fastForwardButton = button("Fast");
        popup->_triesLeftText = Rect("tries", root->transform())->AddComponent<engine::Text>();
        popup->_timeLeftText = Rect("time", root->transform())->AddComponent<engine::Text>();
        popup->_timeLeftAdRewardedText = Rect("adTime", root->transform())->AddComponent<engine::Text>();
        if (withAds) popup->ads = ads = root->AddComponent<FakeAds>();

        engine::GameObject* machineObject = engine::GameObject::Create("Machine", root->transform());
        machine = machineObject->AddComponent<SlotMachine>();
        machine->minShuffleSpeed = 400.0f;
        machine->maxShuffleSpeed = 800.0f;
        machine->coins = spy = machineObject->AddComponent<CoinSpy>();
        engine::GameObject* glass = engine::GameObject::Create("glass", machineObject->transform());
        // Left wall, floor and right wall as one open line, 400 wide and 600 high, with no lid.
        glass->AddComponent<engine::EdgeCollider2D>()->SetPoints({{0, 600}, {0, 0}, {400, 0}, {400, 600}});
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* ball = engine::GameObject::Create("ball", machineObject->transform());
            // Centres run from 40 to 340 in steps of 60. With a radius of 25 the balls start 10
            // apart and clear of both walls, so no overlap pushes them before the shaking begins.
            ball->transform()->SetPosition({40.0f + 60.0f * i, 60.0f, 0.0f});
            ball->AddComponent<engine::Rigidbody2D>();
            ball->AddComponent<engine::CircleCollider2D>()->SetRadius(25.0f);
        }
        // Reward and weight are not set here. The draws below pay 25 for the first prize and 80
        // for the third, so the machine replaces the option's own value of 40 when it starts.
        for (int i = 0; i < 4; ++i) {
            SlotMachine::Option o;
            o.Visuals = engine::GameObject::Create("prize", machineObject->transform())->transform();
            o.RewardText = Rect("amount", o.Visuals.Get())->AddComponent<engine::Text>();
            machine->options.push_back(o);
        }
        machine->startDropPosition =
            engine::GameObject::Create("start", machineObject->transform())->transform();
        machine->endDropPosition = engine::GameObject::Create("end", machineObject->transform())->transform();
        machine->endDropPosition->SetPosition({0.0f, -300.0f, 0.0f});
        engine::GameObject* windowObject = Rect("Window", root->transform());
        window = windowObject->AddComponent<Gizmoria::RewardWindow>();
        window->group = windowObject->AddComponent<engine::CanvasGroup>();
        machine->rewardWindow = window;
        popup->slotMachine = machine;
        root->SetActive(true);
        host->RunFrame();
        popup->Show();
        host->RunFrame();
    }
    // Reads the first ball only, so it needs a machine that has already collected its balls, as
    // after Build.
    float BallGravity() const { return machine->balls.front()->gravityScale(); }
    void Engage() { popup->_engageButton->onClick.Invoke(); }

    DailyrewardPopup* popup = nullptr;
    SlotMachine* machine = nullptr;
    Gizmoria::RewardWindow* window = nullptr;
    CoinSpy* spy = nullptr;
    FakeAds* ads = nullptr;
};

TEST(SlotMachineLists, RemoteListsFillThePrizesAndBadListsKeepTheSceneValues) {
    struct Case {
        const char* list;
        bool weights;
        std::vector<int> expected;
    };
    // The last value of a short list is repeated: "10,20" gives 10, 20, 20, 20. Negative numbers
    // become 0, and text without numbers changes nothing. Weights have one rule more: if all end
    // up as 0, each becomes 100, so "-3" turns into four zeros and then into four times 100.
    const Case cases[] = {
        {"10,20", false, {10, 20, 20, 20}},
        {"", false, {40, 40, 40, 40}},
        {"lots,of", false, {40, 40, 40, 40}},
        {"-5,30", false, {0, 30, 30, 30}},
        {"0,0,0,0", true, {100, 100, 100, 100}},
        {"0,0,1,0", true, {0, 0, 1, 0}},
        {"-1,2", true, {0, 2, 2, 2}},
        {"-3", true, {100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        std::vector<SlotMachine::Option> options(4);
        SlotMachine::ApplyList(options, c.list, c.weights);
        std::vector<int> got;
        // Only the field the list was meant for is read back.
        for (const auto& o : options) got.push_back(c.weights ? o.Weight : o.Reward);
        EXPECT_EQ(got, c.expected) << c.list;
    }
}

TEST(SlotMachineLists, TheWeightedDrawWalksTheRunningSumsAndNeverReturnsNoPrize) {
    struct Case {
        std::vector<int> weights;
        int r;
        int picked;
    };
    // The pick is the first prize whose running sum is greater than r. For four weights of 100 and
    // r = 250 the sums are 100, 200, 300, so index 2. A weight of 0 cannot be reached while
    // another is positive, and -50 counts as 0, or the sums -50 and -40 would never pass 0. With
    // no weight at all the first prize is taken; only an empty list gives -1.
    const Case cases[] = {
        {{100, 100, 100, 100}, 250, 2},
        {{100, 100, 100, 100}, 0, 0},
        {{100, 100, 100, 100}, 399, 3},
        {{0, 0, 1, 0}, 0, 2},
        {{0, 0, 0, 0}, 0, 0},
        {{-50, 10}, 0, 1},
        {{}, 0, -1},
    };
    for (const Case& c : cases) {
        std::vector<SlotMachine::Option> options;
        for (int w : c.weights) options.push_back({40, w, {}, {}});
        EXPECT_EQ(SlotMachine::PickWeighted(options, c.r), c.picked) << c.r;
    }
    // The number of flying coins grows in steps, not with the amount: 25 and 50 share one step, 80
    // and 100 the next.
    for (const auto& [reward, flights] :
         std::vector<std::pair<int, int>>{{25, 4}, {50, 4}, {80, 6}, {100, 6}, {150, 10}})
        EXPECT_EQ(SlotMachine::CoinFlights(reward), flights) << reward;
}

TEST_F(MachineTest, ADrawShakesDrawsDropsPaysAndFliesTheCoinsOnItsTimeline) {
    Build(false);
    const int coinsBefore = PlayerProfile::Coins();
    EXPECT_EQ(DailyrewardPopup::DailyTriesLeft(), 3) << "the first check gives three tries";
    // Only the first integer draw gets this value; once the queue is empty, further draws return
    // their lower bound.
    draws.ints = {250};  // the weighted draw: the third prize, 80 coins with the defaults
    int given = 0;
    machine->RewardGiven.Add(popup, [&given](int32_t r) { given = r; });
    Engage();
    // The try is taken when the draw starts, not when the prize is paid.
    EXPECT_EQ(DailyrewardPopup::DailyTriesLeft(), 2);
    EXPECT_FALSE(popup->_engageButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_exitButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->_fastForwardButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->CanAndroidBackClosePopup());
    EXPECT_EQ(BallGravity(), 0.0f) << "gravity is off while the glass shakes";
    host->RunFor(0.5f);
    EXPECT_GT(machine->balls.front()->velocity().magnitude(), 100.0f);
    Engage();  // busy: the try is kept
    EXPECT_EQ(DailyrewardPopup::DailyTriesLeft(), 2);

    // Five shakes of 0.2 s, then the prize shows and gravity is back.
    host->RunFor(0.55f);
    // 1.05 s have passed, just over the 1.0 s of shaking. The prize is chosen and visible by now,
    // but the coins are still untouched until the drop has ended.
    ASSERT_EQ(machine->LastOptionIndex(), 2);
    EXPECT_TRUE(machine->options[2].Visuals->gameObject()->activeSelf());
    EXPECT_FALSE(machine->options[0].Visuals->gameObject()->activeSelf());
    EXPECT_EQ(BallGravity(), 1.0f);
    EXPECT_EQ(PlayerProfile::Coins(), coinsBefore);

    // The drop takes a second; then the coins are credited and the window shows the prize.
    host->RunFor(1.05f);
    EXPECT_EQ(given, 80);
    EXPECT_EQ(PlayerProfile::Coins(), coinsBefore + 80);
    EXPECT_TRUE(window->IsShowingReward());
    EXPECT_EQ(machine->options[2].RewardText->GetText(), "x80");
    // Credit and flight are separate steps. The spy's AnimateCoins only records the call, so the
    // 80 coins above were credited by the machine itself before anything flew.
    EXPECT_TRUE(spy->flights.empty());
    host->RunFor(1.55f);
    ASSERT_EQ(spy->flights.size(), 1u) << "the coins fly 1.5 s after the payout";
    EXPECT_EQ(spy->flights[0].count, 6);
    // Both ends are coin totals, not amounts: the counter runs from the balance before the prize
    // to the balance after it.
    EXPECT_EQ(spy->flights[0].to, coinsBefore + 80);
    EXPECT_EQ(spy->flights[0].from, coinsBefore);

    window->Hide();
    EXPECT_TRUE(popup->_engageButton->gameObject()->activeSelf()) << "the buttons come back with the window";
    EXPECT_TRUE(popup->CanAndroidBackClosePopup());
    // The draw ends a little after the window closes; then the prize is hidden again and a new
    // draw is possible. The coins have already flown, so closing the window must not send them a
    // second time.
    host->RunFrames(3);
    EXPECT_FALSE(machine->IsDrawing());
    EXPECT_FALSE(machine->options[2].Visuals->gameObject()->activeSelf());
    EXPECT_EQ(spy->flights.size(), 1u);
}

TEST_F(MachineTest, FastForwardAndAnEarlyCloseShortenTheDrawAndTheCoinsFlyOnce) {
    Build(false);
    const int coinsBefore = PlayerProfile::Coins();
    // Zero falls under the first prize, which pays 25.
    draws.ints = {0};
    Engage();
    popup->_fastForwardButton->onClick.Invoke();
    // At normal speed shaking and drop take 1 s each. A tenth of that is 0.2 s, so the payout lies
    // well within this wait.
    host->RunFor(0.4f);  // ten times faster: each shake and the drop take a few frames
    EXPECT_EQ(PlayerProfile::Coins(), coinsBefore + 25);
    ASSERT_TRUE(window->IsShowingReward());
    host->RunFor(0.5f);
    // Fast forward does not shorten the wait before the flight: at a tenth of 1.5 s the coins
    // would have left by now.
    EXPECT_TRUE(spy->flights.empty());
    window->Hide();
    host->RunFrames(2);
    EXPECT_EQ(spy->flights.size(), 1u) << "closing early flies the coins then";
    EXPECT_EQ(spy->flights[0].count, 4);
    // Runs past the 1.5 s at which the flight was due, to show that the early one replaced it.
    host->RunFor(2.0f);
    EXPECT_EQ(spy->flights.size(), 1u);
    EXPECT_FALSE(machine->IsDrawing());
}

TEST_F(MachineTest, AMachineThatCannotDrawKeepsTheTryAndAdsGiveFiveOncePerPeriod) {
    Build(true);
    // Cleared after the popup has opened, so the machine fails at the moment of the draw. The
    // popup must find that out before it takes a try or hides its buttons.
    machine->options.clear();
    Engage();
    EXPECT_EQ(DailyrewardPopup::DailyTriesLeft(), 3);
    EXPECT_TRUE(popup->_engageButton->gameObject()->activeSelf());

    ASSERT_TRUE(DailyrewardPopup::CanWatchRewardedAd()) << "a first use may watch at once";
    host->RunFrame();
    EXPECT_TRUE(popup->_rewardedAdButton->GetInteractable());
    popup->_rewardedAdButton->onClick.Invoke();
    ASSERT_TRUE(ads->pending);
    // Reports the ad as watched to the end: 3 tries plus 5 make 8.
    ads->pending(true);
    EXPECT_EQ(DailyrewardPopup::DailyTriesLeft(), 8);
    host->RunFor(1.0f);
    EXPECT_FALSE(popup->_rewardedAdButton->GetInteractable());
    EXPECT_EQ(popup->_timeLeftAdRewardedText->GetText(), "Main/NextAd") << "no term table: the term itself";
    // The period is six hours, and about one second of it has already run.
    EXPECT_NEAR(DailyrewardPopup::GetTimeForNextAd().TotalSeconds(), 6 * 3600 - 1, 1.0);
    EXPECT_EQ(DailyrewardPopup::DailyTriesLeft(), 8) << "refills never cut tries bought with an ad";

    ads->available = false;
    host->RunFrame();
    // A missing ad takes precedence over the countdown: the waiting period is still running here,
    // yet the text says that there is no ad.
    EXPECT_EQ(popup->_timeLeftAdRewardedText->GetText(), DailyrewardPopup::NoAdText);
    EXPECT_FALSE(popup->_rewardedAdButton->GetInteractable());
}

TEST_F(MachineTest, WithoutAnAdsLayerTheAdButtonStaysDisabled) {
    Build(false);
    host->RunFrame();
    EXPECT_EQ(popup->_timeLeftAdRewardedText->GetText(), DailyrewardPopup::NoAdText);
    EXPECT_FALSE(popup->_rewardedAdButton->GetInteractable());
    // Invoke calls the handler directly, past the disabled state of the button, so the handler
    // itself has to cope with a null ads pointer and leave the tries alone.
    popup->_rewardedAdButton->onClick.Invoke();
    EXPECT_EQ(DailyrewardPopup::DailyTriesLeft(), 3);
}

}  // namespace
