#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/Popup.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Button;
class CanvasGroup;
class InputField;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace zentu {
class MainScreen;
}

namespace Glyphor {

/// The account sign-in for cloud saves as the cloud popup uses it; the cloud save controller
/// implements it. Its events are raised on the main thread.
class ICloudSignIn {
public:
    virtual ~ICloudSignIn() = default;
    virtual bool IsSignedIn() const = 0;
    /// "" when the account has none.
    virtual std::string GetEmail() const = 0;
    virtual std::string GetUserId() const = 0;
    /// Starts the platform's sign-in; may throw.
    virtual void OnGoogleSignInButtonClicked() = 0;
    virtual void OnLogoutButtonClicked() = 0;
    /// Whether the player must name the platform account (none is configured), and the name given.
    virtual bool NeedsAccountName() const { return false; }
    virtual void SetAccountName(const std::string& /*name*/) {}
    /// Raised with whether a sign-in succeeded.
    engine::Event<bool> OnSignInCompleteAction;
    /// Raised after a sign-in with whether the account is new.
    engine::Event<bool> OnNewUserLogin;
};

/// Signs the player in for cloud saves, shows the account, and signs out after a confirmation. The
/// first sign-in with a new account pays a one-time reward. Without a sign-in service the popup
/// shows the signed-out panel without its sign-in button.
class CloudPopup : public zentu::Popup {
public:
    /// Store key of the paid reward.
    static constexpr const char* GivenLoginRewardKey = "GivenLoginReward";
    static constexpr int LoginReward = 500;

    engine::Ref<engine::GameObject> loggedInPannel;
    engine::Ref<engine::GameObject> loggedOffPannel;
    engine::Ref<engine::Button> logoutButton;
    engine::Ref<engine::GameObject> confirmButtonsContainer;
    engine::Ref<engine::Button> cancelLogoutButton;
    engine::Ref<engine::Button> confirmLogoutButton;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> emailText;
    engine::Ref<engine::Text> userIdText;
    engine::Ref<engine::Button> loginButton_Google;
    engine::Ref<engine::CanvasGroup> loadingIndicatorGroup;
    engine::Ref<engine::CanvasGroup> loginSuccessGroup;
    engine::Ref<engine::CanvasGroup> loginFailedGroup;
    engine::Ref<engine::Transform> coinSpawnOrigin;
    engine::Ref<zentu::MainScreen> mainScreen;
    /// Where the player names the platform account when none is configured; hidden otherwise.
    engine::Ref<engine::InputField> accountNameField;
    /// The badge that announces the reward.
    engine::Ref<engine::GameObject> firstLoginReward;
    /// The sign-in service; may be unset.
    ViewLink<ICloudSignIn> cloud;
    /// The coin counter; the scene's coin controller when unset.
    ViewLink<IRewardCoins> coins;
    /// Seconds left of the wait for a sign-in; 0 when not waiting.
    float ellapsed = 0.0f;

    bool IsLoggedIn() const;
    void UpdateUI();
    void Login_Google();
    void Logout();
    void ConfirmLogout();
    void CancelLogout();
    void SignInComplete(bool result);
    void NewUserCreated(bool newuser);

protected:
    void Start() override;
    void Update() override;
    void OnShowing(const zentu::PopupData& inData) override;
};

}  // namespace Glyphor
