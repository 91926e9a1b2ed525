/*
 * Walks the game's menus as a player would, on a headless host with the real game scene. Boot
 * loads the scene over the fixture's data folder, and a test then taps objects by name or by the
 * place they are drawn; each input is followed by a settling time so that screen and popup
 * transitions are over before anything is checked. Progress and settings live in the data folder,
 * so a second Boot after Quit continues as a later run of the same player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ToggleSlider.h"
#include "game/menus/CategoryItemUI.h"
#include "game/menus/LanguageButton.h"
#include "game/menus/LanguagePopup.h"
#include "game/menus/LevelItemUI.h"
#include "game/menus/LevelPreviewText.h"
#include "game/menus/UIController.h"
#include "scenes/menus/MenuScene.h"
#include "tests/scenes/play/PlayKit.h"

namespace menus_test {
namespace {

using scenes::MenuScene;

/// The game scene driven through its menus by taps and the back key only.
struct MenuFlow : play_test::PlayFixture {
    /// Starts the app and lets it open whatever it opens with, the first level or the home screen.
    void Boot() {
        // May be called again after Quit: host and localization are made anew, while the data
        // folder stays and brings back the saved progress.
        engine::TestHostSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = play_test::AssetsDir();
        host = std::make_unique<engine::TestHost>(settings);
        // The scene receives a plain pointer to this object, so the fixture has to keep it alive
        // as long as the scene.
        localization = std::make_unique<engine::Localization>();
        test_support::LoadGameScene(localization.get());
        ASSERT_TRUE(host->RunUntil([] { return Glyphor::UIController::Exists(); }, 2000)) << "no menus";
        // The app needs a moment to decide between a level and the home screen; before that, an
        // empty CurrentActiveLevel would prove nothing.
        host->RunFor(0.5f);
        // On the home screen there is no level whose words could be loading, so the wait applies
        // to a first run.
        if (Game().CurrentActiveLevel) {
            ASSERT_TRUE(host->RunUntil([this] { return !Game().IsLoadingWords(); }, 2000));
        }
        Settle();
    }

    static std::string ScreenId() { return zentu::ScreenManager::Instance()->CurrentScreenId(); }
    void BackKey() {
        engine::EventSystem::Current()->KeyDown(engine::UiKey::Escape);
        // One frame handles the key, then the screen change or the closing popup gets time to
        // finish.
        host->RunFrame();
        Settle(0.6f);
    }
    void TapAndSettle(const std::string& name) {
        Tap(name);
        Settle(0.6f);
    }
    void TapRow(const engine::Component& row) {
        // Taps the place where the row's own rect lies, so a row found by Rows needs no name.
        Tap(ScreenOf(*row.GetComponent<engine::RectTransform>()));
        Settle(0.6f);
    }
    // Collects the active rows of a list in display order. A row may sit on a direct child of the
    // container or two levels below that child, for lists that group their rows; a component on
    // the level in between is not looked at. An inactive child is skipped together with everything
    // under it.
    template <class Row>
    static std::vector<Row*> Rows(engine::Transform* container) {
        std::vector<Row*> rows;
        for (int i = 0; i < container->childCount(); ++i) {
            engine::GameObject* go = container->GetChild(i)->gameObject();
            if (!go->activeSelf()) continue;
            if (auto* row = go->GetComponent<Row>()) rows.push_back(row);
            for (int j = 0; j < go->transform()->childCount(); ++j)
                for (int k = 0; k < go->transform()->GetChild(j)->childCount(); ++k) {
                    engine::GameObject* inner = go->transform()->GetChild(j)->GetChild(k)->gameObject();
                    if (auto* nested = inner->GetComponent<Row>(); nested != nullptr && inner->activeSelf())
                        rows.push_back(nested);
                }
        }
        return rows;
    }
    // Needs a finished Boot, as the instance is used without a null check.
    static Glyphor::UIController& Menus() { return *Glyphor::UIController::Instance(); }
    // An unset reference counts as not shown. The object's own flag is read, whatever its parents'
    // state.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

// One long walk in which each part starts from the state the last one left: four levels finished,
// the lists, the languages, the settings, then a second run. It needs an unused profile, because
// the level numbers are absolute.
TEST_F(MenuFlow, FirstRunPlaysOnThenTheListsLanguagesAndSettingsWorkByTapsAndTheBackKey) {
    Boot();
    ASSERT_TRUE(Game().CurrentActiveLevel) << "a first run starts playing";
    EXPECT_EQ(LevelNumber(), 1);
    EXPECT_EQ(ScreenId(), "game");

    // Level 1 pays on its popup and plays on to level 2; the first landmark's four levels are done.
    const int pointsBefore = PlayerProfile::GlobalScore();
    FinishLevel();
    ASSERT_EQ(LevelNumber(), 2);
    EXPECT_GT(PlayerProfile::GlobalScore(), pointsBefore);
    FinishLevel();
    FinishLevel();
    // Read just before the fourth level, so the coins of levels 1 to 3 are not taken for the
    // landmark's prize. The check uses "at least", which leaves room for other coins paid by that
    // level.
    const int coinsBefore = PlayerProfile::Coins();
    FinishLevel();
    ASSERT_EQ(LevelNumber(), 5);
    EXPECT_GE(PlayerProfile::Coins(), coinsBefore + 50) << "the landmark's prize";

    // Home, then the chapters: the first landmark done, the second to play, the rest locked.
    BackKey();
    ASSERT_EQ(ScreenId(), MenuScene::HomeScreenId);
    TapAndSettle("ChaptersButton");
    ASSERT_EQ(ScreenId(), MenuScene::PackScreenId);
    std::vector<Glyphor::CategoryItemUI*> landmarks =
        Rows<Glyphor::CategoryItemUI>(Menus().packListContainer.Get());
    // Guards the indexing below, which reads the first four rows.
    ASSERT_GT(landmarks.size(), 4u);
    // Exactly one of the three icons is expected on each row.
    struct Expect {
        bool play, locked, completed;
    };
    const Expect expected[] = {
        {false, false, true}, {true, false, false}, {false, true, false}, {false, true, false}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("landmark row " + std::to_string(i));
        EXPECT_EQ(Shown(landmarks[i]->playIcon), expected[i].play);
        EXPECT_EQ(Shown(landmarks[i]->lockedIcon), expected[i].locked);
        EXPECT_EQ(Shown(landmarks[i]->completedIcon), expected[i].completed);
        // A completed landmark can still be opened; being locked is what takes the tap away.
        EXPECT_EQ(landmarks[i]->UIButton()->GetInteractable(), !expected[i].locked);
    }
    EXPECT_EQ(landmarks[1]->numberOfLevelsText->GetText(), "Levels 5 - 12");

    // A locked landmark does not open; the second opens its levels, level 5 next to play.
    TapRow(*landmarks[2]);
    EXPECT_EQ(ScreenId(), MenuScene::PackScreenId);
    TapRow(*landmarks[1]);
    ASSERT_EQ(ScreenId(), MenuScene::LevelScreenId);
    std::vector<Glyphor::LevelItemUI*> levels = Rows<Glyphor::LevelItemUI>(Menus().levelListContainer.Get());
    // Levels 5 to 12 make 12 - 5 + 1 = 8 rows.
    ASSERT_EQ(levels.size(), 8u);
    EXPECT_EQ(levels[0]->displayNameText->GetText(), "Level 5");
    EXPECT_TRUE(levels[0]->IsCurrentLevel());
    EXPECT_FALSE(Shown(levels[0]->lockedIndicator));
    // Leaving for the menus did not end level 5: it is still the active level, and the row
    // previews its letters.
    EXPECT_EQ(levels[0]->levelPreview->Label()->GetText(), Game().CurrentActiveLevel->levelData->Letters());
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE("level row " + std::to_string(i));
        EXPECT_TRUE(Shown(levels[i]->lockedIndicator));
        EXPECT_FALSE(levels[i]->levelPreview->gameObject()->activeSelf());
        EXPECT_FALSE(levels[i]->UIButton()->GetInteractable());
    }

    // A level from the list, and the back key returns to the list.
    TapRow(*levels[0]);
    ASSERT_EQ(ScreenId(), "game");
    EXPECT_EQ(LevelNumber(), 5);
    // Three presses undo the way in one step at a time: game, levels, landmarks, home.
    BackKey();
    EXPECT_EQ(ScreenId(), MenuScene::LevelScreenId);
    BackKey();
    EXPECT_EQ(ScreenId(), MenuScene::PackScreenId);
    BackKey();
    ASSERT_EQ(ScreenId(), MenuScene::HomeScreenId);

    // Languages: the shipped ones in the content order, English marked as the current one; the back
    // key closes it.
    TapAndSettle("LanguageButton");
    // Belongs to the current run; after the second Boot it has to be fetched again.
    zentu::PopupManager* popups = zentu::PopupManager::Instance();
    ASSERT_TRUE(popups->IsPopupShowing(MenuScene::LanguagePopupId));
    // The lookup returns the popup's base type, and the cast is not checked at run time; it relies
    // on this id belonging to a LanguagePopup.
    auto* languages = static_cast<Glyphor::LanguagePopup*>(popups->GetPopupById(MenuScene::LanguagePopupId));
    const std::vector<std::string> shipped = Glyphor::BundleJsonParser::ShippedLanguageIds();
    ASSERT_EQ(languages->Buttons().size(), shipped.size());
    Glyphor::LanguageButton* english = nullptr;
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        Glyphor::LanguageButton* button = languages->Buttons()[i].Get();
        EXPECT_EQ(button->language, shipped[i]);
        EXPECT_EQ(button->textUI->GetText(), Glyphor::LanguagePopup::GetLanguageLabel(shipped[i]));
        // Each language can be chosen except the current one, which is English here.
        EXPECT_EQ(button->button->GetInteractable(), shipped[i] != "en") << shipped[i];
        if (shipped[i] == "en") english = button;
    }
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->textUI->GetText(), "ENGLISH");
    EXPECT_FALSE(english->button->GetInteractable()) << "the current language is marked";
    engine::Transform* mark = english->transform()->Find("chosen");
    ASSERT_NE(mark, nullptr);
    // Asks for the whole hierarchy, since a mark that is switched on under a hidden parent would
    // not be seen.
    EXPECT_TRUE(mark->gameObject()->activeInHierarchy()) << "and shows as chosen";
    BackKey();
    EXPECT_FALSE(popups->IsPopupShowing(MenuScene::LanguagePopupId));

    // Settings: both switches off by taps, and closed.
    TapAndSettle("SettingsButton");
    ASSERT_TRUE(popups->IsPopupShowing(MenuScene::SettingsPopupId));
    // Both switches start on, so one tap each turns them off.
    TapAndSettle("MusicToggle");
    TapAndSettle("SoundToggle");
    EXPECT_FALSE(zentu::SoundManager::Instance()->IsMusicOn());
    EXPECT_FALSE(zentu::SoundManager::Instance()->IsSoundEffectsOn());
    TapAndSettle("SettingsCloseButton");
    EXPECT_FALSE(popups->IsPopupShowing(MenuScene::SettingsPopupId));

    // A later run opens on the home screen, the switches as they were left.
    Quit();
    Boot();
    EXPECT_EQ(ScreenId(), MenuScene::HomeScreenId);
    EXPECT_FALSE(Game().CurrentActiveLevel) << "a later run waits on the home screen";
    // Level 5 was left unfinished, so the play button offers it again.
    EXPECT_EQ(Menus().playButtonText->GetText(), "Level 5");
    EXPECT_FALSE(zentu::SoundManager::Instance()->IsMusicOn());
    EXPECT_FALSE(zentu::SoundManager::Instance()->IsSoundEffectsOn());
    TapAndSettle("SettingsButton");
    popups = zentu::PopupManager::Instance();
    ASSERT_TRUE(popups->IsPopupShowing(MenuScene::SettingsPopupId));
    // The sound manager and the switches are checked separately: a restored setting could still be
    // drawn the wrong way round.
    EXPECT_FALSE(engine::GameObject::Find("MusicToggle")->GetComponent<zentu::ToggleSlider>()->IsOn());
    EXPECT_FALSE(engine::GameObject::Find("SoundToggle")->GetComponent<zentu::ToggleSlider>()->IsOn());
}

// Solves level 1 by tracing its words and then leaves the popup alone, to show that no tap is
// needed to go on.
TEST_F(MenuFlow, TheLevelCompleteCountdownPlaysOnByItself) {
    Boot();
    ASSERT_EQ(LevelNumber(), 1);
    std::vector<std::string> words;
    // The words are copied first, because solving the last one can replace the level while the
    // loop is still running.
    for (const auto& w : Level().levelData->Words()) words.push_back(w.Word);
    for (const std::string& w : words) {
        Trace(w);
        Settle(0.3f);
    }
    ASSERT_TRUE(host->RunUntil(
        [] {
            return zentu::PopupManager::Instance()->IsPopupShowing(scenes::MainScene::LevelCompletePopupId);
        },
        600));
    // No tap: the countdown runs out and the next level starts.
    host->RunFor(static_cast<float>(Tovo::Firebase_RemoteConfig::AutoContinueTimerSec) + 5.0f);
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_FALSE(zentu::PopupManager::Instance()->IsPopupShowing(scenes::MainScene::LevelCompletePopupId));
}

TEST_F(MenuFlow, TheMenusCaptionsFollowTheLanguageAndReadAsEnglishWhereATermIsMissing) {
    Boot();
    // Adds a language with two terms to those already loaded. The sound switch gets none on
    // purpose, so that its caption has to fall back.
    ASSERT_TRUE(
        localization->LoadCsv("Key,xx\nSettings/Title,EINSTELLUNGEN\nSettings/Music,Musik\n", "xx.csv"));
    // A first run opens in a level, and the settings button is on the home screen.
    BackKey();
    ASSERT_EQ(ScreenId(), MenuScene::HomeScreenId);
    TapAndSettle("SettingsButton");
    auto* popups = zentu::PopupManager::Instance();
    ASSERT_TRUE(popups->IsPopupShowing(MenuScene::SettingsPopupId));
    engine::Transform* card = popups->GetPopupById(MenuScene::SettingsPopupId)->transform()->Find("card");
    ASSERT_NE(card, nullptr);
    // A wrong path gives "?", which fails the comparison with a readable value instead of crashing
    // on a null pointer.
    const auto text = [card](const char* path) {
        engine::Transform* t = card->Find(path);
        return t != nullptr ? t->gameObject()->GetComponent<engine::Text>()->GetText() : std::string("?");
    };
    EXPECT_EQ(text("ribbon/title"), "SETTINGS");
    // A language the shipped terms have no column for, with two terms of its own.
    localization->SetCurrentLanguage("xx");
    EXPECT_EQ(text("ribbon/title"), "EINSTELLUNGEN");
    EXPECT_EQ(text("MusicToggleRow/name"), "Musik");
    EXPECT_EQ(text("SoundToggleRow/name"), "Sound effects") << "no term in that language: English";
    localization->SetCurrentLanguage("en");
    EXPECT_EQ(text("ribbon/title"), "SETTINGS");
    EXPECT_EQ(text("MusicToggleRow/name"), "Music");
}

// First checks the layout of all the language pills as drawn, then chooses two of them by tapping
// those places, so a pill drawn in the wrong spot would show up in both halves.
TEST_F(MenuFlow, EveryShippedLanguageIsDrawnInsideTheCardAndATapOnItsPillSwitchesToIt) {
    Boot();
    if (ScreenId() != MenuScene::HomeScreenId) BackKey();
    ASSERT_EQ(ScreenId(), MenuScene::HomeScreenId);
    zentu::PopupManager* popups = zentu::PopupManager::Instance();
    // The popup can be looked up before it has been opened, and the pointer stays good over the
    // closings and openings below.
    auto* languages = static_cast<Glyphor::LanguagePopup*>(popups->GetPopupById(MenuScene::LanguagePopupId));
    ASSERT_NE(languages, nullptr);
    // Finds a button by its language code, passing over empty references; null means the language
    // has no button.
    const auto buttonOf = [languages](const std::string& code) -> Glyphor::LanguageButton* {
        for (const auto& ref : languages->Buttons())
            if (ref && ref->language == code) return ref.Get();
        return nullptr;
    };
    // Edges that touch still count as inside.
    const auto inside = [](const engine::UiRect& inner, const engine::UiRect& outer) {
        return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
               inner.yMax <= outer.yMax;
    };

    TapAndSettle("LanguageButton");
    ASSERT_TRUE(popups->IsPopupShowing(MenuScene::LanguagePopupId));
    engine::Transform* cardT = languages->transform()->Find("card");
    ASSERT_NE(cardT, nullptr);
    const engine::UiRect card =
        engine::ScreenRectOf(*cardT->gameObject()->GetComponent<engine::RectTransform>());
    // The whole screen as a rect from the origin, to be compared with what ScreenRectOf returns.
    const engine::UiRect screen =
        engine::UiRect::FromPosSize(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                    static_cast<float>(engine::Screen::height()));
    EXPECT_TRUE(inside(card, screen)) << "the card fits the screen";
    const std::vector<std::string> shipped = Glyphor::BundleJsonParser::ShippedLanguageIds();
    ASSERT_EQ(languages->Buttons().size(), shipped.size());
    std::vector<engine::UiRect> drawn;
    for (const std::string& code : shipped) {
        SCOPED_TRACE(code);
        Glyphor::LanguageButton* button = buttonOf(code);
        ASSERT_NE(button, nullptr);
        const engine::UiRect r = engine::ScreenRectOf(*button->GetComponent<engine::RectTransform>());
        EXPECT_FALSE(r.Empty());
        EXPECT_TRUE(inside(r, card)) << "drawn inside the card";
        // Each pill is compared with those before it, so every pair is checked once; adding it to
        // the list afterwards keeps it from being compared with itself.
        for (const engine::UiRect& other : drawn) {
            // A gap along one axis is enough, and touching edges count as apart: a pill ending at
            // x = 300 and one starting at x = 300 do not overlap.
            const bool apart =
                r.xMin >= other.xMax || r.xMax <= other.xMin || r.yMin >= other.yMax || r.yMax <= other.yMin;
            EXPECT_TRUE(apart) << "overlaps an earlier language's pill";
        }
        drawn.push_back(r);
        // The name fits its pill: at most two lines, none dropped.
        EXPECT_LE(button->textUI->LineCount(), 2);
        EXPECT_FALSE(button->textUI->Truncated());
    }

    // Languages at the end of the list, chosen by a tap where their pills are drawn.
    for (const std::string code : {"tr", "ua"}) {
        SCOPED_TRACE(code);
        // On the first pass the popup is still open from the layout checks; choosing a language
        // closed it, so the second pass opens it again.
        if (!popups->IsPopupShowing(MenuScene::LanguagePopupId)) TapAndSettle("LanguageButton");
        ASSERT_TRUE(popups->IsPopupShowing(MenuScene::LanguagePopupId));
        Glyphor::LanguageButton* button = buttonOf(code);
        ASSERT_NE(button, nullptr);
        // The current language's button takes no tap, so the code chosen must not be the current
        // one yet.
        ASSERT_TRUE(button->button->GetInteractable());
        Tap(ScreenOf(*button->GetComponent<engine::RectTransform>()));
        Settle(0.6f);
        EXPECT_FALSE(popups->IsPopupShowing(MenuScene::LanguagePopupId)) << "choosing closes the popup";
        // The choice has to reach both places: the profile, for the next run, and the
        // localization, for the captions shown now.
        EXPECT_EQ(PlayerProfile::SavedLanguage(), code);
        EXPECT_EQ(localization->CurrentLanguage(), code);
        // Closing hides the popup but keeps its buttons, so the state of this one can still be
        // read.
        EXPECT_FALSE(button->button->GetInteractable()) << "now the marked one";
    }
}

}  // namespace
}  // namespace menus_test
