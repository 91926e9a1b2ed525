/*
 * Takes one certificate scene from enable to unload. Enabling runs a fixed series of checks
 * (connection, stored certificate, amount to request); the first that settles the matter ends the
 * series, and a request goes out only when none does. Update runs two countdowns: the wait for an
 * answer and the pause before the connection is checked again. A request number and a waiting flag
 * tell current answers from old ones, so an old answer cannot disturb a newer request. A new
 * certificate is handed on through Deliver before it is displayed.
 */
#include "game/eco/RequestCertificateComponent.h"

#include "engine/core/Application.h"
#include "engine/core/ContextState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/eco/CertificateDisplayFullScreen.h"
#include "game/eco/CertificateInBoxManager.h"
#include "game/eco/CertificateService.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace {

// Being local to this file, the type lets other code reach the event only through
// OnCertificateCreated.
struct CreatedEvent {
    engine::Event<const CertificateDetails&> event;
};

// Alpha and raycasts change together, because a group that is merely transparent would still catch
// touches meant for what lies beneath it.
void SetGroup(engine::CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->blocksRaycasts = shown;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}

}  // namespace

engine::Event<const CertificateDetails&>& RequestCertificateComponent::OnCertificateCreated() {
    return engine::ContextState<CreatedEvent>().event;
}

bool RequestCertificateComponent::IsSandbox() {
    return Tovo::Firebase_RemoteConfig::VUZO_ECO_SANDBOX;
}
std::string RequestCertificateComponent::GetUserName() {
    return VuzoEcoManager::NameOnCertificate();
}
std::string RequestCertificateComponent::GetUserEmail() {
    return VuzoEcoManager::EmailOnCertificate();
}
std::string RequestCertificateComponent::GetUSerId() {
    return CertificateService::DeviceId();
}
int RequestCertificateComponent::GetImpactAmount() {
    return VuzoEcoManager::RequestCertificateAmount();
}

void RequestCertificateComponent::RequestTurtleCertificate(
    int amount, const std::string& username, const std::string& userid, const std::string& useremail,
    bool sandbox, std::function<void(std::optional<CertificateDetails>)> newCertificate) {
    CertificateService::Request(amount, username, userid, useremail, sandbox, std::move(newCertificate));
}

void RequestCertificateComponent::Start() {
    // The handler tests this reference before use, so a click that arrives once the component is
    // gone does nothing.
    engine::Ref<RequestCertificateComponent> self = this;
    if (engine::Button* b = retryButton.Get())
        b->onClick.AddListener(this, [self] {
            if (self) self->RetryRequest();
        });
}

void RequestCertificateComponent::OnEnable() {
    RunEnableSteps();
}

// Update runs these steps again whenever the offline countdown ends, so they set the groups
// outright instead of relying on a fresh scene.
void RequestCertificateComponent::RunEnableSteps() {
    SetGroup(certificateCanvasGroup.Get(), false);
    // With the flag off, only the certificate group has been touched and no check or request
    // follows.
    if (!RequestCertificateWhenEnabled) return;
    SetShown(unexpectedError.Get(), false);
    SetGroup(requestingCanvasGroup.Get(), false);
    const bool reachable =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    SetGroup(noInternetCanvasGroup.Get(), !reachable);
    if (!reachable) {
        // The text is written here too, so the countdown reads 5 at once instead of from the next
        // Update.
        ellapsed = 5.0f;
        bNoInternet = true;
        if (engine::Text* t = retryInternetText.Get())
            t->SetText(std::to_string(engine::Mathf::RoundToInt(ellapsed)));
        return;
    }
    // Cleared before the exits below; otherwise Update would keep counting and rerun these steps
    // every five seconds.
    bNoInternet = false;
    // A certificate set for viewing comes before a new request: it is shown unhidden and at once,
    // and nothing is sent.
    if (const auto& view = VuzoEcoManager::ViewCertificate()) {
        DisplayCertificate(*view);
        SetGroup(certificateCanvasGroup.Get(), true);
        return;
    }
    // With no amount to ask for, the scene stays without a request and without an error.
    if (VuzoEcoManager::RequestCertificateAmount() <= 0) return;
    SendRequest();
}

