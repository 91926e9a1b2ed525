/*
 * Drives the cloud sign-in popup through a scripted service and a simulated clock, so that delays
 * and time-outs can be tested without waiting. The fixture builds the popup with its panels,
 * registers it with a PopupManager and shows it before each test. Tests then press the sign-in
 * button, let the service answer or stay silent, and check the visible panel and the coin balance.
 * The balance starts at 100, and the reward for a new account is 500.
 */
#include "game/menus/CloudPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "tests/game/saves/SaveFixture.h"

namespace {

using Glyphor::CloudPopup;

engine::GameObject* Rect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
}

/// A sign-in service that signs in when the test says so.
class ScriptedCloud : public engine::Behaviour, public Glyphor::ICloudSignIn {
public:
    bool IsSignedIn() const override { return signedIn; }
    std::string GetEmail() const override { return email; }
    std::string GetUserId() const override { return userId; }
    // Only counts the click. The answer comes separately from SignIn, so a test can let time pass
    // in between or never answer at all.
    void OnGoogleSignInButtonClicked() override { ++signInCalls; }
    void OnLogoutButtonClicked() override { signedIn = false; }
    // The flag is set before the events, so a listener that asks IsSignedIn gets true. Completion
    // is announced first and the kind of account second; the popup has to handle them in that
    // order.
    void SignIn(bool newAccount) {
        signedIn = true;
        OnSignInCompleteAction.Invoke(true);
        OnNewUserLogin.Invoke(newAccount);
    }

    bool signedIn = false;
    std::string email;
    std::string userId = "u-1";
    int signInCalls = 0;
};

class CloudPopupTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // The preferences are pointed at the test's own folder before the coins are written, so
        // the balance goes there.
        PlayerPrefsTovo::Init(dir_);
        PlayerProfile::SetCoins(100);
        host = NewHost();
        cloud = engine::GameObject::Create("Cloud")->AddComponent<ScriptedCloud>();
        engine::GameObject* canvas = Rect("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* holder = Rect("Popups", canvas->transform());
        // The holder stays inactive until the service, panels, texts and popup list are assigned,
        // so the components below it start with their references in place.
        holder->SetActive(false);
        popup = Rect("cloud", holder->transform())->AddComponent<CloudPopup>();
        popup->cloud = cloud;
        popup->loggedInPannel = Rect("in", popup->transform());
        popup->loggedOffPannel = Rect("off", popup->transform());
        popup->emailText = Rect("email", popup->transform())->AddComponent<engine::Text>();
        popup->userIdText = Rect("user", popup->transform())->AddComponent<engine::Text>();
        popup->loginSuccessGroup = Rect("success", popup->transform())->AddComponent<engine::CanvasGroup>();
        popup->loginFailedGroup = Rect("failed", popup->transform())->AddComponent<engine::CanvasGroup>();
        popup->loginButton_Google = Rect("google", popup->transform())->AddComponent<engine::Button>();
        popup->firstLoginReward = Rect("badge", popup->transform());
        manager = holder->AddComponent<zentu::PopupManager>();
        manager->popupInfos.push_back({"cloud", popup});
        holder->SetActive(true);
        host->RunFrame();
        // The name must match the one registered in popupInfos above. The frame after it lets the
        // popup finish opening before a test begins.
        manager->Show("cloud");
        host->RunFrame();
    }
    void TearDown() override {
        // The host, and the objects living in it, goes first, while the save data set up by the
        // base fixture is still there.
        host.reset();
        SaveFixture::TearDown();
    }

    std::unique_ptr<engine::TestHost> host;
    ScriptedCloud* cloud = nullptr;
    CloudPopup* popup = nullptr;
    zentu::PopupManager* manager = nullptr;
};

TEST_F(CloudPopupTest, ANewAccountIsRewardedOnceAndShownSignedIn) {
    EXPECT_TRUE(popup->loggedOffPannel->activeSelf());
    popup->Login_Google();
    EXPECT_EQ(cloud->signInCalls, 1);
    // Half a second is well inside the five-second limit, so the popup is still waiting when the
    // answer arrives.
    host->RunFor(0.5f);
    cloud->SignIn(true);
    EXPECT_TRUE(popup->loginSuccessGroup->gameObject()->activeSelf());
    // The reward is paid during SignIn itself, with no frame in between: 100 + 500 = 600.
    EXPECT_EQ(PlayerProfile::Coins(), 600);
    // The success message stays for about a second before the signed-in panel replaces it.
    host->RunFor(1.1f);
    EXPECT_TRUE(popup->loggedInPannel->activeSelf());
    // The scripted service has an empty address by default, so only the label remains.
    EXPECT_EQ(popup->emailText->GetText(), "Email: ");
    EXPECT_EQ(popup->userIdText->GetText(), "User Id: u-1");
    EXPECT_FALSE(popup->firstLoginReward->activeSelf());

    // Another new account on the same device.
    popup->ConfirmLogout();
    host->RunFor(0.6f);
    EXPECT_TRUE(popup->loggedOffPannel->activeSelf());
    popup->Login_Google();
    cloud->SignIn(true);
    // The balance stays at 600: the reward is tied to the device, not to the account.
    EXPECT_EQ(PlayerProfile::Coins(), 600);
}

TEST_F(CloudPopupTest, AnOldAccountLeavesTheRewardForALaterNewOne) {
    popup->Login_Google();
    cloud->SignIn(false);
    EXPECT_EQ(PlayerProfile::Coins(), 100);
    // Signs out directly in the service, without the popup's own logout, so the next attempt
    // starts from a signed-out state.
    cloud->signedIn = false;
    popup->Login_Google();
    cloud->SignIn(true);
    // The sign-in with an existing account did not use up the reward, so this new one still
    // receives the 500.
    EXPECT_EQ(PlayerProfile::Coins(), 600);
}

TEST_F(CloudPopupTest, ASignInThatNeverHappensFailsAfterFiveSeconds) {
    // Has to exist before the time-out happens in order to record the error.
    engine::LogCapture log;
    popup->Login_Google();
    host->RunFor(4.9f);
    EXPECT_FALSE(popup->loginFailedGroup->gameObject()->activeSelf());
    // Total time is now 4.9 + 0.2 = 5.1 s, just past the limit; the two checks together bracket
    // it.
    host->RunFor(0.2f);
    EXPECT_TRUE(popup->loginFailedGroup->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tovo.CloudPopup. Timed out waiting for sign in"));
    // Like the success message, the failure message gives way to a panel after about a second,
    // here the signed-out one.
    host->RunFor(1.1f);
    EXPECT_TRUE(popup->loggedOffPannel->activeSelf());
}

TEST_F(CloudPopupTest, WithoutASignInServiceTheButtonIsHidden) {
    // The service is removed while the popup is hidden, because the popup decides on the button's
    // visibility when it is shown.
    manager->Hide("cloud");
    popup->cloud = {};
    manager->Show("cloud");
    EXPECT_FALSE(popup->loginButton_Google->gameObject()->activeSelf());
    EXPECT_TRUE(popup->loggedOffPannel->activeSelf());
}

}  // namespace
