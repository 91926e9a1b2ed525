#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/ads/MobileAdsManager.h"
#include "game/ads/RewardAdGrantedPopup.h"
#include "game/services/RemoteConfigValuesAds.h"
#include "game/services/ServiceKits.h"
#include "kits/AdNetwork.h"
#include "scenes/ads/AdScreens.h"
#include "tests/scenes/play/PlayKit.h"

namespace play_test {
namespace {

// The game scene over the ad-network stand-in, each ad closed by a tap on its close button.
struct AdsPlay : PlayFixture {
    ~AdsPlay() override { Quit(); }

    // Starts the game with these remote values over a network whose ads wait for the player.
    void LaunchAds(const std::function<void()>& remote) {
        kits::AdNetworkOptions options = kits::AdNetworkOptions::ForFolder(dataDir);
        options.startSeconds = 0.1;
        options.defaults.loadSeconds = 0.1;
        options.showSeconds = 5.0;
        options.waitForPlayer = true;
        network = std::make_unique<kits::AdNetwork>(options);
        remoteValues = remote;
        engine::TestHostSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = AssetsDir();
        host = std::make_unique<engine::TestHost>(settings);
        Tovo::ServiceKits::Current().adNetwork = network.get();
        localization = std::make_unique<engine::Localization>();
        test_support::LoadGameScene(localization.get());
        ASSERT_TRUE(host->RunUntil([] { return Glyphor::GameController::Exists(); }, 2000));
        if (remoteValues) remoteValues();
        // What the start-up order does before the game scene comes up.
        zentu::MobileAdsManager::Instance()->Initialize();
        host->RunFor(0.5f);
        if (!Game().CurrentActiveLevel && engine::GameObject::Find("PlayButton") != nullptr)
            Tap("PlayButton");
        ASSERT_TRUE(host->RunUntil(test_support::LevelRunning, 2000));
        host->RunFor(6.0f);  // the ads have started and loaded
        Settle();
    }

    zentu::MobileAdsManager& Ads() { return *zentu::MobileAdsManager::Instance(); }
    static engine::RectTransform& GameScreen() {
        return *engine::GameObject::Find("Canvas/game")->GetComponent<engine::RectTransform>();
    }
    // The play screen's bottom edge above the screen's, in screen pixels.
    static float GameScreenBottom() {
        engine::Canvas* canvas = engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
        return GameScreen().anchorMin().y * canvas->PixelRect().Height();
    }
    static bool BannerStripShown() {
        auto* screens = engine::FindObjectOfType<scenes::AdScreens>();
        return screens != nullptr && screens->banner && screens->banner->gameObject()->activeInHierarchy();
    }
    bool AdShowing() const { return network->Showing().has_value(); }
    void CloseAd() { Tap("Canvas/AdScreens/TestAd/CloseButton"); }
    void WaitOutCountdown() {
        host->RunUntil([this] { return network->SecondsLeft() <= 0.0; }, 2000);
    }
    void OpenNotEnoughCoins() {
        zentu::PopupManager::Instance()->Show(scenes::MainScene::NotEnoughCoinsPopupId);
        host->RunFor(0.5f);
    }
    bool GrantedPopupOpen() {
        return zentu::PopupManager::Instance()->IsPopupShowing(Glyphor::RewardAdGrantedPopup::Id);
    }

