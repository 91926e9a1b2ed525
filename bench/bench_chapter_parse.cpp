// Parsing the English chapter and daily word lists, as every start does: split, trim, lower-case.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/content/LevelWordLists.h"

namespace {

// The path is joined without a separator, so relative must begin with a slash. A file that cannot
// be opened gives an empty string.
std::string Read(const char* relative) {
    std::ifstream in(std::string(GLYPHOR_SOURCE_DIR) + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ParseEnglishChapterFile(benchmark::State& state) {
    // Reading happens once, outside the timed loop, so only parsing and freeing the levels are
    // measured.
    const std::string text = Read("/assets/Chapters/CHAPTERS_EN.txt");
    for (auto _ : state) {
        auto levels = Glyphor::LevelWordLists::ParseFile(text);
        benchmark::DoNotOptimize(levels);
    }
    // Iterations times text size lets the library report bytes per second: 10 passes over 3,000
    // bytes count as 30,000.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseEnglishChapterFile)->Unit(benchmark::kMillisecond);

void BM_ParseEnglishDailyFile(benchmark::State& state) {
    const std::string text = Read("/assets/Events/DailyChallenge/en.txt");
    for (auto _ : state) {
        auto levels = Glyphor::LevelWordLists::ParseFile(text);
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(BM_ParseEnglishDailyFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
