/*
 * Collects a name and an optional email, then asks for a certificate from a second page. The form
 * page and the claim page are two canvas groups of which one is shown at a time. Each edit
 * revalidates both fields and sets the continue button, and the same checks run once more before
 * the request is made. After that the popup closes and the player is taken to the home screen.
 */
#include "game/eco/VuzoEcoCertificateUserDetailsPopup.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"

namespace {

void SetGroup(engine::CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->blocksRaycasts = shown;
}

// The result points into the caller's text and must not outlive it. Text made up only of blanks
// gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool HasSpace(std::string_view text) {
    // Control characters count as spaces too. Without the cast, bytes of non-ASCII letters would
    // be negative where char is signed, and would be taken for spaces.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

bool VuzoEcoCertificateUserDetailsPopup::IsNameAcceptable(std::string_view name) {
    // Counts decoded characters, not bytes, after trimming: "  Al  " comes to 2 and is refused,
    // while "Zoë" comes to 3 and passes.
    return engine::DecodeUtf8(Trim(name)).size() > 2;
}

bool VuzoEcoCertificateUserDetailsPopup::IsEmailAcceptable(std::string_view email) {
    // The email is optional, so an empty field does not block the form. Unlike the name it is not
    // trimmed, so a stray space makes it unacceptable.
    if (email.empty()) return true;
    if (email.size() > 254 || HasSpace(email)) return false;
    const auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view domain = email.substr(at + 1);
    const auto dot = domain.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size() && domain.front() != '.' &&
           domain.find("..") == std::string_view::npos;
}

void VuzoEcoCertificateUserDetailsPopup::Init() {
    // The popup can be shown many times; a second run would add every listener again and overwrite
    // what the player has typed.
    if (hasInit) return;
    hasInit = true;
    if (engine::Button* b = claimFreeButton.Get()) b->onClick.AddListener(this, [this] { GetFreeImpact(); });
    if (engine::Button* b = validateInputButton.Get())
        b->onClick.AddListener(this, [this] { ClickButton(); });
    if (engine::Button* b = claimMenuBackButton.Get())
        b->onClick.AddListener(this, [this] { ClickButtonBack(); });
    if (engine::InputField* name = usernameInput.Get()) {
        // Set without notifying; OnShowing validates once after both fields are filled.
        name->SetTextWithoutNotify(VuzoEcoManager::NameOnCertificate());
        name->onValueChanged.AddListener(this, [this](const std::string&) { ValidateInput(); });
    }
    if (engine::InputField* email = emailInput.Get()) {
        email->SetTextWithoutNotify(VuzoEcoManager::EmailOnCertificate());
        email->onValueChanged.AddListener(this, [this](const std::string&) { ValidateInput(); });
    }
}

void VuzoEcoCertificateUserDetailsPopup::OnShowing(const zentu::PopupData& inData) {
    Popup::OnShowing(inData);
    Init();
    ShowFormMenu();
    if (engine::Button* b = validateInputButton.Get()) b->SetInteractable(false);
    // Run after Init, so details filled in from earlier enable the button without any typing.
    ValidateInput();
}

void VuzoEcoCertificateUserDetailsPopup::ValidateInput() {
    // Follows the fields both ways: clearing a field disables continue again.
    const bool ok = IsNameAcceptable(GetUserName()) && IsEmailAcceptable(GetUserEmail());
    if (engine::Button* b = validateInputButton.Get()) b->SetInteractable(ok);
}

void VuzoEcoCertificateUserDetailsPopup::ClickButton() {
    ShowClaimMenu();
}
void VuzoEcoCertificateUserDetailsPopup::ClickButtonBack() {
    ShowFormMenu();
}

void VuzoEcoCertificateUserDetailsPopup::ShowFormMenu() {
    SetGroup(formCanvasGroup.Get(), true);
    SetGroup(claimMenuGroup.Get(), false);
}

void VuzoEcoCertificateUserDetailsPopup::ShowClaimMenu() {
    SetGroup(formCanvasGroup.Get(), false);
    SetGroup(claimMenuGroup.Get(), true);
}

void VuzoEcoCertificateUserDetailsPopup::GetFreeImpact() {
    CreateImpactCertificate(1);
}

// The popup closes and the home screen opens even when there is no manager to take the request;
// unacceptable fields leave everything as it is.
void VuzoEcoCertificateUserDetailsPopup::CreateImpactCertificate(int amount) {
    // The claim page is the player's agreement; nothing leaves the device without acceptable fields.
    if (!IsNameAcceptable(GetUserName()) || !IsEmailAcceptable(GetUserEmail())) return;
    if (VuzoEcoManager::Exists())
        VuzoEcoManager::Instance()->RequestCertificate(amount, std::string(GetUserName()), GetUserEmail());
    Hide(true);
    if (zentu::ScreenManager::Exists()) zentu::ScreenManager::Instance()->Home();
    if (zentu::PopupManager::Exists()) zentu::PopupManager::Instance()->CloseAllPopups();
}

std::string VuzoEcoCertificateUserDetailsPopup::GetUserName() const {
    // A missing name field reads as empty and so blocks the form, while a missing email field
    // reads as empty and is accepted.
    return usernameInput ? usernameInput->GetText() : std::string();
}
std::string VuzoEcoCertificateUserDetailsPopup::GetUserEmail() const {
    return emailInput ? emailInput->GetText() : std::string();
}
