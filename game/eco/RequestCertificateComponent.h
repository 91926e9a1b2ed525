#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/eco/CertificateDetails.h"
#include "game/eco/CertificateDisplayInfo.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class CertificateDisplayFullScreen;

/// The certificate scene's controller: checks the connection (retrying every 5 s), then shows a
/// stored certificate, or asks the service for a new one and shows it hidden behind the reveal
/// slider. An unanswered request ends in the error state after `requestTimeout`, with a retry.
class RequestCertificateComponent : public engine::Behaviour {
public:
    /// Raised with each newly created certificate (this engine context's event).
    static engine::Event<const CertificateDetails&>& OnCertificateCreated();

    engine::Ref<CertificateDisplayFullScreen> certificateDisplay;
    engine::Ref<engine::CanvasGroup> requestingCanvasGroup;
    engine::Ref<engine::CanvasGroup> noInternetCanvasGroup;
    engine::Ref<engine::CanvasGroup> certificateCanvasGroup;
    engine::Ref<engine::GameObject> unexpectedError;
    engine::Ref<engine::Text> retryInternetText;
    /// Asks the service again after an error.
    engine::Ref<engine::Button> retryButton;
    bool RequestCertificateWhenEnabled = true;
    std::string sceneName = "CertificateDisplay";
    /// Seconds a request may go unanswered (game time).
    float requestTimeout = 20.0f;
    bool bNoInternet = false;
    float ellapsed = 5.0f;

    /// The service's test mode (remote setting).
    static bool IsSandbox();
    static std::string GetUserName();
    static std::string GetUserEmail();
    static std::string GetUSerId();
    static int GetImpactAmount();

    /// Asks for a certificate; `newCertificate` runs on the main thread with it or with nothing.
    static void RequestTurtleCertificate(
        int amount, const std::string& username, const std::string& userid, const std::string& useremail,
        bool sandbox, std::function<void(std::optional<CertificateDetails>)> newCertificate);
    void DisplayCertificate(const CertificateDetails& certificate, bool showHidden);
    void DisplayCertificate(const CertificateDisplayInfo& info);
    /// The scene's close: hides the view, unloads the scene 0.25 s later.
    void HideWebViewAndUnload();
    void UnloadScene();
    /// After an error: asks again.
    void RetryRequest();
    /// A new certificate: announced when it ends the round (the bottles are full), else only kept in
    /// the inbox.
    static void Deliver(const CertificateDetails& certificate);
    /// A request is out and not yet answered.
    bool IsWaiting() const { return waiting_; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void RunEnableSteps();
    void SendRequest();
    void OnRequestAnswered(std::optional<CertificateDetails> result);
    void ShowError();
    void HideRequesting();

    std::uint64_t requestNumber_ = 0;
    bool waiting_ = false;
    float waitLeft_ = 0.0f;
};
