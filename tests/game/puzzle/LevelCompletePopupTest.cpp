/*
 * Runs the level-complete popup through a popup manager, from opening to its close callback. Two
 * coin flows are covered. In one the coins are already in the balance and the popup only animates
 * them; in the double flow the popup owes them and must credit them once, however it is closed.
 * The chapter reward of that flow is claimed in a second popup, which keeps the play button locked
 * until then.
 */
#include "game/puzzle/LevelCompletePopup.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/puzzle/ChapterRewardPopup.h"
#include "tests/game/puzzle/RewardPopupKit.h"

namespace {

using Glyphor::LevelCompletePopup;
using Tovo::Firebase_RemoteConfig;
using zentu::PopupData;

struct Closed {
    int calls = 0;
    bool cancelled = false;
    PopupData data;
    // Gives an empty string unless the popup returned exactly one value and that value is a
    // string, so a close without data reads as no action.
    std::string Action() const {
        const auto* s = data.size() == 1 ? std::any_cast<std::string>(&data[0]) : nullptr;
        return s != nullptr ? *s : "";
    }
};

class LevelCompletePopupTest : public reward_test::RewardPopupFixture {
protected:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        engine::GameObject* holder = Rect("Popups");
        // The holder is switched off before the popups are added beneath it, so their fields are
        // wired while they are inactive.
        holder->SetActive(false);
        popup = Rect("level_complete", holder->transform())->AddComponent<LevelCompletePopup>();
        popup->coins = coins;
        auto label = [&](const char* name) {
            return Rect(name, popup->transform())->AddComponent<engine::Text>();
        };
        popup->packNameText = label("pack");
        popup->levelText = label("level");
        popup->categoryText = label("category");
        popup->extraWordsText = label("extra");
        popup->nextLevelButtonText = label("next");
        popup->gamePointsText = label("points");
        popup->gameWeekPointsText = label("week");
        popup->categoryProgressSlider = Rect("slider", popup->transform())->AddComponent<engine::Slider>();
        popup->_playButton = Rect("play", popup->transform())->AddComponent<engine::Button>();
        popup->extraWordsCoinMarker =
            Rect("marker", popup->transform())->GetComponent<engine::RectTransform>();
        popup->categoryCoinPrizeIcon =
            Rect("prize", popup->transform())->GetComponent<engine::RectTransform>();

        reward = Rect("double_rewards", holder->transform())->AddComponent<zentu::Popup>();
        rewardComponent = reward->gameObject()->AddComponent<DoubleRewardsPopup>();
        rewardComponent->popup = reward;
        rewardComponent->coins = coins;
        rewardComponent->rewardedAds = ads;
        rewardComponent->claimButton = Rect("claim", reward->transform())->AddComponent<engine::Button>();
        // The ids must match those used to open the popups: the tests open the first by name, and
        // the second appears during the double flow.
        manager = MakeManager({{"level_complete", popup}, {LevelCompletePopup::DoubleRewardsPopupId, reward}},
                              holder);
        PlayerProfile::SetCoins(1000);
    }

    /// Opens the popup as the completion does, for level n of the ten-level landmark.
    void Open(int n, bool already, int landmarkCoins, int landmarkBefore, int landmarkAfter, int extra,
              int extraBefore, int extraAfter, bool last = false) {
        // The popup reads these values by position, so their order and types must match what it
        // expects. A first completion sends 1 and 18 in the fourth and fifth places, shown as "+1"
        // and "+18"; a replay sends zeros.
        const PopupData in = {
            Level(n),       already,       7,     already ? 0 : 1, already ? 0 : 18, landmarkCoins,
            landmarkBefore, landmarkAfter, extra, extraBefore,     extraAfter,       last};
        manager->Show("level_complete", in, [this](bool cancelled, const PopupData& data) {
            // Calls are counted so that a close reported twice is noticed.
            ++closed.calls;
            closed.cancelled = cancelled;
            closed.data = data;
        });
    }

public:
    std::string TextOf(const engine::Ref<engine::Text>& t) const { return t->GetText(); }
    bool Shown(const engine::Component* c) const { return c->gameObject()->activeSelf(); }

