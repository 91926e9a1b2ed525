/*
 * Checks which languages the popup offers, how their names are written and what choosing one
 * changes. The fixture writes small asset files, starts a host on that folder and activates a
 * popup wired to a Localization object. The popup builds one button per language whose content is
 * complete; the tests read those buttons through Offered and Marked. A click has to update the
 * saved language, the localization, the displayed name and the marked button together.
 */
#include "game/menus/LanguagePopup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/framework/PopupManager.h"
#include "game/menus/LanguageButton.h"
#include "tests/game/saves/SaveFixture.h"

namespace {

using Glyphor::LanguageButton;
using Glyphor::LanguagePopup;

/// Assets in which English, German, Greek and Turkish ship whole; French lacks its extra words,
/// Russian its daily levels, and Azerbaijani, whose files are all there, has no content of its own.
class LanguagePopupTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
        const std::filesystem::path assets = dir_ / "assets";
        // The three lists differ on purpose: FR is absent from ExtraWords and RU from
        // DailyChallenge, while EN, DE, GR and TR appear in all three. Chapter and extra-word
        // files use capital codes and daily files small ones, which matters on a case-sensitive
        // file system.
        for (const char* id : {"EN", "DE", "GR", "FR", "RU", "AZ", "TR"})
            Write(assets / "Chapters" / ("CHAPTERS_" + std::string(id) + ".txt"));
        for (const char* id : {"en", "de", "gr", "fr", "az", "tr"})
            Write(assets / "Events" / "DailyChallenge" / (std::string(id) + ".txt"));
        for (const char* id : {"EN", "DE", "GR", "RU", "AZ", "TR"})
            Write(assets / "ExtraWords" / (std::string(id) + ".txt"));
        engine::TestHostSettings settings;
        // The folder is passed in before the host is created, so the popup finds these files when
        // it starts.
        settings.assetsDir = assets.string();
        host = NewHost(settings);

        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* holder = engine::GameObject::Create("Popups", canvas->transform());
        // Inactive during set-up, so the popup does not start before its localization, content
        // parent and button template are assigned.
        holder->SetActive(false);
        engine::GameObject* go = engine::GameObject::Create("languages", holder->transform());
        go->AddComponent<engine::RectTransform>();
        popup = go->AddComponent<LanguagePopup>();
        // Starts as false so that a later test can see that showing the popup turns it on.
        popup->canAndroidBackClosePopup = false;
        popup->localization = &localization;
        popup->content = go->transform();
        popup->closeButtons.push_back(
            engine::GameObject::Create("close", go->transform())->AddComponent<engine::Button>());
        popup->languageNameText =
            engine::GameObject::Create("name", go->transform())->AddComponent<engine::Text>();
        // The popup runs this function for each button it creates. It supplies the Button and the
        // label that LanguageButton needs, since there is no prefab to load.
        popup->buttonTemplate = {
            "language_button", [](engine::GameObject& b) {
                b.AddComponent<engine::RectTransform>();
                b.AddComponent<engine::Button>();
                auto* label =
                    engine::GameObject::Create("label", b.transform())->AddComponent<engine::Text>();
                b.AddComponent<LanguageButton>()->textUI = label;
            }};
        // Written in capitals although the language codes are in small letters, so finding the
        // current language has to ignore case. It is set before activation because the popup marks
        // its buttons from it.
        PlayerProfile::SetSavedLanguage("EN");
        manager = holder->AddComponent<zentu::PopupManager>();
        manager->popupInfos.push_back({"languages", popup});
        holder->SetActive(true);
        // The buttons exist after this frame, without a call to Show; several tests read them
        // right away.
        host->RunFrame();
    }
    void TearDown() override {
        host.reset();
        SaveFixture::TearDown();
    }
    // Creates the parent folders first, since opening a stream does not. The content is a mere
    // filler: these tests depend on which files exist.
    static void Write(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x\n";
    }
    std::vector<std::string> Offered() const {
        std::vector<std::string> codes;
        for (const auto& b : popup->Buttons()) codes.push_back(b->language);
        return codes;
    }
    // A button counts as marked when it cannot be pressed. While collecting, this also checks that
    // the marked label, and no other, is italic and that each label is bold, so each call tests
    // the styling as well.
    std::vector<std::string> Marked() const {
        std::vector<std::string> codes;
        for (const auto& b : popup->Buttons()) {
            const bool marked = !b->button->GetInteractable();
            EXPECT_EQ(b->textUI->GetFontStyle().italic, marked) << b->language;
            EXPECT_TRUE(b->textUI->GetFontStyle().bold);
            if (marked) codes.push_back(b->language);
        }
        return codes;
    }

    std::unique_ptr<engine::TestHost> host;
    engine::Localization localization;
    LanguagePopup* popup = nullptr;
    zentu::PopupManager* manager = nullptr;
};