void RequestCertificateComponent::SendRequest() {
    SetShown(unexpectedError.Get(), false);
    SetGroup(requestingCanvasGroup.Get(), true);
    // The callback keeps its own copy of this number. If request 1 times out and a retry makes
    // request 2, a certificate answering 1 no longer matches: it is delivered, but the screen goes
    // on waiting for 2.
    const std::uint64_t number = ++requestNumber_;
    // Set before the call, so the callback finds the state ready however soon it runs.
    waiting_ = true;
    waitLeft_ = requestTimeout;
    engine::Ref<RequestCertificateComponent> self = this;
    RequestTurtleCertificate(GetImpactAmount(), GetUserName(), GetUSerId(), GetUserEmail(), IsSandbox(),
                             [self, number](std::optional<CertificateDetails> result) {
                                 // A late answer to the latest request still shows, even after its time-out.
                                 if (self && self->requestNumber_ == number && (self->waiting_ || result)) {
                                     // An empty answer after the time-out does not get here, as
                                     // the error is already showing.
                                     self->OnRequestAnswered(std::move(result));
                                     return;
                                 }
                                 // The scene was closed or the wait given up: a certificate made all the
                                 // same is still the player's.
                                 if (result) {
                                     engine::Log::Warning(
                                         "Tovo.VUZO a certificate came after its request was "
                                         "given up; kept in the inbox");
                                     // Deliver is static, so it can run even when the component no
                                     // longer exists.
                                     Deliver(*result);
                                 }
                             });
}

void RequestCertificateComponent::Update() {
    if (waiting_) {
        waitLeft_ -= engine::Time::deltaTime();
        // A time-out takes the same path as an empty answer. The request number stays as it is,
        // which lets a late certificate for this request still be shown until a retry raises the
        // number.
        if (waitLeft_ <= 0.0f) {
            waiting_ = false;
            engine::Log::Warning("Tovo.VUZO the certificate service did not answer in time");
            OnRequestAnswered(std::nullopt);
        }
    }
    if (!bNoInternet) return;
    ellapsed -= engine::Time::deltaTime();
    // Rounded to the nearest second: 4.6 shows as 5, and 0.4 as 0.
    if (engine::Text* t = retryInternetText.Get())
        t->SetText(std::to_string(engine::Mathf::RoundToInt(ellapsed)));
    if (ellapsed <= 0.0f) {
        // RunEnableSteps leaves this value alone when it stops at its first check, so without the
        // reset the steps would run on every frame.
        ellapsed = 5.0f;
        RunEnableSteps();
    }
}

void RequestCertificateComponent::OnRequestAnswered(std::optional<CertificateDetails> result) {
    waiting_ = false;
    // Runs for both outcomes. The delay lets the certificate or the error be set up before the
    // requesting group starts to fade.
    Invoke("HideRequesting", 0.25f, [this] { HideRequesting(); });
    if (result) {
        SetShown(unexpectedError.Get(), false);
        Deliver(*result);
        DisplayCertificate(*result, true);
        engine::Log::Info("Tovo.VUZO certificate " + result->certificate_id + " for " +
                          std::to_string(result->impact_qty) + " impacts");
    } else {
        ShowError();
        engine::Log::Info("Tovo.VUZO no certificate");
    }
}

// With no manager present, the event is raised as well; only a manager whose bottles are not all
// full sends the certificate straight to the inbox.
void RequestCertificateComponent::Deliver(const CertificateDetails& certificate) {
    // One round ends once: a second certificate for the same full bottles only joins the inbox.
    if (VuzoEcoManager::Exists() && !VuzoEcoManager::Instance()->HasAllBottles()) {
        CertificateInBoxManager::AddCertificate(certificate);
        return;
    }
    OnCertificateCreated().Invoke(certificate);
}

void RequestCertificateComponent::HideRequesting() {
    if (engine::CanvasGroup* group = requestingCanvasGroup.Get()) {
        // An earlier tween on this group is stopped first, or two of them would write its alpha at
        // the same time.
        engine::Tweens::Kill(group);
        engine::TweenFade(*group, 0.0f, 0.5f);
        // Touches pass through from the start of the half-second fade, not from its end.
        group->blocksRaycasts = false;
    }
    SetGroup(certificateCanvasGroup.Get(), true);
}

void RequestCertificateComponent::ShowError() {
    SetShown(unexpectedError.Get(), true);
}

// The waiting check keeps repeated clicks from sending a second request beside the first; after a
// time-out the flag is clear and a retry gets through.
void RequestCertificateComponent::RetryRequest() {
    if (waiting_ || VuzoEcoManager::RequestCertificateAmount() <= 0) return;
    SendRequest();
}

void RequestCertificateComponent::DisplayCertificate(const CertificateDetails& certificate, bool showHidden) {
    if (CertificateDisplayFullScreen* screen = certificateDisplay.Get())
        screen->ShowScreen(certificate, showHidden);
}

void RequestCertificateComponent::DisplayCertificate(const CertificateDisplayInfo& info) {
    DisplayCertificate(info.ToDetails(), false);
}

void RequestCertificateComponent::HideWebViewAndUnload() {
    // Hiding the group first also stops touches on it during the delay before the unload.
    SetGroup(certificateCanvasGroup.Get(), false);
    Invoke("UnloadScene", 0.25f, [this] { UnloadScene(); });
}

void RequestCertificateComponent::UnloadScene() {
    engine::SceneManager::UnloadSceneAsync(sceneName);
}
