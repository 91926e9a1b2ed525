/*
 * Checks the certificate form at two levels: its name and e-mail rules as plain tables, then the
 * popup itself, wired by hand and shown through a popup manager. Text set in the fields decides
 * whether continue is enabled, the click methods switch between the form and the claim menu, and
 * GetFreeImpact turns the entered details into a saved request. The results are read back through
 * static VuzoEcoManager calls, which is also how a test plants an earlier name before the form
 * opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/eco/VuzoEcoCertificateUserDetailsPopup.h"
#include "game/framework/PopupManager.h"
#include "tests/game/eco/EcoFixture.h"

namespace {

using Form = VuzoEcoCertificateUserDetailsPopup;

// The rules are static functions of the text, so this test runs without the fixture's host or
// store.
TEST(CertificateFormRulesTest, NamesNeedThreeCharactersAndEmailsAnAddressOrNothing) {
    // Length is counted in characters after trimming: "  Al  " is six characters long yet fails as
    // two. In UTF-8 "Zoë" takes four bytes and "李小龙" nine, and both pass as three characters.
    const struct {
        const char* name;
        bool ok;
    } names[] = {{"", false},       {"Al", false}, {"Ali", true},
                 {"  Al  ", false}, {"Zoë", true}, {"李小龙", true}};
    for (const auto& c : names) EXPECT_EQ(Form::IsNameAcceptable(c.name), c.ok) << '"' << c.name << '"';
    // Unlike names, addresses are not trimmed, so a trailing space fails. The domain needs a dot
    // with text on both sides of it, which rules out "a@b", "a@.co", "a@b..co" and "a@b.".
    const struct {
        const char* email;
        bool ok;
    } emails[] = {{"", true},         {"a@b.co", true},   {"alice.moss+eco@mail.example.org", true},
                  {"alice", false},   {"@b.co", false},   {"a@b", false},
                  {"a@@b.co", false}, {"a@b.co ", false}, {"a b@c.de", false},
                  {"a@.co", false},   {"a@b..co", false}, {"a@b.", false}};
    for (const auto& c : emails) EXPECT_EQ(Form::IsEmailAcceptable(c.email), c.ok) << '"' << c.email << '"';
}

class CertificateFormTest : public EcoFixture {
protected:
    engine::GameObject* Rect(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    engine::InputField* Field(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = Rect(name, parent);
        auto* field = go->AddComponent<engine::InputField>();
        field->textComponent = Rect("text", go->transform())->AddComponent<engine::Text>();
        return field;
    }
    // The holder is inactive while the popups are wired and registered, so nothing under it
    // becomes active with references missing. MakeManager comes last and runs a frame, which gives
    // the activated popups one frame before a test shows them.
    void Build() {
        engine::GameObject* canvas = Rect("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* holder = Rect("Popups", canvas->transform());
        holder->SetActive(false);
        // A plain popup that gives the form company, so that closing all popups can be told from
        // closing the form alone.
        other = Rect("dotsecoEvent", holder->transform())->AddComponent<zentu::Popup>();
        form = Rect("dotsecoCertificateInput", holder->transform())->AddComponent<Form>();
        form->usernameInput = Field("name", form->transform());
        form->emailInput = Field("email", form->transform());
        form->validateInputButton = Rect("continue", form->transform())->AddComponent<engine::Button>();
        form->claimFreeButton = Rect("claim", form->transform())->AddComponent<engine::Button>();
        form->claimMenuBackButton = Rect("back", form->transform())->AddComponent<engine::Button>();
        form->formCanvasGroup = Rect("form", form->transform())->AddComponent<engine::CanvasGroup>();
        form->claimMenuGroup = Rect("claimMenu", form->transform())->AddComponent<engine::CanvasGroup>();
        auto* popups = holder->AddComponent<zentu::PopupManager>();
        // These strings are the keys that the tests pass to Show.
        popups->popupInfos.push_back({"dotsecoEvent", other});
        popups->popupInfos.push_back({"dotsecoCertificateInput", form});
        holder->SetActive(true);
        manager = MakeManager();
    }
    bool ContinueEnabled() const { return form->validateInputButton->GetInteractable(); }

    Form* form = nullptr;
    zentu::Popup* other = nullptr;
    VuzoEcoManager* manager = nullptr;
};

TEST_F(CertificateFormTest, ContinueFollowsTheFieldsBothWays) {
    // Has to be saved before the form is shown, because the prefill comes from the store.
    VuzoEcoManager::SetNameOnCertificate("Al");
    Build();
    zentu::PopupManager::Instance()->Show("dotsecoCertificateInput");
    host->RunFrame();
    EXPECT_EQ(form->usernameInput->GetText(), "Al") << "prefilled from the last request";
    EXPECT_FALSE(ContinueEnabled());
    // No frame runs between setting a text and reading the button, so the form must react within
    // SetText itself.
    form->usernameInput->SetText("Ali");
    EXPECT_TRUE(ContinueEnabled());
    form->usernameInput->SetText("Alice");
    form->emailInput->SetText("alice@");
    EXPECT_FALSE(ContinueEnabled()) << "a broken address holds continue back";
    form->emailInput->SetText("alice@example.org");
    EXPECT_TRUE(ContinueEnabled());
    form->usernameInput->SetText("Al");
    EXPECT_FALSE(ContinueEnabled()) << "clearing the name disables continue again";
    // The name is still "Al" at this point, so continue stays disabled until the next line makes
    // it long enough.
    form->emailInput->SetText("");
    form->usernameInput->SetText("Alice");
    EXPECT_TRUE(ContinueEnabled()) << "the e-mail may stay empty";
}

TEST_F(CertificateFormTest, ClaimingSavesTheDetailsOpensTheSceneAndClosesEveryPopup) {
    Build();
    zentu::PopupManager::Instance()->Show("dotsecoEvent");
    zentu::PopupManager::Instance()->Show("dotsecoCertificateInput");
    host->RunFrame();
    form->usernameInput->SetText("Alice Moss");
    form->ClickButton();
    EXPECT_GT(form->claimMenuGroup->GetAlpha(), 0.5f);
    // The form must stop taking clicks once the claim menu covers it.
    EXPECT_FALSE(form->formCanvasGroup->blocksRaycasts);
    form->ClickButtonBack();
    EXPECT_GT(form->formCanvasGroup->GetAlpha(), 0.5f);
    // Back returned to the form, so the claim menu is opened again before claiming.
    form->ClickButton();
    form->GetFreeImpact();
    host->RunFrame();
    EXPECT_EQ(VuzoEcoManager::NameOnCertificate(), "Alice Moss");
    EXPECT_EQ(VuzoEcoManager::EmailOnCertificate(), "") << "an empty e-mail is saved empty";
    EXPECT_EQ(VuzoEcoManager::RequestCertificateAmount(), 1);
    // The request is counted, but there is no certificate to view yet.
    EXPECT_FALSE(VuzoEcoManager::ViewCertificate().has_value());
    EXPECT_TRUE(zentu::PopupManager::Instance()->ActivePopups().empty());
}

TEST_F(CertificateFormTest, NothingIsRequestedWhileTheFieldsAreNotAcceptable) {
    Build();
    zentu::PopupManager::Instance()->Show("dotsecoCertificateInput");
    host->RunFrame();
    form->usernameInput->SetText("Jo");
    // Called directly, past the disabled continue button, so GetFreeImpact has to check the fields
    // itself. "Jo" is one character short.
    form->GetFreeImpact();
    EXPECT_EQ(VuzoEcoManager::RequestCertificateAmount(), 0);
    EXPECT_TRUE(form->IsShowing());
}

}  // namespace
