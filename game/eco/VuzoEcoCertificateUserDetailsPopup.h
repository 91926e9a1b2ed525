#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class InputField;
class Text;
}  // namespace engine

/// The form "dotsecoCertificateInput": the name for the certificate and an e-mail, prefilled from the
/// last request, then a claim page that says what is sent; its claim asks for one certificate and
/// goes home with every popup closed. Continue is enabled exactly while both fields are acceptable.
class VuzoEcoCertificateUserDetailsPopup : public zentu::Popup {
public:
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::InputField> usernameInput;
    engine::Ref<engine::InputField> emailInput;
    engine::Ref<engine::Button> validateInputButton;
    engine::Ref<engine::CanvasGroup> formCanvasGroup;
    engine::Ref<engine::CanvasGroup> claimMenuGroup;
    engine::Ref<engine::Button> claimFreeButton;
    engine::Ref<engine::Button> claimMenuBackButton;
    bool hasInit = false;

    /// More than two characters once trimmed.
    static bool IsNameAcceptable(std::string_view name);
    /// Empty, or one address: a local part and a dotted domain around one '@', no spaces.
    static bool IsEmailAcceptable(std::string_view email);

    void Init();
    void ValidateInput();
    void ClickButton();
    void ClickButtonBack();
    void ShowFormMenu();
    void ShowClaimMenu();
    void GetFreeImpact();
    void CreateImpactCertificate(int amount);
    std::string GetUserName() const;
    std::string GetUserEmail() const;

protected:
    void OnShowing(const zentu::PopupData& inData) override;
};
