// The game as a player meets it: the real window host under SDL's offscreen driver, with mouse,
// finger and key events pushed into SDL's own queue.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/glyphor/GameApp.h"
#include "engine/backend/headless/TestHost.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Unicode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LetterUI.h"
#include "game/puzzle/LetterWheel.h"
#include "game/puzzle/WordBoardCell.h"
#include "game/puzzle/WordBoardGrid.h"
#include "game/saves/PlayerProfile.h"
#include "scenes/main/MainScene.h"
#include "scenes/menus/MenuScene.h"
#include "tests/fixtures/PlayProcess.h"

namespace {

using Glyphor::GameController;
using Glyphor::WordBoardCell;

std::string AssetsDir() {
    const char* env = std::getenv("GLYPHOR_ASSETS_DIR");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string(GLYPHOR_SOURCE_DIR) + "/assets";
}

/// The game program's window over a fresh data folder; input goes in as SDL events only.
class WindowPlay : public ::testing::Test {
protected:
    WindowPlay() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::TestHostSettings settings;
        settings.assetsDir = AssetsDir();
        test = std::make_unique<engine::TestHost>(settings);
        // An English device: on an unidentified one the first run opens the language popup over the level.
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        engine::SdlHostSettings window;
        window.vsync = false;
        window.audio = false;
        GameApp::ConfigureWindow(window);
        host = std::make_unique<engine::SdlHost>(test->engine(), window);
    }
    ~WindowPlay() override {
        if (host) host->Shutdown();
        host.reset();
        test.reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(host->Frame(1.0f / 60.0f));
    }
    bool FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!host->Frame(1.0f / 60.0f)) return false;
        }
        return done();
    }

    static GameController& Game() { return *GameController::Instance(); }
    static Glyphor::ActiveLevel& Level() { return *Game().CurrentActiveLevel; }
    static bool IsFound(const std::string& word) {
        const auto& found = Level().levelSaveData->foundWords;
        return std::find(found.begin(), found.end(), word) != found.end();
    }
    static Glyphor::LetterWheel& Wheel() {
        return *engine::GameObject::Find("LetterWheel")->GetComponent<Glyphor::LetterWheel>();
    }
    static Glyphor::WordBoardGrid& Board() {
        return *engine::GameObject::Find("WordBoardGrid")->GetComponent<Glyphor::WordBoardGrid>();
    }
    static int RevealedCells() {
        int n = 0;
        for (const auto& ref : Board().currentCells)
            if (ref && ref->CurrentState != WordBoardCell::State::Blank) ++n;
        return n;
    }

    /// Screen point (canvas pixels, y up) of the centre of an object's rect.
    static engine::Vector2 ScreenOf(const engine::RectTransform& rt) {
        return engine::Canvas::RectToScreen(rt).Apply(rt.rect().center());
    }
    static engine::Vector2 ScreenOf(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go != nullptr ? ScreenOf(*go->GetComponent<engine::RectTransform>()) : engine::Vector2{};
    }
    /// The window point (screen coordinates, y down) that shows a screen point.
    SDL_FPoint WindowOf(engine::Vector2 p) const { return host->renderer().view().ToOutput(p.x, p.y); }

    void Mouse(Uint32 type, engine::Vector2 at) {
        const SDL_FPoint w = WindowOf(at);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = 0;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = static_cast<Sint32>(w.x);
            e.motion.y = static_cast<Sint32>(w.y);
        } else {
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(w.x);
            e.button.y = static_cast<Sint32>(w.y);
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Click(engine::Vector2 at) {
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frames(1);
    }
    /// A finger tap, with the mouse press SDL makes up for it, as a touch screen sends them.
    void FingerTap(engine::Vector2 at) {
        const SDL_FPoint w = WindowOf(at);
        const engine::CanvasView& view = host->renderer().view();
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event touch{};
            touch.type = type;
            touch.tfinger.touchId = 1;
            touch.tfinger.fingerId = 7;
            touch.tfinger.x = w.x / static_cast<float>(view.outputWidth);
            touch.tfinger.y = w.y / static_cast<float>(view.outputHeight);
            touch.tfinger.pressure = 1.0f;
            ASSERT_EQ(SDL_PushEvent(&touch), 1);
            SDL_Event mouse{};
            mouse.type = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            mouse.button.which = SDL_TOUCH_MOUSEID;
            mouse.button.button = SDL_BUTTON_LEFT;
            mouse.button.state = type == SDL_FINGERDOWN ? SDL_PRESSED : SDL_RELEASED;
            mouse.button.x = static_cast<Sint32>(w.x);
            mouse.button.y = static_cast<Sint32>(w.y);
            ASSERT_EQ(SDL_PushEvent(&mouse), 1);
            Frames(1);
        }
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Frames(1);
    }

    /// The drawn centres of the wheel letters that spell the word, each letter used once.
    std::vector<engine::Vector2> LetterCentres(const std::string& word) {
        std::vector<engine::Vector2> points;
        std::vector<const Glyphor::LetterUI*> used;
        for (char ch : word) {
            const Glyphor::LetterUI* pick = nullptr;
            for (const auto& ref : Wheel().letterUIs) {
                const Glyphor::LetterUI* letter = ref.Get();
                if (letter == nullptr || std::find(used.begin(), used.end(), letter) != used.end()) continue;
                if (letter->letterText->GetText() == std::string(1, ch)) {
                    pick = letter;
                    break;
                }
            }
            EXPECT_NE(pick, nullptr) << "no free letter " << ch << " for " << word;
            if (pick == nullptr) return {};
            used.push_back(pick);
            points.push_back(ScreenOf(*pick->RectT()));
        }
        return points;
    }
    /// Presses the first letter's drawn centre, drags over the others and lets go, with the mouse.
    void Trace(const std::string& word) { DragThrough(LetterCentres(word), word); }
    void DragThrough(const std::vector<engine::Vector2>& points, const std::string& word) {
        ASSERT_FALSE(points.empty());
        Mouse(SDL_MOUSEBUTTONDOWN, points.front());
        Frames(1);
        ASSERT_EQ(Wheel().selectedLetterUIs.size(), 1u)
            << "a press on the first letter of " << word << " starts the trace";
        for (std::size_t i = 1; i < points.size(); ++i)
            for (int s = 1; s <= 6; ++s) {
                Mouse(SDL_MOUSEMOTION,
                      engine::Vector2::LerpUnclamped(points[i - 1], points[i], static_cast<float>(s) / 6.0f));
                Frames(1);
            }
        Mouse(SDL_MOUSEBUTTONUP, points.back());
        Frames(20);
    }
    /// Traces a board word by the level's own letters (what each wheel letter stands for), in any script.
    void TraceLevelWord(const std::string& levelWord) {
        std::vector<engine::Vector2> points;
        std::vector<const Glyphor::LetterUI*> used;
        for (char32_t c : engine::Unicode::Decode(levelWord)) {
            const std::string wanted = engine::Unicode::Encode(std::u32string(1, c));
            const Glyphor::LetterUI* pick = nullptr;
            for (const auto& ref : Wheel().letterUIs) {
                const Glyphor::LetterUI* letter = ref.Get();
                if (letter != nullptr && letter->letter == wanted &&
                    std::find(used.begin(), used.end(), letter) == used.end()) {
                    pick = letter;
                    break;
                }
            }
            ASSERT_NE(pick, nullptr) << "no free letter " << wanted << " for " << levelWord;
            used.push_back(pick);
            points.push_back(ScreenOf(*pick->RectT()));
        }
        DragThrough(points, levelWord);
    }
    void TraceTheRest() {
        std::vector<std::string> words;
        for (const auto& w : Level().levelData->Words()) words.push_back(w.Word);
        for (const std::string& w : words)
            if (!IsFound(w)) Trace(w);
    }
    static bool PopupShowing(const char* id) { return zentu::PopupManager::Instance()->IsPopupShowing(id); }

    /// First, so that it outlives the scenes the engine tears down.
    GameApp game;
    std::unique_ptr<engine::TestHost> test;
    std::unique_ptr<engine::SdlHost> host;
};

