/*
 * Checks the settings popup together with the save and sound managers, across several runs of the
 * game. Each Run replaces the host, builds the managers and the popup anew and shows the popup,
 * while the folders on disk stay. State therefore passes from one run to the next only through
 * what was stored: the managers' data folder and the PlayerPrefsTovo store. The raw pointers in
 * the fixture belong to the latest Run, so a test must read them again after it.
 */
#include "game/menus/SettingsPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SaveManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ToggleSlider.h"
#include "game/saves/SaveContainer.h"
#include "tests/game/saves/SaveFixture.h"

namespace {

using Glyphor::SettingsPopup;
using zentu::SoundManager;

engine::GameObject* Rect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
}

/// The game scene's save and sound managers with the settings popup, on one data folder that
/// outlives each run.
class SettingsPopupTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
        // Made once for the test and not in Run, so a later run finds what an earlier one wrote.
        std::filesystem::create_directories(dir_ / "data");
    }
    void TearDown() override {
        // The host goes first, so whatever it does while closing still has the fixture's folders
        // in place.
        host.reset();
        SaveFixture::TearDown();
    }

    /// A new run of the game on the same folders.
    void Run() {
        engine::TestHostSettings settings;
        settings.dataDir = (dir_ / "data").string();
        host = NewHost(settings);
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        // Kept inactive until both managers are attached, so neither comes up without the other.
        managers->SetActive(false);
        managers->AddComponent<zentu::SaveManager>();
        sounds = managers->AddComponent<SoundManager>();
        managers->SetActive(true);

        engine::GameObject* canvas = Rect("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* holder = Rect("Popups", canvas->transform());
        holder->SetActive(false);
        popup = Rect("settings", holder->transform())->AddComponent<SettingsPopup>();
        popup->musicToggle = Rect("music", popup->transform())->AddComponent<zentu::ToggleSlider>();
        popup->soundToggle = Rect("sound", popup->transform())->AddComponent<zentu::ToggleSlider>();
        popup->versionText = Rect("version", popup->transform())->AddComponent<engine::Text>();
        popup->specialThanks = Rect("thanks", popup->transform());
        manager = holder->AddComponent<zentu::PopupManager>();
        // The id given here is the one Show looks up below, and it is registered before the holder
        // becomes active.
        manager->popupInfos.push_back({"settings", popup});
        holder->SetActive(true);
        host->RunFrame();
        manager->Show("settings");
        host->RunFrame();
    }

    std::unique_ptr<engine::TestHost> host;
    SoundManager* sounds = nullptr;
    SettingsPopup* popup = nullptr;
    zentu::PopupManager* manager = nullptr;
};

TEST_F(SettingsPopupTest, TheSwitchesShowTheSavedStatesAndSurviveARestart) {
    Run();
    // Nothing is stored yet, so this pair fixes the defaults: music and sound both on.
    EXPECT_TRUE(popup->musicToggle->IsOn());
    EXPECT_TRUE(popup->soundToggle->IsOn());
    popup->musicToggle->Toggle();
    EXPECT_FALSE(sounds->IsMusicOn());
    EXPECT_TRUE(sounds->IsSoundEffectsOn());
    host->Pause(true);  // the save file is written when the app pauses

    Run();
    EXPECT_FALSE(sounds->IsMusicOn());
    EXPECT_FALSE(popup->musicToggle->IsOn());
    EXPECT_TRUE(popup->soundToggle->IsOn());
    // Both switches are flipped, which leaves music on and sound off, the reverse of the state
    // just loaded. This run ends with Quit where the first ended with Pause, so both ways of
    // saving are covered.
    popup->soundToggle->Toggle();
    popup->musicToggle->Toggle();
    host->Quit();

    Run();
    EXPECT_TRUE(popup->musicToggle->IsOn());
    EXPECT_FALSE(popup->soundToggle->IsOn());
    EXPECT_FALSE(sounds->IsSoundEffectsOn());
}

TEST_F(SettingsPopupTest, TwentyTapsStoreTheEcoSwitchOnDiskBeforeQuitting) {
    Run();
    // Nineteen taps must leave no trace: no quit request and no stored key. The twentieth does
    // both.
    for (int i = 0; i < 19; ++i) popup->TappedVersion();
    EXPECT_FALSE(engine::Application::isQuitRequested());
    EXPECT_FALSE(PlayerPrefsTovo::HasKey(SaveContainer::DOTSECO_ACTIVE));
    popup->TappedVersion();
    EXPECT_TRUE(engine::Application::isQuitRequested());

    Restart();  // the store as the next start reads it from disk
    EXPECT_TRUE(SettingsPopup::IsEcoSwitchOn());
    Run();
    // Green marks the version label while the stored switch is on.
    EXPECT_EQ(popup->versionText->GetColor(), (engine::Color{0, 1, 0, 1}));
    // With the switch already on, taps are not counted at all. A counter that merely started over
    // at twenty would stand at 5 after these 25 taps.
    popup->taps = 0;
    for (int i = 0; i < 25; ++i) popup->TappedVersion();
    EXPECT_EQ(popup->taps, 0);
}

TEST_F(SettingsPopupTest, AStoredButOffEcoSwitchLeavesTheLabelAsItIs) {
    // The key exists but holds false, so this separates the stored value from the mere presence of
    // the key.
    PlayerPrefsTovo::SetBool(SaveContainer::DOTSECO_ACTIVE, false);
    Run();
    EXPECT_NE(popup->versionText->GetColor(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(SettingsPopupTest, TheThankYouLineShowsOnlyInEnglish) {
    struct Case {
        const char* language;
        bool shown;
    };
    // "EN" is there to show that the case of the language code does not matter. Each language is
    // saved before its Run, so a fresh popup picks it up.
    for (const Case& c : {Case{"en", true}, Case{"EN", true}, Case{"de", false}}) {
        SCOPED_TRACE(c.language);
        PlayerProfile::SetSavedLanguage(c.language);
        Run();
        EXPECT_EQ(popup->specialThanks->activeSelf(), c.shown);
    }
}

}  // namespace
