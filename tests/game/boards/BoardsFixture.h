#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Clock.h"
#include "game/boards/BoardsState.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace boards_test {

/// A fresh engine context (the boards' state lives in it) over a fresh store, at a chosen local time.
class BoardsFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(engine::DateTime::FromParts(2026, 3, 4, 12, 0, 0), 0); }
    void TearDown() override {
        host.reset();
        ResetProcess();
    }
    static void ResetProcess() {
        PlayerPrefsTovo::Reset();
        PlayerProfile::Reset();
        Tovo::Firebase_RemoteConfig::Reset();
        Tovo::AnalyticsController::Reset();
    }
    /// A new device whose local clock reads `local` in a zone `offsetMinutes` east of UTC.
    void Start(engine::DateTime local, int offsetMinutes) {
        host.reset();
        ResetProcess();
        engine::TestHostSettings settings;
        settings.startUtc = local.AddMinutes(-offsetMinutes);
        settings.localOffsetMinutes = offsetMinutes;
        host = std::make_unique<engine::TestHost>(settings);
        PlayerPrefsTovo::Init(host->dataDir());
    }
    /// The boards draw these values in turn (wrapping), each held within its draw's range.
    static void Script(std::vector<int> values) {
        auto next = std::make_shared<std::size_t>(0);
        Glyphor::BoardsState::Current().random = [values = std::move(values), next](int min, int max) {
            const int v = values[(*next)++ % values.size()];
            return max <= min ? min : min + ((v % (max - min)) + (max - min)) % (max - min);
        };
    }

    std::unique_ptr<engine::TestHost> host;
};

}  // namespace boards_test