TEST_F(LanguagePopupTest, OnlyLanguagesWhoseContentShipsAreOfferedInTheContentOrder) {
    std::vector<std::string> expected;
    // Filtering the parser's list, not writing the codes by hand, keeps its order in the
    // expectation. The fixed list below then pins that order and shows that "az" is left out even
    // though its files are present.
    for (const std::string& id : Glyphor::BundleJsonParser::languageIds()) {
        if (id == "en" || id == "de" || id == "gr" || id == "tr") expected.push_back(id);
    }
    EXPECT_EQ(Offered(), expected);
    EXPECT_EQ(expected, (std::vector<std::string>{"de", "en", "gr", "tr"}));
    for (const auto& b : popup->Buttons()) {
        EXPECT_EQ(b->textUI->GetText(), b->language == "gr"   ? "ΕΛΛΗΝΙΚΑ"
                                        : b->language == "de" ? "DEUTSCH"
                                        : b->language == "tr" ? "TÜRKÇE"
                                                              : "ENGLISH");
    }
}

TEST_F(LanguagePopupTest, EachNameIsInCapitalsByItsOwnLanguagesRules) {
    struct Case {
        const char* code;
        const char* label;
    };
    // Covers names that simple ASCII capitals would get wrong, such as the Lithuanian ų, the Czech
    // č and the Kazakh і. Japanese has no capitals and stays as it is, and an unknown code gives
    // an empty label. Codes such as "gr", "cz" and "ua" are not the ISO language codes, so a
    // standard locale lookup would not recognise them as these languages.
    const Case cases[] = {
        {"gr", "ΕΛΛΗΝΙΚΑ"},  // Greek capitals drop the tonos
        {"lt", "LIETUVIŲ KALBA"}, {"cz", "ČEŠTINA"},        {"kk", "ҚАЗАҚ ТІЛІ"},
        {"ua", "УКРАЇНСЬКА"},     {"ja", "日本語"},         {"id", "BAHASA INDONESIA"},
        {"az", "AZƏRBAYCAN"},     {"xx", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguagePopup::GetLanguageLabel(c.code), c.label) << c.code;
}

TEST_F(LanguagePopupTest, TheSavedLanguageIsMarkedWhateverItsCaseAndChoosingAnotherSwitches) {
    EXPECT_EQ(Marked(), std::vector<std::string>{"en"});
    bool cancelled = false;
    // The callback's first argument tells whether the popup was closed as cancelled; it is kept to
    // check how a choice closes it.
    manager->Show("languages", {}, [&](bool c, const zentu::PopupData&) { cancelled = c; });
    EXPECT_TRUE(popup->canAndroidBackClosePopup);
    EXPECT_TRUE(popup->closeButtons[0]->GetInteractable());

    for (const auto& b : popup->Buttons()) {
        // Invokes the click event directly, in place of a pointer press on the Greek button.
        if (b->language == "gr") b->button->onClick.Invoke();
    }
    EXPECT_FALSE(popup->IsShowing());
    // Choosing a language closes the popup by the cancel route, so a caller cannot use this flag
    // to tell a choice from a dismissal.
    EXPECT_TRUE(cancelled);
    // The saved value is now the button's own code in small letters, replacing the capital form
    // from the set-up.
    EXPECT_EQ(PlayerProfile::SavedLanguage(), "gr");
    EXPECT_EQ(localization.CurrentLanguage(), "gr");
    EXPECT_EQ(popup->languageNameText->GetText(), "ΕΛΛΗΝΙΚΑ");
    // The mark moves with the choice: English can be pressed again and Greek no longer can.
    EXPECT_EQ(Marked(), std::vector<std::string>{"gr"});
}

TEST_F(LanguagePopupTest, NamesAreLookedUpIgnoringCase) {
    // Names keep their normal spelling, with a capital in Ukrainian and none in Czech; only
    // GetLanguageLabel puts them in capitals. An unknown code gives an empty string.
    EXPECT_EQ(LanguagePopup::GetLanguageName("UA"), "Українська");
    EXPECT_EQ(LanguagePopup::GetLanguageName("cz"), "čeština");
    EXPECT_EQ(LanguagePopup::GetLanguageName("xx"), "");
}

}  // namespace
