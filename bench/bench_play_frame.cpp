// One frame of the play screen over the English content: headless (update, layout and the draw
// list), and through the window backend offscreen (the same plus rendering, until drawn).
// SDL_RENDER_DRIVER picks the renderer (software by default under the offscreen driver).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/glyphor/GameApp.h"
#include "engine/backend/headless/TestHost.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/loc/Localization.h"
#include "game/content/BundleJsonParser.h"
#include "game/framework/ScreenManager.h"
#include "game/content/CSVLevelParser.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "scenes/main/MainScene.h"
#include "tests/fixtures/PlayProcess.h"

namespace {

const std::string kAssets = std::string(GLYPHOR_SOURCE_DIR) + "/assets";

using test_support::LevelRunning;
void BM_PlayFrameHeadless(benchmark::State& state) {
    engine::Localization localization;
    {
        engine::TestHostSettings settings;
        settings.assetsDir = kAssets;
        engine::TestHost host(settings);
        test_support::LoadGameScene(&localization);
        if (!host.RunUntil(LevelRunning, 2000)) state.SkipWithError("no level started");
        host.RunFor(2.0f);
        for (auto _ : state) host.RunFrame();
        host.Quit();
    }
}
BENCHMARK(BM_PlayFrameHeadless)->Unit(benchmark::kMillisecond);

// Frames of the play screen, or of the home screen reached from it, drawn in a window.
void OffscreenFrames(benchmark::State& state, bool home) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "bench-play-frame";
    std::filesystem::remove_all(data);
    {
        GameApp game;
        engine::EngineSettings settings;
        settings.dataDir = data.string();
        settings.assetsDir = kAssets;
        settings.randomSeed = 1;
        engine::Engine engine(settings);
        engine::SdlHostSettings window;
        window.vsync = false;
        GameApp::ConfigureWindow(window);
        engine::SdlHost host(engine, window);
        if (!host.ok()) {
            state.SkipWithError("no window");
            return;
        }
        game.Load(host.defaultFont(), true);
        game.Attach(host);
        for (int i = 0; i < 2000 && !LevelRunning(); ++i) host.Frame(1.0f / 60.0f);
        if (home) zentu::ScreenManager::Instance()->Home();
        for (int i = 0; i < 120; ++i) host.Frame(1.0f / 60.0f);
        // Each frame counts until it is drawn, not only submitted.
        for (auto _ : state) {
            host.Frame(1.0f / 60.0f);
            host.renderer().FinishDrawing();
        }
        state.counters["draw_calls"] = host.drawCalls();
        host.Shutdown();
    }
    std::filesystem::remove_all(data);
}
void BM_PlayFrameOffscreen(benchmark::State& state) { OffscreenFrames(state, false); }
BENCHMARK(BM_PlayFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_HomeFrameOffscreen(benchmark::State& state) { OffscreenFrames(state, true); }
BENCHMARK(BM_HomeFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
