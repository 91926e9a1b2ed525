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

/// A fresh data folder and a store, profile and remote settings back at their start-of-process state.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "saves-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        ResetProcess();
        PlayerPrefsTovo::SetClock([this] { return ticks_; });
        PlayerPrefsTovo::SetCloudUploader([this](const std::string& text) {
            ++uploads_;
            uploaded_ = text;
        });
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
        PlayerPrefsTovo::SetClock([this] { return ticks_; });
        PlayerPrefsTovo::SetCloudUploader([this](const std::string& text) {
            ++uploads_;
            uploaded_ = text;
        });
        PlayerPrefsTovo::Init(dir_);
    }

    std::string ReadDisk(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteDisk(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    std::filesystem::path dir_;
    std::int64_t ticks_ = 638'400'000'000'000'000;
    int uploads_ = 0;
    std::string uploaded_;
};
