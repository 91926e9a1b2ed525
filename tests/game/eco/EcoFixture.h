#pragma once

// A headless engine over a data folder of its own with the key/value store open, for the eco
// event's manager, inbox and views.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "tests/fixtures/PlayProcess.h"
#include "tests/fixtures/TempFolder.h"

class EcoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::MakeTempFolder("eco");
        ASSERT_FALSE(dir_.empty());
        Start();
    }
    void TearDown() override {
        Stop();
        std::filesystem::remove_all(dir_);
    }

    /// A new run on the same folder: a fresh context and store read from disk.
    void Start() {
        test_support::ResetPlayProcess();
        engine::TestHostSettings settings;
        settings.dataDir = dir_.string();
        host = std::make_unique<engine::TestHost>(settings);
        PlayerPrefsTovo::Init(dir_);
    }
    void Stop() {
        host.reset();
        test_support::ResetPlayProcess();
    }
    void Restart() {
        Stop();
        Start();
    }

    /// A started manager on its own object.
    VuzoEcoManager* MakeManager() {
        auto* manager = engine::GameObject::Create("VuzoEcoManager")->AddComponent<VuzoEcoManager>();
        host->RunFrame();
        return manager;
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::TestHost> host;
};
