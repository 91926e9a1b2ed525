/*
 * Drives a rewarded-ad button from click to payout, with the test itself giving the ad's answer. A
 * click raises the request count, ads->Answer then decides the payment, and claiming in the popup
 * starts the coin flight. Frames are stepped by hand through host, so checks can look at the state
 * between these steps.
 */
#include "game/ads/RewardAdButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdGrantedPopup.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "tests/game/puzzle/RewardPopupKit.h"

namespace {

using Glyphor::RewardAdButton;
using Glyphor::RewardAdGrantedPopup;
using Tovo::Firebase_RemoteConfig;

class RewardAdButtonTest : public reward_test::RewardPopupFixture {
public:
    // The popup gets its fields under an inactive holder before MakeManager takes it, and the
    // button is wired before the first frame runs. The balance is set last, so that frame cannot
    // disturb the starting 120.
    void SetUp() override {
        RewardPopupFixture::SetUp();
        Firebase_RemoteConfig::Reset();
        engine::GameObject* holder = Rect("Popups");
        holder->SetActive(false);
        popup = Rect(RewardAdGrantedPopup::Id, holder->transform())->AddComponent<RewardAdGrantedPopup>();
        popup->coins = coins;
        popup->coinsRewardedText = Rect("amount", popup->transform())->AddComponent<engine::Text>();
        popup->coinMarker = Rect("marker", popup->transform())->GetComponent<engine::RectTransform>();
        manager = MakeManager({{RewardAdGrantedPopup::Id, popup}}, holder);
        engine::GameObject* go = Rect("coins_button");
        button = go->AddComponent<engine::Button>();
        reward = go->AddComponent<RewardAdButton>();
        reward->ads = ads;
        reward->_coinsText = Rect("label", go->transform())->AddComponent<engine::Text>();
        host->RunFrame();
        PlayerProfile::SetCoins(120);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : Tovo::AnalyticsController::PendingEvents()) names.push_back(e.EventAction);
        return names;
    }

    RewardAdGrantedPopup* popup = nullptr;
    zentu::PopupManager* manager = nullptr;
    engine::Button* button = nullptr;
    RewardAdButton* reward = nullptr;
};

TEST_F(RewardAdButtonTest, TheAdsAnswerDecidesWhatIsPaid) {
    struct Case {
        const char* name;
        bool useHint;
        int amount;
        bool granted;
        int coinsAfter;
        bool popupOpen;
        std::vector<std::string> events;
    };
    // Coins are paid when the ad is granted, the amount is above zero and useHint is off: 120 + 50
    // = 170. The hint and non-positive rows log a start with neither COMPLETED nor FAILED; FAILED
    // belongs to an ad that was not granted.
    const std::vector<Case> cases = {
        {"coins", false, 50, true, 170, true, {"REWARDED_COINS_START", "REWARDED_COINS_COMPLETED"}},
        {"hint", true, 50, true, 120, false, {"REWARDED_COINS_START"}},
        {"zero amount", false, 0, true, 120, false, {"REWARDED_COINS_START"}},
        {"negative amount", false, -5, true, 120, false, {"REWARDED_COINS_START"}},
        {"not granted", false, 50, false, 120, false, {"REWARDED_COINS_START", "REWARDED_COINS_FAILED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tovo::AnalyticsController::Reset();
        PlayerProfile::SetCoins(120);
        Firebase_RemoteConfig::CoinsAdAmount = c.amount;
        reward->useHint = c.useHint;
        // The counter runs on across the cases, so the check is for one more than before.
        const int requestsBefore = ads->requests;
        button->onClick.Invoke();
        EXPECT_EQ(ads->requests, requestsBefore + 1);
        EXPECT_EQ(PlayerProfile::Coins(), 120) << "nothing is paid before the ad answers";
        ads->Answer(c.granted);
        host->RunFrame();
        EXPECT_EQ(PlayerProfile::Coins(), c.coinsAfter);
        EXPECT_EQ(manager->IsPopupShowing(RewardAdGrantedPopup::Id), c.popupOpen);
        EXPECT_EQ(Events(), c.events);
        // Closes the popup opened by the first row; left open, it would break the popupOpen check
        // of the rows after it.
        popup->OnClaimButtonClicked();
        host->RunFrame();
    }
}

TEST_F(RewardAdButtonTest, NoAnswerPaysNothingAndAStaleAnswerAfterTheButtonIsGoneIsHarmless) {
    button->onClick.Invoke();
    host->RunFrame();
    EXPECT_EQ(PlayerProfile::Coins(), 120);
    // The request made by the click is still unanswered here, so the later Answer reaches a button
    // whose object has been destroyed.
    engine::Destroy(reward->gameObject());
    host->RunFrame();
    ads->Answer(true);
    EXPECT_EQ(PlayerProfile::Coins(), 120);
    EXPECT_FALSE(manager->IsPopupShowing(RewardAdGrantedPopup::Id));
}

TEST_F(RewardAdButtonTest, TheLabelShowsTheRemoteAmount) {
    Firebase_RemoteConfig::CoinsAdAmount = 75;
    reward->UpdateUI();
    EXPECT_EQ(reward->_coinsText->GetText(), "75");
}

TEST_F(RewardAdButtonTest, TheGrantedPopupShowsTheAmountAndFliesFiveCoinsOnClosing) {
    button->onClick.Invoke();
    ads->Answer(true);
    host->RunFrame();
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_EQ(popup->coinsRewardedText->GetText(), "x 50");
    EXPECT_TRUE(popup->coinMarker->gameObject()->activeSelf());
    // The balance is already 170 once the ad has answered; the flight on closing is what takes the
    // counter from 120 to 170.
    EXPECT_TRUE(coins->flights.empty()) << "the counter keeps the old balance while the popup is open";
    popup->OnClaimButtonClicked();
    host->RunFrame();
    ASSERT_EQ(coins->flights.size(), 1u);
    EXPECT_EQ(coins->flights[0].from, 120);
    EXPECT_EQ(coins->flights[0].to, 170);
    EXPECT_EQ(coins->flights[0].coinCount, 5);
    EXPECT_FALSE(coins->flights[0].credited);
    EXPECT_FALSE(popup->coinMarker->gameObject()->activeSelf());
}

TEST_F(RewardAdButtonTest, TheGrantedPopupOpenedWithoutItsRecordFliesNothing) {
    // The argument says 50 yet the text reads "x 0", so the popup does not take its amount from
    // this string.
    manager->Show(RewardAdGrantedPopup::Id, {std::string("50")});
    host->RunFrame();
    EXPECT_EQ(popup->coinsRewardedText->GetText(), "x 0");
    popup->OnClaimButtonClicked();
    host->RunFrame();
    EXPECT_TRUE(coins->flights.empty());
}

#if GLYPHOR_DEV_BUILD
// testMode skips both request and answer: the click alone takes 120 to 170 and logs one
// REWARD_GRANTED instead of the START and COMPLETED pair.
TEST_F(RewardAdButtonTest, TestModePaysAtOnceWithoutAnAd) {
    reward->testMode = true;
    button->onClick.Invoke();
    host->RunFrame();
    EXPECT_EQ(ads->requests, 0);
    EXPECT_EQ(PlayerProfile::Coins(), 170);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(Events(), std::vector<std::string>{"REWARD_GRANTED"});
}
#endif

}  // namespace
