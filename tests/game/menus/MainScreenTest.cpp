/*
 * Drives the home screen on a headless host and checks which of its parts show: the two locks with
 * their countdown captions, the boards entry and the sign-in hint. Build puts the scene together
 * by hand and runs one frame. A test then changes the stored progress, the language or the sign-in
 * state and goes through ShowHomeAgain before it reads the widgets. Progress and the remote switch
 * are static state outside the scene, so they can be set before or after Build, but the screen is
 * only expected to match after it has been entered.
 */
#include "game/menus/MainScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/ScreenManager.h"
#include "tests/game/saves/SaveFixture.h"

namespace {

engine::GameObject* Rect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// Plays the cloud sign-in service, with an answer the test sets through signedIn. It is a
// component so that it can sit on a GameObject, and an ICloudSignIn so that home->cloud accepts
// it.
class SignIn : public engine::Behaviour, public Glyphor::ICloudSignIn {
public:
    bool IsSignedIn() const override { return signedIn; }
    std::string GetEmail() const override { return ""; }
    std::string GetUserId() const override { return ""; }
    void OnGoogleSignInButtonClicked() override {}
    void OnLogoutButtonClicked() override { signedIn = false; }
    bool signedIn = true;
};

class MainScreenTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test compares
        // captions without its texts loaded.
        ASSERT_TRUE(localization.LoadFolder(GLYPHOR_SOURCE_DIR "/assets/Localization"));
        localization.SetCurrentLanguage("en");
    }
    void TearDown() override { SaveFixture::TearDown(); }
    void Build() {
        host = NewHost();
        engine::GameObject* canvas = Rect("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* holder = Rect("Screens", canvas->transform());
        // The holder stays inactive until the references and the screen list below are filled in,
        // so the screens are not brought up half wired.
        holder->SetActive(false);
        screens = holder->AddComponent<zentu::ScreenManager>();
        home = Rect("main", holder->transform())->AddComponent<zentu::MainScreen>();
        home->id = "main";
        home->localization = &localization;
        home->_boardsButton = Rect("boards", home->transform());
        home->_eventUnlockObject = Rect("event_lock", home->transform());
        home->_levelsForEventUnlockText =
            Rect("event_count", home->transform())->AddComponent<engine::Text>();
        home->_machineButton = Rect("machine", home->transform())->AddComponent<engine::CanvasGroup>();
        home->_machineUnlockObject = Rect("machine_lock", home->transform());
        home->_wordsForaAchineUnlockText =
            Rect("machine_count", home->transform())->AddComponent<engine::Text>();
        home->_cloudSavePopup = Rect("cloud_hint", home->transform());
        auto* game = Rect("game", holder->transform())->AddComponent<zentu::Screen>();
        game->id = "game";
        // The "game" screen has no content. It is there so that ShowHomeAgain has somewhere to go
        // when it leaves home.
        screens->screens = {home, game};
        holder->SetActive(true);
        host->RunFrame();
    }
    /// Leaves home and comes back, as the player does.
    void ShowHomeAgain() {
        screens->Show("game");
        screens->Home();
    }

    engine::Localization localization;
    std::unique_ptr<engine::TestHost> host;
    zentu::ScreenManager* screens = nullptr;
    zentu::MainScreen* home = nullptr;
};

TEST_F(MainScreenTest, TheLocksCountWhatIsStillMissingAndOpenAtTheirThresholds) {
    Build();
    // Build assigns no cloud service, and the hint is expected to stay hidden in that state.
    EXPECT_TRUE(home->_boardsButton->activeSelf());
    EXPECT_FALSE(home->_cloudSavePopup->activeSelf());
    struct Case {
        int level, words, extra;
        const char* eventText;  // null: open
        const char* machineText;
    };
    // Captions show the threshold minus the progress. At level 249 that is 250 - 249 = 1, and with
    // 60 words and 39 extra words it is 100 - 99 = 1, so both kinds of word count. The caption
    // keeps its plural at 1. Reaching the threshold exactly, 250 or 60 + 40, already opens the
    // lock.
    const Case cases[] = {
        {0, 0, 0, "250 LEVELS", "100 WORDS"},
        {249, 60, 39, "1 LEVELS", "1 WORDS"},
        {250, 60, 40, nullptr, nullptr},
        {400, 500, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerProfile::SetMaxLevel(c.level);
        PlayerProfile::SetWordsFound(c.words);
        PlayerProfile::SetExtraWordsFound(c.extra);
        ShowHomeAgain();
        EXPECT_EQ(home->_eventUnlockObject->activeSelf(), c.eventText != nullptr);
        // A null text stands for an open lock and cannot be compared as a string, so the caption
        // is read only while the lock shows.
        if (c.eventText != nullptr) {
            EXPECT_EQ(home->_levelsForEventUnlockText->GetText(), c.eventText);
        }
        EXPECT_EQ(home->_machineUnlockObject->activeSelf(), c.machineText != nullptr);
        // The machine takes clicks exactly when its lock is hidden.
        EXPECT_EQ(home->_machineButton->blocksRaycasts, c.machineText == nullptr);
        if (c.machineText != nullptr) {
            EXPECT_EQ(home->_wordsForaAchineUnlockText->GetText(), c.machineText);
        }
    }
}

TEST_F(MainScreenTest, TheLockCaptionsTakeTheCapitalsOfTheLanguageShown) {
    Build();
    struct Case {
        const char* language;
        const char* eventText;
        const char* machineText;
    };
    // No progress is set, so the captions carry the full 250 and 100. Turkish needs the dotted
    // capital U+0130 where plain uppercasing gives I, the Greek capitals carry no accents, and
    // German keeps its umlaut.
    const Case cases[] = {
        {"tr", "250 SEV\u0130YELER", "100 KEL\u0130MELER"},
        {"gr", "250 \u0395\u03A0\u0399\u03A0\u0395\u0394\u0391", "100 \u039B\u0395\u039E\u0395\u0399\u03A3"},
        {"de", "250 LEVEL", "100 W\u00D6RTER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        localization.SetCurrentLanguage(c.language);
        ShowHomeAgain();
        EXPECT_EQ(home->_levelsForEventUnlockText->GetText(), c.eventText);
        EXPECT_EQ(home->_wordsForaAchineUnlockText->GetText(), c.machineText);
    }
}

TEST_F(MainScreenTest, TheBoardsEntryFollowsTheRemoteSwitch) {
    // Set before Build, because the button is checked straight after it, without a return to home.
    Tovo::Firebase_RemoteConfig::UseBoardsFeature = false;
    Build();
    EXPECT_FALSE(home->_boardsButton->activeSelf());
}

TEST_F(MainScreenTest, TheSignInHintShowsOnlyToAPlayerWhoIsSignedOut) {
    Build();
    auto* cloud = engine::GameObject::Create("Cloud")->AddComponent<SignIn>();
    home->cloud = cloud;
    ShowHomeAgain();
    EXPECT_FALSE(home->_cloudSavePopup->activeSelf());
    // The same service object changes its answer, so the hint has to be worked out again on each
    // return to home.
    cloud->signedIn = false;
    ShowHomeAgain();
    EXPECT_TRUE(home->_cloudSavePopup->activeSelf());
}

}  // namespace
