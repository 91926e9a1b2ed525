// The level road's cost per level: ordinary word-wheel lines, and one line whose last word
// shares no letter with the rest, so the first search runs to exhaustion without a board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/content/LevelWordLists.h"

namespace {

using Glyphor::LevelWordLists;
using Clock = std::chrono::steady_clock;

const std::vector<LevelWordLists::WordList>& Fixture() {
    static const std::vector<LevelWordLists::WordList> levels = [] {
        std::ifstream in(GLYPHOR_SOURCE_DIR "/bench/fixtures/level_road_lines.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<LevelWordLists::WordList> parsed = LevelWordLists::ParseFile(text.str());
        while (!parsed.empty() && parsed.back().empty()) parsed.pop_back();
        if (parsed.size() < 200)
            std::fprintf(stderr, "bench_level_road: fixture has only %zu lines\n", parsed.size());
        return parsed;
    }();
    return levels;
}

// Every fixture level once per iteration, each timed on its own; a fresh copy of the lists
// each time so that no shortened list from an earlier pass makes a level cheaper.
void BM_LevelRoadOrdinary(benchmark::State& state) {
    const auto& levels = Fixture();
    double totalSeconds = 0.0;
    double worstSeconds = 0.0;
    int worstLevel = 0;
    int64_t timed = 0;
    for (auto _ : state) {
        LevelWordLists parser;
        parser.levelsChapters = levels;
        for (int n = 1; n <= static_cast<int>(levels.size()); ++n) {
            const auto start = Clock::now();
            std::string text = parser.GetLevelFromFileIndex(n, Glyphor::FileGameMode::CHAPTER);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            benchmark::DoNotOptimize(text);
            if (text.empty()) state.SkipWithError("a fixture level produced no text");
            totalSeconds += seconds;
            ++timed;
            if (seconds > worstSeconds) {
                worstSeconds = seconds;
                worstLevel = n;
            }
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["mean_ms"] = timed > 0 ? totalSeconds / static_cast<double>(timed) * 1e3 : 0.0;
    state.counters["worst_ms"] = worstSeconds * 1e3;
    state.counters["worst_level"] = worstLevel;
}
BENCHMARK(BM_LevelRoadOrdinary)->Unit(benchmark::kMillisecond);

// Every line of the English chapter file once per iteration: the mean per level and per ordinary
// level, and the worst ordinary and the worst bonus level (every fifth from the sixth), with their numbers.
void BM_LevelRoadEnglishChapters(benchmark::State& state) {
    std::ifstream in(GLYPHOR_SOURCE_DIR "/assets/Chapters/CHAPTERS_EN.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<LevelWordLists::WordList> levels = LevelWordLists::ParseFile(text.str());
    double totalSeconds = 0.0;
    double kindSeconds[2] = {0.0, 0.0};
    int64_t kindTimed[2] = {0, 0};
    double worst[2] = {0.0, 0.0};
    int worstLevel[2] = {0, 0};
    int64_t timed = 0;
    {
        // Warm up first, so that level 1 does not carry the first call's page faults.
        LevelWordLists parser;
        parser.levelsChapters = {levels.front()};
        benchmark::DoNotOptimize(parser.GetLevelFromFileIndex(1, Glyphor::FileGameMode::CHAPTER));
    }
    for (auto _ : state) {
        LevelWordLists parser;
        parser.levelsChapters = levels;
        for (int n = 1; n <= static_cast<int>(levels.size()); ++n) {
            if (levels[static_cast<size_t>(n) - 1].empty()) continue;
            const auto start = Clock::now();
            std::string level = parser.GetLevelFromFileIndex(n, Glyphor::FileGameMode::CHAPTER);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            benchmark::DoNotOptimize(level);
            totalSeconds += seconds;
            ++timed;
            const int bonus = n >= 2 && (n - 1) % 5 == 0 ? 1 : 0;
            kindSeconds[bonus] += seconds;
            ++kindTimed[bonus];
            if (seconds > worst[bonus]) {
                worst[bonus] = seconds;
                worstLevel[bonus] = n;
            }
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["mean_ms"] = timed > 0 ? totalSeconds / static_cast<double>(timed) * 1e3 : 0.0;
    state.counters["ordinary_mean_ms"] =
        kindTimed[0] > 0 ? kindSeconds[0] / static_cast<double>(kindTimed[0]) * 1e3 : 0.0;
    state.counters["worst_ordinary_ms"] = worst[0] * 1e3;
    state.counters["worst_ordinary_level"] = worstLevel[0];
    state.counters["worst_bonus_ms"] = worst[1] * 1e3;
    state.counters["worst_bonus_level"] = worstLevel[1];
}
BENCHMARK(BM_LevelRoadEnglishChapters)->Unit(benchmark::kMillisecond)->Iterations(1);

// The English chapter's slowest bonus level on its own, for comparing changes to the search.
void BM_LevelRoadSlowestEnglishBonus(benchmark::State& state) {
    std::ifstream in(GLYPHOR_SOURCE_DIR "/assets/Chapters/CHAPTERS_EN.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<LevelWordLists::WordList> levels = LevelWordLists::ParseFile(text.str());
    constexpr int kLevel = 22806;
    if (levels.size() < static_cast<size_t>(kLevel)) {
        state.SkipWithError("the English chapter file is shorter than expected");
        return;
    }
    LevelWordLists parser;
    parser.levelsChapters.assign(static_cast<size_t>(kLevel), {});
    for (auto _ : state) {
        parser.levelsChapters.back() = levels[static_cast<size_t>(kLevel) - 1];
        std::string level = parser.GetLevelFromFileIndex(kLevel, Glyphor::FileGameMode::CHAPTER);
        benchmark::DoNotOptimize(level);
    }
    state.counters["level"] = kLevel;
}
BENCHMARK(BM_LevelRoadSlowestEnglishBonus)->Unit(benchmark::kMillisecond);

const LevelWordLists::WordList kNoBoardLine = {"stone", "notes", "tones", "onset", "one",
                                               "ten",   "net",   "son",   "bulk"};

// Eight crossing words and one that shares no letter with them: the first search enumerates
// every partial board and finds none, then the fallback drops the odd word and succeeds.
void BM_LevelRoadWithNoBoardFirst(benchmark::State& state) {
    for (auto _ : state) {
        LevelWordLists parser;
        parser.levelsChapters = {kNoBoardLine};
        std::string text = parser.GetLevelFromFileIndex(1, Glyphor::FileGameMode::CHAPTER);
        benchmark::DoNotOptimize(text);
        if (text.empty()) state.SkipWithError("no text");
    }
}
BENCHMARK(BM_LevelRoadWithNoBoardFirst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
