/*
 * Takes the player through cloud sign-in, the reward for a new account and a two-step logout. A
 * login press subscribes to the service's events and starts a countdown in ellapsed. The attempt
 * ends through the service's event or through the polling in Update; both lead to SignInComplete,
 * which shows the result and schedules UpdateUI. UpdateUI rebuilds the panels from the service's
 * current state, so it can run at any time.
 */
#include "game/menus/CloudPopup.h"

#include "engine/ui/InputField.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/zentu/UIAnimation.h"
#include "game/menus/MainScreen.h"
#include "game/saves/PlayerPrefsTovo.h"

namespace Glyphor {

void CloudPopup::Start() {
    Popup::Start();
    if (logoutButton) logoutButton->onClick.AddListener(this, [this] { Logout(); });
    if (loginButton_Google) loginButton_Google->onClick.AddListener(this, [this] { Login_Google(); });
    if (cancelLogoutButton) cancelLogoutButton->onClick.AddListener(this, [this] { CancelLogout(); });
    if (confirmLogoutButton) confirmLogoutButton->onClick.AddListener(this, [this] { ConfirmLogout(); });
    ShowObject(loginSuccessGroup, false);
    ShowObject(loginFailedGroup, false);
}

void CloudPopup::OnShowing(const zentu::PopupData& inData) {
    Popup::OnShowing(inData);
    UpdateUI();
}

bool CloudPopup::IsLoggedIn() const {
    return cloud && cloud->IsSignedIn();
}

void CloudPopup::UpdateUI() {
    ShowObject(loadingIndicatorGroup, false);
    // Nothing to sign in with: the button would only ever time out.
    ShowObject(loginButton_Google, static_cast<bool>(cloud));
    if (accountNameField) accountNameField->gameObject()->SetActive(cloud && cloud->NeedsAccountName());
    if (IsLoggedIn()) {
        SetShown(loggedInPannel.Get(), true);
        SetShown(loggedOffPannel.Get(), false);
        if (statusText) statusText->SetText("Status <color=#00FF00>Logged In</color>");
        if (emailText) emailText->SetText("Email: " + cloud->GetEmail());
        if (userIdText) {
            const std::string id = cloud->GetUserId();
            userIdText->SetText("User Id: " + (id.empty() ? std::string("Anonymous") : id));
        }
        // The badge shows only while the reward is unpaid, by the same stored flag that
        // NewUserCreated checks and sets.
        SetShown(firstLoginReward.Get(), !PlayerPrefsTovo::GetBool(GivenLoginRewardKey, false));
    } else {
        SetShown(loggedInPannel.Get(), false);
        SetShown(loggedOffPannel.Get(), true);
    }
    if (mainScreen) mainScreen->Refresh();
}

void CloudPopup::Login_Google() {
    if (loadingIndicatorGroup) {
        loadingIndicatorGroup->gameObject()->SetActive(true);
        loadingIndicatorGroup->SetAlpha(0.0f);
        // Ends a fade left from an earlier press, so that two tweens do not drive the same alpha.
        engine::Tweens::Kill(loadingIndicatorGroup->gameObject());
        if (zentu::UIAnimation* fade =
                zentu::UIAnimation::Alpha(loadingIndicatorGroup->gameObject(), 0.0f, 1.0f, 0.25f)) {
            fade->Play();
        }
    }
    ShowObject(loginSuccessGroup, false);
    ShowObject(loginFailedGroup, false);
    // With no service the attempt fails at once, by the usual route, so the failure group appears
    // and the delayed UpdateUI hides the loading indicator.
    if (!cloud) {
        SignInComplete(false);
        return;
    }
    // Removing before adding keeps one subscription per event however often the button is pressed;
    // otherwise one sign-in would run the handlers several times.
    cloud->OnSignInCompleteAction.Remove(this, &CloudPopup::SignInComplete);
    cloud->OnSignInCompleteAction.Add(this, &CloudPopup::SignInComplete);
    cloud->OnNewUserLogin.Remove(this, &CloudPopup::NewUserCreated);
    cloud->OnNewUserLogin.Add(this, &CloudPopup::NewUserCreated);
    // Set before the sign-in starts: if the service completes within the call, SignInComplete
    // zeroes the countdown and nothing restarts it.
    ellapsed = 5.0f;
    if (accountNameField) cloud->SetAccountName(accountNameField->GetText());
    try {
        // A throw is only logged. The countdown keeps running, so Update still ends the attempt.
        cloud->OnGoogleSignInButtonClicked();
    } catch (const std::exception&) {
        engine::Log::Error("Tovo.CloudPopup.FAILED TO SIGN INTO GOOGLE.");
    }
}

void CloudPopup::Update() {
    if (ellapsed <= 0.0f) return;
    ellapsed -= engine::Time::deltaTime();
    // Tested before the timeout, so a sign-in noticed in the frame where the time runs out counts
    // as a success.
    if (IsLoggedIn()) {
        SignInComplete(true);
    } else if (ellapsed <= 0.0f) {
        engine::Log::Error("Tovo.CloudPopup. Timed out waiting for sign in");
        SignInComplete(false);
    }
}

void CloudPopup::SignInComplete(bool result) {
    // Zero stops the polling in Update, so it cannot complete the same attempt again. The new-user
    // subscription stays, because that event is raised after the sign-in and may follow this call.
    ellapsed = 0.0f;
    if (cloud) cloud->OnSignInCompleteAction.Remove(this, &CloudPopup::SignInComplete);
    ShowObject(result ? loginSuccessGroup : loginFailedGroup, true);
    // Drops a refresh still pending, so the newest result stays up for its full second.
    CancelInvoke("UpdateUI");
    Invoke("UpdateUI", 1.0f, &CloudPopup::UpdateUI);
}

void CloudPopup::NewUserCreated(bool newuser) {
    if (PlayerPrefsTovo::GetBool(GivenLoginRewardKey, false)) return;
    if (cloud) cloud->OnNewUserLogin.Remove(this, &CloudPopup::NewUserCreated);
    if (!newuser) return;
    const engine::Vector3 origin = coinSpawnOrigin ? coinSpawnOrigin->position() : engine::Vector3{};
    if (IRewardCoins* c = coins ? coins.Get() : SceneRewardCoins()) {
        c->AwardCoins(LoginReward, origin, 5);
    } else {
        CreditCoins(LoginReward);
    }
    // From here on the stored flag turns away later calls, whichever account signs in.
    PlayerPrefsTovo::SetBool(GivenLoginRewardKey, true);
}

void CloudPopup::Logout() {
    SetShown(confirmButtonsContainer.Get(), true);
    ShowObject(logoutButton, false);
}

void CloudPopup::CancelLogout() {
    SetShown(confirmButtonsContainer.Get(), false);
    ShowObject(logoutButton, true);
}

void CloudPopup::ConfirmLogout() {
    if (cloud) cloud->OnLogoutButtonClicked();
    // The refresh comes at 0.5 s, just after CancelLogout at 0.45 s has put the logout button back
    // and hidden the confirmation.
    Invoke("UpdateUI", 0.5f, &CloudPopup::UpdateUI);
    Invoke("CancelLogout", 0.45f, &CloudPopup::CancelLogout);
}

}  // namespace Glyphor
