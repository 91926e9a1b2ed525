// The cost of a frame that adds glyphs to the atlas, through the window backend offscreen: each
// iteration draws the alphabet at a size not drawn before, so every glyph is new, and waits until
// the frame is drawn. SDL_RENDER_DRIVER picks the renderer (opengles2 by default here).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/SdlHost.h"
#include "bench/OffscreenWindow.h"
#include "engine/ui/DrawList.h"

namespace {

// Draws the letters from..to in one row at the pixel size and waits until the frame is drawn.
void DrawLetters(engine::SdlHost& host, float size, char32_t from, char32_t to) {
    engine::DrawList list;
    std::vector<engine::DrawGlyph> glyphs;
    for (char32_t c = from; c <= to; ++c) {
        const float x = 10.0f + static_cast<float>(c - U'A') * 20.0f;
        glyphs.push_back({c, {x, 400.0f, x + 20.0f, 440.0f}, engine::Color::white()});
    }
    engine::DrawItem& text = list.AddText(glyphs);
    text.font = host.defaultFont();
    text.fontSize = size;
    text.rect = {0, 400, 540, 440};
    host.renderer().Render(list);
    host.renderer().FinishDrawing();
}

void BM_FrameWithNewGlyphs(benchmark::State& state) {
    bench::OffscreenWindow window;
    engine::SdlHost& host = window.host;
    if (!host.ok()) {
        state.SkipWithError("no window");
        return;
    }
    host.Frame(1.0f / 60.0f);
    float size = 10.0f;
    double firstMs = -1.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DrawLetters(host, size, U'A', U'Z');
        size += 0.5f;  // a new pixel size: every glyph is new
        if (firstMs < 0)
            firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // The first frame also makes the atlas page and opens the face.
    state.counters["first_frame_ms"] = firstMs;
    state.counters["glyphs"] = static_cast<double>(host.renderer().glyphs().glyphCount());
    state.counters["pages"] = host.renderer().glyphs().pageCount();
}
BENCHMARK(BM_FrameWithNewGlyphs)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

// The frame after a face first showed at a size, drawing the other letters of the alphabet at
// that size: what a screen pays when new letters appear mid-play (none added with the prefill).
void BM_NewLettersAtAShownSize(benchmark::State& state) {
    bench::OffscreenWindow window;
    engine::SdlHost& host = window.host;
    if (!host.ok()) {
        state.SkipWithError("no window");
        return;
    }
    const auto draw = [&host](float size, char32_t from, char32_t to) { DrawLetters(host, size, from, to); };
    float size = 12.0f;
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        draw(size, U'A', U'A');
        const std::size_t before = host.renderer().glyphs().glyphCount();
        state.ResumeTiming();
        draw(size, U'B', U'Z');
        state.PauseTiming();
        added += host.renderer().glyphs().glyphCount() - before;
        size += 0.5f;
        state.ResumeTiming();
    }
    state.counters["glyphs_added_per_frame"] = static_cast<double>(added) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NewLettersAtAShownSize)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
