#pragma once

// The start-up chains over the shipped content in a headless engine, with the real stand-ins
// configured as a player would configure them (kits.json and switches).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "game/services/Firebase_Analytics.h"
#include "game/services/ServiceKits.h"
#include "scenes/main/MainScene.h"
#include "scenes/startup/StartupKits.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/startup/StartupTimeline.h"
#include "tests/fixtures/PlayProcess.h"
#include "tests/fixtures/TempFolder.h"

namespace startup_test {

inline std::string AssetsDir() {
    const char* env = std::getenv("GLYPHOR_ASSETS_DIR");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string(GLYPHOR_SOURCE_DIR) + "/assets";
}

class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() { dataDir = test_support::MakeTempFolder("startup"); }
    ~StartupFixture() override {
        Stop();
        std::filesystem::remove_all(dataDir);
    }

    /// Nothing to reset: each run is a new engine context, its service links and state fresh.
    static void ResetProcess() {}

    /// A fresh engine on the data folder with the kits opened from `args`; nothing loaded yet.
    void Open(std::vector<std::string> args = {}) {
        ResetProcess();
        engine::TestHostSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = AssetsDir();
        host = std::make_unique<engine::TestHost>(settings);
        engine::Screen::SetSize(1080, 1920);
        localization = std::make_unique<engine::Localization>();
        localization->LoadFolder(std::filesystem::path(AssetsDir()) / "Localization");
        kits = std::make_unique<scenes::StartupKits>();
        kits->Open(dataDir, args);
        scenes::StartupSceneSettings startup;
        startup.localization = localization.get();
        scenes::StartupScenes::Register(startup);
        scenes::MainSceneSettings main;
        main.localization = localization.get();
        scenes::MainScene::Register(main);
        scenes::StartupTimeline::Watch();
    }
    void Launch(const std::string& first, std::vector<std::string> args = {}) {
        Open(std::move(args));
        engine::SceneManager::LoadScene(first);
    }
    void Stop() {
        if (!host) return;
        host->Quit();
        host.reset();
        kits.reset();
        localization.reset();
        ResetProcess();
    }

    /// Runs frames of 1/60 s until `done` holds or `seconds` of game time have passed; between
    /// frames it gives the kits' threads a moment to hand their answers over.
    bool Pump(const std::function<bool()>& done, float seconds = 30.0f) {
        const double until = engine::Time::time() + seconds;
        auto queue = host->engine().mainThreadQueue();
        while (!done()) {
            if (engine::Time::time() >= until) return false;
            host->RunFrame(1.0f / 60.0f);
            const auto wait = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
            while (queue->pendingCount() == 0 && std::chrono::steady_clock::now() < wait)
                std::this_thread::yield();
        }
        return true;
    }
    static bool SceneLoaded(const char* name) {
        return engine::SceneManager::GetSceneByName(name) != nullptr;
    }
    static bool MainPlayable() { return scenes::StartupTimeline::MainInteractive(); }

    void WriteKits(const std::string& json) const {
        test_support::WriteWholeFile(dataDir / "kits.json", json);
    }
    void WriteServer(const std::string& json) const {
        std::filesystem::create_directories(dataDir / "cloud");
        test_support::WriteWholeFile(dataDir / "cloud" / "remote_config.json", json);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::TestHost> host;
    std::unique_ptr<engine::Localization> localization;
    std::unique_ptr<scenes::StartupKits> kits;
};

}  // namespace startup_test