    std::unique_ptr<kits::AdNetwork> network;
    std::function<void()> remoteValues;
};

TEST_F(AdsPlay, LevelStartsShowAnInterstitialFromTheRemoteLevelOn) {
    LaunchAds([this] {
        Tovo::Firebase_RemoteConfig::LevelsForInterstitialStart = 3;
        Tovo::Firebase_RemoteConfig::MinutesWithoutAdsStart = 0;
        Tovo::Firebase_RemoteConfig::TimeBetweenInterstitials = 0;
        Game().timeBetweenInterstitial = 0.0f;
    });
    ASSERT_EQ(LevelNumber(), 1);
    std::string shown;
    for (int i = 0; i < 3; ++i) {
        FinishLevel();
        shown += AdShowing() ? "I" : "-";
        if (AdShowing()) {
            EXPECT_EQ(network->Showing()->format, "INTER");
            CloseAd();
            EXPECT_FALSE(AdShowing()) << "the close button ends the ad";
        }
        host->RunFor(6.0f);  // the next load cycle
    }
    // Levels 2 and 3 start with one and two levels completed; level 4 with three.
    EXPECT_EQ(shown, "--I");
}

TEST_F(AdsPlay, TheRewardedCoinsButtonPaysWithTheGrantedPopupAndAnEarlyCloseNothing) {
    LaunchAds([] { Tovo::Firebase_RemoteConfig::CoinsAdAmount = 50; });
    PlayerProfile::SetCoins(7);
    const std::string button = "Canvas/Popups/not_enough_coins/RewardedCoinsButton";

    OpenNotEnoughCoins();
    Tap(button);
    ASSERT_TRUE(AdShowing());
    EXPECT_EQ(network->Showing()->format, "REWARDED");
    CloseAd();
    host->RunFor(1.0f);
    EXPECT_EQ(PlayerProfile::Coins(), 7) << "closed before the countdown ended";
    EXPECT_FALSE(GrantedPopupOpen());

    host->RunFor(6.0f);  // a fresh ad loads
    OpenNotEnoughCoins();
    Tap(button);
    ASSERT_TRUE(AdShowing());
    WaitOutCountdown();
    EXPECT_EQ(PlayerProfile::Coins(), 7) << "nothing is paid while the ad is up";
    CloseAd();
    host->RunFor(0.5f);
    EXPECT_EQ(PlayerProfile::Coins(), 57);
    ASSERT_TRUE(GrantedPopupOpen());
    Tap("Canvas/Popups/reward_ad_granted/card/ClaimButton");
    host->RunFor(3.0f);
    EXPECT_FALSE(GrantedPopupOpen());
    auto* counter = engine::GameObject::Find("CoinsText");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponent<engine::Text>()->GetText(), "57") << "the flight brings the counter up";
}

TEST_F(AdsPlay, AHintRefusedForLackOfCoinsIsGivenByARewardedAd) {
    LaunchAds({});
    PlayerProfile::SetCoins(0);
    const auto revealed = [this] {
        int n = 0;
        for (const auto& [word, flags] : Level().levelSaveData->hintIndicesUsed)
            for (bool f : flags) n += f ? 1 : 0;
        return n;
    };
    const int before = revealed();
    Tap("HintButton");
    host->RunFor(0.5f);
    ASSERT_TRUE(zentu::PopupManager::Instance()->IsPopupShowing(scenes::MainScene::NotEnoughCoinsPopupId));
    EXPECT_EQ(revealed(), before);
    Tap("Canvas/Popups/not_enough_coins/RewardedHintButton");
    ASSERT_TRUE(AdShowing());
    WaitOutCountdown();
    CloseAd();
    Settle();
    EXPECT_EQ(revealed(), before + 1) << "the ad paid for one letter";
    EXPECT_EQ(PlayerProfile::Coins(), 0);
    EXPECT_FALSE(GrantedPopupOpen()) << "a hint comes without the coins popup";
}

TEST_F(AdsPlay, TheBannerFromItsLevelOnLiftsThePlayScreenAndGivesTheRoomBack) {
    LaunchAds([] { Tovo::Firebase_RemoteConfig::BannerLevel = 1; });
    ASSERT_EQ(LevelNumber(), 1);
    EXPECT_FALSE(network->IsBannerVisible()) << "below the banner level";
    EXPECT_FLOAT_EQ(GameScreenBottom(), 0.0f);

    FinishLevel();
    host->RunFor(1.5f);
    ASSERT_TRUE(network->IsBannerVisible());
    const float height = Ads().GetBannerHeight();
    EXPECT_GT(height, 0.0f);
    EXPECT_NEAR(GameScreenBottom(), height, 1.0f);
    EXPECT_TRUE(BannerStripShown());

    Ads().HideBannerAd();
    host->RunFrames(2);
    EXPECT_FALSE(network->IsBannerVisible());
    EXPECT_FLOAT_EQ(GameScreenBottom(), 0.0f);
    EXPECT_FALSE(BannerStripShown());
}

}  // namespace
}  // namespace play_test
