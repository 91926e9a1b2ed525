// A frame of the game scene with the ball machine's popup open and its draw running, headless
// (update, physics, layout and the draw list). The draw starts again as soon as its prize shows,
// so the balls are thrown about for most of the measured frames.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/daily/RewardWindow.h"
#include "game/daily/SlotMachine.h"
#include "game/framework/PopupManager.h"
#include "scenes/daily/DailyScene.h"
#include "scenes/main/MainScene.h"
#include "tests/fixtures/PlayProcess.h"

namespace {

const std::string kAssets = std::string(GLYPHOR_SOURCE_DIR) + "/assets";

void BM_BallMachineFrameHeadless(benchmark::State& state) {
    test_support::ResetPlayProcess();
    engine::Localization localization;
    {
        engine::TestHostSettings settings;
        settings.assetsDir = kAssets;
        engine::TestHost host(settings);
        test_support::LoadGameScene(&localization);
        if (!host.RunUntil(test_support::LevelRunning, 2000)) state.SkipWithError("no level started");
        host.RunFor(1.0f);
        zentu::PopupManager::Instance()->Show(scenes::DailyScene::RewardPopupId);
        host.RunFor(1.0f);
        auto* machine = engine::FindObjectOfType<Gizmoria::SlotMachine>();
        if (machine == nullptr || machine->balls.empty()) state.SkipWithError("no ball machine");
        double moving = 0.0;
        double samples = 0.0;
        for (auto _ : state) {
            if (machine->rewardWindow->IsShowingReward()) machine->rewardWindow->Hide();
            if (!machine->IsDrawing()) machine->Engage();
            host.RunFrame();
            for (const auto& ball : machine->balls) moving += ball->velocity().magnitude() > 5.0f ? 1.0 : 0.0;
            samples += static_cast<double>(machine->balls.size());
        }
        state.counters["balls"] = static_cast<double>(machine->balls.size());
        state.counters["moving"] = samples > 0.0 ? moving / samples : 0.0;
        host.Quit();
    }
    test_support::ResetPlayProcess();
}
BENCHMARK(BM_BallMachineFrameHeadless)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
