#pragma once

// The game scene over the shipped English content in a headless engine, driven like a player:
// pointer presses, drags and releases through the scene's event system.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CSVLevelParser.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/puzzle/LetterUI.h"
#include "game/puzzle/LetterWheel.h"
#include "game/puzzle/WordBoardGrid.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "scenes/main/MainScene.h"
#include "tests/fixtures/PlayProcess.h"
#include "tests/fixtures/TempFolder.h"

namespace play_test {

inline std::string AssetsDir() {
    const char* env = std::getenv("GLYPHOR_ASSETS_DIR");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string(GLYPHOR_SOURCE_DIR) + "/assets";
}

/// A data folder of its own, and runs of the game scene over it, one engine per run.
class PlayFixture : public ::testing::Test {
protected:
    PlayFixture() { dataDir = test_support::MakeTempFolder("play"); }
    ~PlayFixture() override {
        Quit();
        std::filesystem::remove_all(dataDir);
    }

    /// Nothing to reset: every run is a new engine context. Kept for older callers.
    static void ResetProcess() {}

    /// Starts the app on the data folder and runs until the level it opens with is playable.
    void Launch() {
        engine::TestHostSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = AssetsDir();
        host = std::make_unique<engine::TestHost>(settings);
        if (beforeScene) beforeScene();
        localization = std::make_unique<engine::Localization>();
        test_support::LoadGameScene(localization.get());
        // A later run opens on the home screen; its play button plays on.
        ASSERT_TRUE(host->RunUntil([] { return Glyphor::GameController::Exists(); }, 2000));
        host->RunFor(0.5f);
        if (!Game().CurrentActiveLevel && engine::GameObject::Find("PlayButton") != nullptr)
            Tap("PlayButton");
        ASSERT_TRUE(host->RunUntil(test_support::LevelRunning, 2000)) << "the game never started a level";
        Settle();
    }

    /// Ends the run as the app does at quit: saves written, scenes torn down.
    void Quit() {
        if (!host) return;
        host->Quit();
        host.reset();
        localization.reset();
    }

    /// Runs in each new run's engine context before the game scene loads (to link service kits).
    std::function<void()> beforeScene;

    Glyphor::GameController& Game() { return *Glyphor::GameController::Instance(); }
    Glyphor::ActiveLevel& Level() { return *Game().CurrentActiveLevel; }
    std::string LevelId() { return Level().levelData->Id(); }
    int LevelNumber() { return Level().levelData->GameLevelNumber; }
    const std::vector<std::string>& Found() { return Level().levelSaveData->foundWords; }
    bool IsFound(const std::string& upper) {
        for (const std::string& w : Found())
            if (w == upper) return true;
        return false;
    }

    /// Lets tweens and shuffles finish.
    void Settle(float seconds = 1.0f) {
        host->RunFor(seconds);
        auto* wheel = Wheel();
        if (wheel != nullptr) host->RunUntil([wheel] { return !wheel->isAnimatingLetters; }, 600);
    }

    static Glyphor::LetterWheel* Wheel() {
        auto* go = engine::GameObject::Find("LetterWheel");
        return go != nullptr ? go->GetComponent<Glyphor::LetterWheel>() : nullptr;
    }

    /// Screen pixels of the centre of an object's rect.
    static engine::Vector2 ScreenOf(const engine::RectTransform& rt) {
        return engine::Canvas::RectToScreen(rt).Apply(rt.rect().center());
    }
    static engine::Vector2 ScreenOf(const std::string& objectName) {
        engine::GameObject* go = engine::GameObject::Find(objectName);
        EXPECT_NE(go, nullptr) << objectName;
        return go != nullptr ? ScreenOf(*go->GetComponent<engine::RectTransform>()) : engine::Vector2{};
    }

    /// Presses the wheel letter of each character in turn, dragging between them, and releases.
    void Trace(const std::string& word) {
        std::vector<engine::Vector2> points;
        std::vector<const Glyphor::LetterUI*> used;
        for (char ch : word) {
            const Glyphor::LetterUI* pick = nullptr;
            for (const auto& ref : Wheel()->letterUIs) {
                const Glyphor::LetterUI* letter = ref.Get();
                if (letter == nullptr || std::find(used.begin(), used.end(), letter) != used.end()) continue;
                const std::string& text = letter->letterText->GetText();
                if (text.size() == 1 && std::toupper(static_cast<unsigned char>(text[0])) ==
                                            std::toupper(static_cast<unsigned char>(ch))) {
                    pick = letter;
                    break;
                }
            }
            ASSERT_NE(pick, nullptr) << "no free letter " << ch << " on the wheel for " << word;
            used.push_back(pick);
            points.push_back(ScreenOf(*pick->RectT()));
        }
        engine::EventSystem* events = engine::EventSystem::Current();
        events->PointerDown(0, points.front());
        host->RunFrame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (int s = 1; s <= 6; ++s) {
                events->PointerMove(0, engine::Vector2::LerpUnclamped(points[i - 1], points[i],
                                                                      static_cast<float>(s) / 6.0f));
                host->RunFrame();
            }
        }
        events->PointerUp(0, points.back());
        host->RunFrame();
    }

    /// A press and release on the spot.
    void Tap(engine::Vector2 at) {
        engine::EventSystem* events = engine::EventSystem::Current();
        events->PointerDown(0, at);
        host->RunFrame();
        events->PointerUp(0, at);
        host->RunFrame();
    }
    void Tap(const std::string& objectName) { Tap(ScreenOf(objectName)); }

    /// Traces every board word not found yet, then plays on through the level-complete popup.
    void FinishLevel() {
        const std::string id = LevelId();
        std::vector<std::string> words;
        for (const auto& w : Level().levelData->Words()) words.push_back(w.Word);
        for (const std::string& w : words) {
            if (Game().CurrentActiveLevel->levelData->Id() != id) break;
            if (!IsFound(w)) {
                Trace(w);
                Settle(0.3f);
            }
        }
        PlayNext(id);
    }
    /// Waits for the level-complete popup and presses its play button.
    void PlayNext(const std::string& completedId) {
        ASSERT_TRUE(host->RunUntil(
            [] {
                return zentu::PopupManager::Instance()->IsPopupShowing(
                    scenes::MainScene::LevelCompletePopupId);
            },
            600))
            << "no level-complete popup";
        Settle(4.0f);  // the progress and coin animation
        Tap("PlayNextButton");
        ASSERT_TRUE(host->RunUntil([this, completedId] { return LevelId() != completedId; }, 600))
            << "the next level did not start";
        Settle();
    }

    /// Whether the sound is playing now.
    static bool Playing(const std::string& id) {
        for (const auto& s : zentu::SoundManager::Instance()->PlayingAudioSources())
            if (s.soundInfo.id == id) return true;
        return false;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::TestHost> host;
    std::unique_ptr<engine::Localization> localization;
};

}  // namespace play_test
