#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/backend/headless/TestHost.h"
#include "bench/demo/BackendDemo.h"
#include "engine/backend/sdl/SdlHost.h"
#include "bench/OffscreenWindow.h"

namespace {

// Frames of the backend demo with about 300 widgets (tiles, labels, panels, balls), drawn by the
// window backend under the offscreen video driver: events, engine step, drawing and present.
void DemoFrame(benchmark::State& state) {
    bench::OffscreenWindow window;
    engine::SdlHost& host = window.host;
    if (!host.ok()) {
        state.SkipWithError("no window");
        return;
    }
    engine::BackendDemoOptions options;
    options.tiles = static_cast<int>(state.range(0));
    engine::BackendDemo demo(host.defaultFont(), options);
    demo.Build();
    for (int i = 0; i < 30; ++i) host.Frame(1.0f / 60.0f);  // warm the glyph cache

    for (auto _ : state) host.Frame(1.0f / 60.0f);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["widgets"] = demo.widgetCount();
    state.counters["draws"] = host.drawCalls();
}
BENCHMARK(DemoFrame)->Arg(24)->Arg(122)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
