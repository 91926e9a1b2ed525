#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/headless/TestHost.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CSVLevelParser.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "tests/fixtures/TempFolder.h"

/// A folder of assets written by the test, a headless engine over it, and the store, profile,
/// remote settings and content events at their start-of-process state.
class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() : assets_(MakeTempDir()), host_(Settings(assets_)) {
        PlayerPrefsTovo::Init(host_.dataDir());
    }
    ~ContentFixture() override { std::filesystem::remove_all(assets_); }

    /// Writes a file under the assets folder, creating its folders.
    void WriteAsset(const std::string& relativePath, const std::string& bytes) const {
        const std::filesystem::path file = assets_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path assets_;
    engine::TestHost host_;

private:
    static std::filesystem::path MakeTempDir() { return test_support::MakeTempFolder("content"); }
    static engine::TestHostSettings Settings(const std::filesystem::path& assets) {
        engine::TestHostSettings settings;
        settings.assetsDir = assets.string();
        return settings;
    }
};
