#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Engine.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "tests/fixtures/TempFolder.h"

/// A fresh data folder and an engine context (a "process") whose store, profile and remote
/// settings start afresh. A fixture with an engine of its own already running uses that one.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::MakeTempFolder("saves");
        ASSERT_FALSE(dir_.empty());
        if (engine::Engine::CurrentOrNull() == nullptr)
            process_ = std::make_unique<engine::TestHost>(Process());
        InstallClockAndUploader();
    }
    void TearDown() override {
        process_.reset();
        std::filesystem::remove_all(dir_);
    }

    /// Ends this "process" without saving and starts the next one (a new engine context) on the
    /// same folder, its store not opened yet.
    void ResetProcess() {
        process_.reset();
        process_ = std::make_unique<engine::TestHost>(Process());
        InstallClockAndUploader();
    }
    /// The same, with the store opened. Under an engine of the test's own, that engine goes on
    /// with its state started afresh.
    void Restart() {
        if (process_ && &engine::Engine::Current() == &process_->engine()) {
            ResetProcess();
        } else {
            engine::Engine::Current().ClearStates();
            InstallClockAndUploader();
        }
        PlayerPrefsTovo::Init(dir_);
    }
    /// A new engine run in the same "process": the scenes start empty, while the store, profile
    /// and settings of the current context carry over (the current one is shut down first, so its
    /// scenes save as at quit).
    static std::unique_ptr<engine::TestHost> NewHost(engine::TestHostSettings settings = {}) {
        engine::Engine* previous = engine::Engine::CurrentOrNull();
        if (previous != nullptr) previous->Shutdown();
        auto next = std::make_unique<engine::TestHost>(std::move(settings));
        if (previous != nullptr) next->engine().AdoptStates(*previous);
        return next;
    }
    engine::TestHostSettings Process() const {
        engine::TestHostSettings settings;
        settings.dataDir = dir_.string();
        return settings;
    }

    /// The store reads this fixture's clock and hands its uploads to it.
    void InstallClockAndUploader() {
        PlayerPrefsTovo::SetClock([this] { return ticks_; });
        PlayerPrefsTovo::SetCloudUploader([this](const std::string& text) {
            ++uploads_;
            uploaded_ = text;
        });
    }

    std::string ReadDisk(const std::string& name) const { return test_support::ReadWholeFile(dir_ / name); }
    void WriteDisk(const std::string& name, const std::string& text) const {
        test_support::WriteWholeFile(dir_ / name, text);
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::TestHost> process_;
    std::int64_t ticks_ = 638'400'000'000'000'000;
    int uploads_ = 0;
    std::string uploaded_;
};
