#include "game/puzzle/ChapterRewardPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/puzzle/RewardPopupKit.h"

namespace {

using Tovo::Firebase_RemoteConfig;

// Members are public because the step lambdas reach them through a ChapterRewardPopupTest
// reference. From inside a test, which is a derived class, protected members would not be
// accessible that way.
class ChapterRewardPopupTest : public reward_test::RewardPopupFixture {
public:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        // The holder is inactive while the popup and its reward component are wired, and goes to
        // MakeManager once all fields are set.
        engine::GameObject* holder = Rect("Popups");
        holder->SetActive(false);
        popup = Rect("double_rewards", holder->transform())->AddComponent<zentu::Popup>();
        popup->canAndroidBackClosePopup = true;
        reward = popup->gameObject()->AddComponent<DoubleRewardsPopup>();
        reward->popup = popup;
        reward->coins = coins;
        reward->rewardedAds = ads;
        reward->claimButton = Rect("claim", popup->transform())->AddComponent<engine::Button>();
        reward->doubleButton = Rect("double", popup->transform())->AddComponent<engine::Button>();
        reward->claimButtonText = Rect("claim_text", popup->transform())->AddComponent<engine::Text>();
        reward->doubleButtonText = Rect("double_text", popup->transform())->AddComponent<engine::Text>();
        reward->amountCoinsText = Rect("amount", popup->transform())->AddComponent<engine::Text>();
        manager = MakeManager({{"DoubleRewardsPopup", popup}}, holder);
        PlayerProfile::SetCoins(1000);
    }
    void Open() {
        // The callback ignores its arguments and only counts, so a second close of the same
        // opening would show up as 2.
        manager->Show("DoubleRewardsPopup", {}, [this](bool, const zentu::PopupData&) { ++closes; });
        host->RunFrame();
    }

    zentu::Popup* popup = nullptr;
    DoubleRewardsPopup* reward = nullptr;
    zentu::PopupManager* manager = nullptr;
    int closes = 0;
};

TEST_F(ChapterRewardPopupTest, CaptionsShowTheRewardAndItsMultiplier) {
    Open();
    EXPECT_EQ(reward->doubleButtonText->GetText(), "CLAIM x2");
    EXPECT_EQ(reward->claimButtonText->GetText(), "CLAIM x1");
    EXPECT_EQ(reward->amountCoinsText->GetText(), "+50");
    EXPECT_TRUE(reward->doubleButton->gameObject()->activeSelf());
}

TEST_F(ChapterRewardPopupTest, TheClaimCaptionTakesTheCapitalsOfTheLanguageShown) {
    engine::Localization localization;
    ASSERT_TRUE(localization.LoadFolder(GLYPHOR_SOURCE_DIR "/assets/Localization"));
    reward->localization = &localization;
    const std::pair<const char*, const char*> cases[] = {
        {"tr", "AL x1"},
        {"gr", "\u03A0\u0391\u03A1\u0391\u039B\u0391\u0392\u0397 x1"},
        {"de", "ABHOLEN x1"},
    };
    for (const auto& [language, caption] : cases) {
        SCOPED_TRACE(language);
        localization.SetCurrentLanguage(language);
        Open();
        EXPECT_EQ(reward->claimButtonText->GetText(), caption);
        manager->CloseActivePopup();
        host->RunFor(1.0f);
    }
    reward->localization = nullptr;
}

TEST_F(ChapterRewardPopupTest, EachOpeningPaysOnceAndDoublesOnlyAfterASuccessfulAd) {
    using Step = std::function<void(ChapterRewardPopupTest&)>;
    const Step claim = [](ChapterRewardPopupTest& t) { t.reward->OnClaimClicked(); };
    const Step watch = [](ChapterRewardPopupTest& t) { t.reward->OnDoubleClicked(); };
    const Step adOk = [](ChapterRewardPopupTest& t) { t.ads->Answer(true); };
    const Step adFails = [](ChapterRewardPopupTest& t) { t.ads->Answer(false); };
    const Step backKey = [](ChapterRewardPopupTest& t) { t.manager->CloseActivePopup(); };
    const Step lateAdOk = [](ChapterRewardPopupTest& t) { t.reward->OnAdComplete(true); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int paid;
    };
    // The first decision settles the payment. After watch, a claim press is ignored and the ad
    // still pays 100; after the back key has paid 50, the ad's later success adds nothing. A
    // failed ad falls back to the single 50.
    const Case cases[] = {
        {"claim", {claim}, 50},
        {"claim twice", {claim, claim}, 50},
        {"ad granted", {watch, adOk}, 100},
        {"ad failed", {watch, adFails}, 50},
        {"claim while the ad runs", {watch, claim, adOk}, 100},
        {"ad answers twice", {watch, adOk, lateAdOk}, 100},
        {"closed by the back key", {backKey}, 50},
        {"closed while the ad runs", {watch, backKey, adOk}, 50},
        {"claim, then a stray ad answer", {claim, lateAdOk}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases reuse one popup, so coins, closes and flights start over here, and the popup
        // itself must forget the last payment when it opens again.
        PlayerProfile::SetCoins(1000);
        closes = 0;
        coins->flights.clear();
        Open();
        for (const Step& step : c.steps) step(*this);
        EXPECT_EQ(PlayerProfile::Coins(), 1000 + c.paid);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(popup->IsShowing());
        ASSERT_EQ(coins->flights.size(), 1u);
        // The flight shows 10 coins whether 50 or 100 was paid; the number of flying coins does
        // not follow the amount.
        EXPECT_EQ(coins->flights[0].coinCount, 10);
    }
}

TEST_F(ChapterRewardPopupTest, TheFirstPressDisablesBothButtons) {
    Open();
    reward->OnDoubleClicked();
    EXPECT_EQ(ads->requests, 1);
    EXPECT_FALSE(reward->doubleButton->GetInteractable());
    EXPECT_FALSE(reward->claimButton->GetInteractable());
    // The second press must not send another request. The popup stays open, because the payment
    // waits for the answer.
    reward->OnDoubleClicked();
    EXPECT_EQ(ads->requests, 1);
    EXPECT_TRUE(popup->IsShowing());
    ads->Answer(true);
    // The next opening starts with both buttons usable.
    Open();
    EXPECT_TRUE(reward->doubleButton->GetInteractable());
    EXPECT_TRUE(reward->claimButton->GetInteractable());
}

TEST_F(ChapterRewardPopupTest, WithoutRewardedAdsOnlyTheClaimIsOffered) {
    // Emptied before opening, since the popup decides then whether to show the double button.
    reward->rewardedAds = {};
    Open();
    EXPECT_FALSE(reward->doubleButton->gameObject()->activeSelf());
    // Without ads this press neither pays nor closes, and it does not use up the reward: the claim
    // afterwards still pays the 50.
    reward->OnDoubleClicked();
    EXPECT_TRUE(popup->IsShowing());
    reward->OnClaimClicked();
    EXPECT_EQ(PlayerProfile::Coins(), 1050);
}

}  // namespace