TEST_F(WindowPlay, TwoLevelsWithMouseFingerAndBackKey) {
    ASSERT_TRUE(host->ok());
    game.Load(host->defaultFont(), false);
    game.Attach(*host);
    ASSERT_TRUE(FramesUntil(test_support::LevelRunning, 3000)) << "the first run opens a level";
    Frames(60);
    ASSERT_TRUE(FramesUntil([] { return !Wheel().isAnimatingLetters; }, 600));
    ASSERT_EQ(Level().levelData->GameLevelNumber, 1);

    // Every letter takes a press on its drawn centre, the top one included; a lone letter is no word.
    for (const auto& ref : Wheel().letterUIs) {
        const engine::Vector2 centre = ScreenOf(*ref->RectT());
        Mouse(SDL_MOUSEBUTTONDOWN, centre);
        Frames(1);
        EXPECT_EQ(Wheel().selectedLetterUIs.size(), 1u) << ref->letterText->GetText();
        Mouse(SDL_MOUSEBUTTONUP, centre);
        Frames(20);
    }
    EXPECT_TRUE(Level().levelSaveData->foundWords.empty());

    TraceTheRest();
    ASSERT_TRUE(FramesUntil([] { return PopupShowing(scenes::MainScene::LevelCompletePopupId); }, 300));
    Frames(30);
    Click(ScreenOf("PlayNextButton"));
    ASSERT_TRUE(FramesUntil([] { return Level().levelData->GameLevelNumber == 2; }, 300));
    Frames(60);

    // One press on "?" reveals one letter at one price.
    const int coins = PlayerProfile::Coins();
    Click(ScreenOf("HintButton"));
    Frames(30);
    EXPECT_EQ(RevealedCells(), 1);
    EXPECT_EQ(PlayerProfile::Coins(), coins - GameController::CoinCostPerHint());

    // The target hint, by finger: the button turns picking on, a tap on a blank cell reveals it.
    FingerTap(ScreenOf("TargetHintButton"));
    ASSERT_TRUE(Game().PlayerSelectingHint) << "one tap switches picking on and leaves it on";
    WordBoardCell* blank = nullptr;
    for (const auto& ref : Board().currentCells)
        if (ref && ref->CurrentState == WordBoardCell::State::Blank) blank = ref.Get();
    ASSERT_NE(blank, nullptr);
    FingerTap(ScreenOf(*blank->RectT()));
    Frames(30);
    EXPECT_FALSE(Game().PlayerSelectingHint);
    EXPECT_NE(blank->CurrentState, WordBoardCell::State::Blank);
    EXPECT_EQ(RevealedCells(), 2);
    EXPECT_EQ(PlayerProfile::Coins(),
              coins - GameController::CoinCostPerHint() - GameController::CoinCostPerTargetHint());

    // The back key on the level-complete popup leaves for the home screen with the level paid.
    const int points = PlayerProfile::GlobalScore();
    TraceTheRest();
    ASSERT_TRUE(FramesUntil([] { return PopupShowing(scenes::MainScene::LevelCompletePopupId); }, 300));
    Key(SDLK_ESCAPE);
    Frames(30);
    EXPECT_FALSE(PopupShowing(scenes::MainScene::LevelCompletePopupId));
    EXPECT_EQ(zentu::ScreenManager::Instance()->CurrentScreenId(), scenes::MenuScene::HomeScreenId);
    EXPECT_EQ(PlayerProfile::MaxLevel(), 2);
    EXPECT_EQ(PlayerProfile::GlobalScore(), points + 1);
    const std::string shown = engine::GameObject::Find("CoinsText")->GetComponent<engine::Text>()->GetText();
    EXPECT_EQ(shown, std::to_string(PlayerProfile::Coins())) << "the counter shows what was credited";
    Frames(120);
    EXPECT_EQ(Level().levelData->GameLevelNumber, 2) << "no countdown pushed the player on";
    host->Shutdown();
}