    // The table of close actions reaches these through a LevelCompletePopupTest reference. A test
    // class derived from it could not do that with protected members, so they are public.
    LevelCompletePopup* popup = nullptr;
    zentu::Popup* reward = nullptr;
    DoubleRewardsPopup* rewardComponent = nullptr;
    zentu::PopupManager* manager = nullptr;
    Closed closed;
};

TEST_F(LevelCompletePopupTest, AFirstCompletionShowsTheLevelAndAnimatesTheCoinsTheGameCredited) {
    // The completion already credited the 20 extra-word coins: 980 -> 1000.
    Open(3, false, 0, 0, 0, 20, 980, 1000);
    EXPECT_EQ(TextOf(popup->packNameText), "Main/Chapter 2");
    EXPECT_EQ(TextOf(popup->gamePointsText), "+1");
    EXPECT_EQ(TextOf(popup->gameWeekPointsText), "+18");
    EXPECT_EQ(TextOf(popup->nextLevelButtonText), "Main/LevelX");
    EXPECT_EQ(TextOf(popup->categoryText), "Main/Group 4 - 3 / 10");
    EXPECT_TRUE(Shown(popup->extraWordsText.Get()));
    // Both slider values fit 0.095 + 0.905 × share done: 2 of 10 levels gives 0.276 at the start,
    // and 3 of 10 gives 0.3665 after the animation.
    EXPECT_NEAR(popup->categoryProgressSlider->GetValue(), 0.276f, 1e-4f);
    EXPECT_TRUE(popup->_playButton->GetInteractable());

    host->RunFor(3.0f);
    EXPECT_FALSE(popup->IsAnimating());
    EXPECT_NEAR(popup->categoryProgressSlider->GetValue(), 0.3665f, 1e-4f);
    ASSERT_EQ(coins->flights.size(), 1u);
    EXPECT_EQ(coins->flights[0].from, 980);
    EXPECT_EQ(coins->flights[0].to, 1000);
    // Extra words are worth 10 coins each, so 20 coins fly as two.
    EXPECT_EQ(coins->flights[0].coinCount, 2);
    // The flight is for show only. Crediting it would take the balance to 1020 instead of leaving
    // it at 1000.
    EXPECT_FALSE(coins->flights[0].credited);
    EXPECT_FALSE(Shown(popup->extraWordsCoinMarker.Get()));

    popup->OnPlayNextClicked();
    EXPECT_EQ(closed.calls, 1);
    EXPECT_FALSE(closed.cancelled);
    EXPECT_EQ(closed.Action(), "play_next");
    EXPECT_EQ(PlayerProfile::Coins(), 1000);
    EXPECT_EQ(coins->shown, 1000);
}

TEST_F(LevelCompletePopupTest, AReplayShowsNoProgressAndTheLastLevelLeadsHome) {
    Open(3, true, 0, 0, 0, 0, 0, 0, true);
    EXPECT_EQ(TextOf(popup->gamePointsText), "+0");
    EXPECT_EQ(TextOf(popup->nextLevelButtonText), "Main/Home");
    EXPECT_FALSE(Shown(popup->categoryProgressSlider.Get()));
    EXPECT_FALSE(Shown(popup->categoryText.Get()));
    EXPECT_FALSE(popup->IsAnimating());
    EXPECT_TRUE(popup->_playButton->GetInteractable());
    host->RunFor(3.0f);
    // A replay that earned nothing must start no coin flight even after the time an animation
    // would need.
    EXPECT_TRUE(coins->flights.empty());
}

