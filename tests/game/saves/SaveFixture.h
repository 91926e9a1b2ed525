#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "tests/fixtures/TempFolder.h"

/// A fresh data folder and a store, profile and remote settings back at their start-of-process state.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::MakeTempFolder("saves");
        ASSERT_FALSE(dir_.empty());
        ResetProcess();
        InstallClockAndUploader();
    }
    void TearDown() override {
        ResetProcess();
        std::filesystem::remove_all(dir_);
    }

    static void ResetProcess() {
        PlayerPrefsTovo::Reset();
        PlayerProfile::Reset();
        Tovo::Firebase_RemoteConfig::Reset();
    }
    /// Ends this "process" without saving and starts the next one on the same folder.
    void Restart() {
        ResetProcess();
        InstallClockAndUploader();
        PlayerPrefsTovo::Init(dir_);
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
    std::int64_t ticks_ = 638'400'000'000'000'000;
    int uploads_ = 0;
    std::string uploaded_;
};