/// A first run on a device in another language: the level comes in that language and plays by the mouse.
class WindowPlayIn : public WindowPlay,
                     public ::testing::WithParamInterface<std::pair<engine::SystemLanguage, const char*>> {};

TEST_P(WindowPlayIn, TheFirstLevelsOfTheDevicesLanguageByMouse) {
    const auto [device, code] = GetParam();
    engine::Application::SetSystemLanguage(device);
    ASSERT_TRUE(host->ok());
    game.Load(host->defaultFont(), false);
    game.Attach(*host);
    ASSERT_TRUE(FramesUntil(test_support::LevelRunning, 3000)) << "the first run opens a level";
    EXPECT_EQ(PlayerProfile::SavedLanguage(), code);
    for (int level = 1; level <= 2; ++level) {
        ASSERT_TRUE(FramesUntil([] { return !Wheel().isAnimatingLetters; }, 600));
        ASSERT_EQ(Level().levelData->GameLevelNumber, level);
        std::vector<std::pair<std::string, std::string>> words;  // saved key, the level's own letters
        for (const auto& w : Level().levelData->Words()) words.emplace_back(w.Word, w.LevelWord);
        for (const auto& [key, letters] : words)
            if (!IsFound(key)) TraceLevelWord(letters);
        ASSERT_TRUE(FramesUntil([] { return PopupShowing(scenes::MainScene::LevelCompletePopupId); }, 300))
            << "every board word of level " << level << " traced in " << code;
        Frames(30);
        Click(ScreenOf("PlayNextButton"));
        ASSERT_TRUE(FramesUntil([&] { return Level().levelData->GameLevelNumber == level + 1; }, 300));
        Frames(60);
    }
    EXPECT_EQ(PlayerProfile::MaxLevel(), 2);
    host->Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowPlayIn,
                         ::testing::Values(std::pair{engine::SystemLanguage::Russian, "ru"},
                                           std::pair{engine::SystemLanguage::Turkish, "tr"},
                                           std::pair{engine::SystemLanguage::Japanese, "ja"}),
                         [](const auto& info) { return std::string(info.param.second); });

}  // namespace