TEST_F(LevelCompletePopupTest, ClosingEarlyInTheDoubleFlowStillCreditsWhatThePopupOwed) {
    struct Case {
        const char* how;
        std::function<void(LevelCompletePopupTest&)> close;
        bool cancelled;
        const char* action;
    };
    // The outcomes differ in two ways: both back routes count as cancelled, but only the back
    // button names an action. Closing all popups gives neither a cancel nor an action.
    const Case cases[] = {
        {"play", [](LevelCompletePopupTest& t) { t.popup->OnPlayNextClicked(); }, false, "play_next"},
        // Back leaves the finished board as a cancelled close does, and says so.
        {"back", [](LevelCompletePopupTest& t) { t.popup->OnBackClicked(); }, true, "back"},
        {"back key", [](LevelCompletePopupTest& t) { t.popup->Hide(true); }, true, ""},
        {"close all", [](LevelCompletePopupTest& t) { t.manager->CloseAllPopups(); }, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Firebase_RemoteConfig::REWARD_FLOW_DOUBLE = true;
        // Every case ends at 1090 coins, so the balance and the recorded close are reset before
        // the next one.
        PlayerProfile::SetCoins(1000);
        closed = {};
        // Before and after amounts are equal because nothing has been credited yet. Level 10 ends
        // the landmark, so a chapter reward is due as well.
        Open(10, false, 100, 1000, 1000, 40, 1000, 1000);
        EXPECT_FALSE(popup->_playButton->GetInteractable());
        // A single frame leaves the animation unfinished, so closing now has to settle both
        // amounts itself: 1000 + 40 + 50 = 1090.
        host->RunFrame();
        c.close(*this);
        EXPECT_EQ(closed.calls, 1);
        EXPECT_EQ(closed.cancelled, c.cancelled);
        EXPECT_EQ(closed.Action(), c.action);
        // 40 extra-word coins and the plain chapter reward of 50.
        EXPECT_EQ(PlayerProfile::Coins(), 1090);
        // Runs on past the time the animation would have taken, to show that no leftover step
        // credits again or opens the reward popup.
        host->RunFor(4.0f);
        EXPECT_EQ(PlayerProfile::Coins(), 1090);
        EXPECT_FALSE(reward->IsShowing());
    }
}

TEST_F(LevelCompletePopupTest, TheDoubleFlowCreditsExtraWordsThenWaitsForTheChapterReward) {
    Firebase_RemoteConfig::REWARD_FLOW_DOUBLE = true;
    Open(10, false, 100, 1000, 1000, 80, 1000, 1000);
    host->RunFor(3.0f);
    ASSERT_EQ(coins->flights.size(), 1u);
    // Here the flight itself adds the coins, 1000 + 80 = 1080, before the reward popup opens.
    EXPECT_TRUE(coins->flights[0].credited);
    EXPECT_EQ(coins->flights[0].amount, 80);
    EXPECT_EQ(coins->flights[0].coinCount, 5);  // eight words, at most five coins fly
    EXPECT_EQ(PlayerProfile::Coins(), 1080);
    EXPECT_TRUE(reward->IsShowing());
    EXPECT_FALSE(popup->_playButton->GetInteractable());

    rewardComponent->OnClaimClicked();
    // The claim adds the plain 50 to 1080 and unlocks the play button.
    EXPECT_EQ(PlayerProfile::Coins(), 1130);
    EXPECT_TRUE(popup->_playButton->GetInteractable());
    popup->OnPlayNextClicked();
    EXPECT_EQ(closed.Action(), "play_next");
    // Everything owed was already paid, so closing must add nothing more.
    EXPECT_EQ(PlayerProfile::Coins(), 1130);
}

TEST_F(LevelCompletePopupTest, FewExtraWordsFlyOneCoinEach) {
    Firebase_RemoteConfig::REWARD_FLOW_DOUBLE = true;
    Open(4, false, 0, 0, 0, 40, 1000, 1000);
    // Level 4 does not end the landmark, so there is no chapter reward to wait for and play is
    // open from the start.
    EXPECT_TRUE(popup->_playButton->GetInteractable());
    host->RunFor(3.0f);
    ASSERT_EQ(coins->flights.size(), 1u);
    // 40 coins are four words, below the limit of five, so each word gets its own coin.
    EXPECT_EQ(coins->flights[0].coinCount, 4);
    EXPECT_EQ(PlayerProfile::Coins(), 1040);
    EXPECT_FALSE(reward->IsShowing());
}

}  // namespace
