#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/content/GridBoardWorkerRuntime.h"

namespace {

struct Line {
    std::vector<std::u16string> words;
    std::u16string bonus;
};

// Typical levels: three to eight words of three to seven letters, some with a bonus word.
const std::vector<Line>& Lines() {
    static const std::vector<Line> lines{
        {{u"tea", u"eat", u"ate"}, u""},
        {{u"stone", u"notes", u"tone", u"one", u"nest"}, u""},
        {{u"garden", u"danger", u"range", u"anger", u"dear", u"read", u"grand", u"drag"}, u""},
        {{u"planet", u"plan", u"lane", u"neat", u"ant", u"tan"}, u""},
        {{u"plan", u"lane", u"neat", u"ant"}, u"planet"},
        {{u"mother", u"other", u"throe", u"term", u"home", u"more", u"hot"}, u""},
    };
    return lines;
}

void GenerateBoard(benchmark::State& state) {
    const Line& line = Lines()[static_cast<size_t>(state.range(0))];
    int seed = 0;
    for (auto _ : state) {
        Glyphor::GridBoardWorkerRuntime generator;
        generator.Words = line.words;
        generator.BonusWord = line.bonus;
        generator.MaxBoards = 100;
        generator.PreferredRatio = 1.0f;
        // Seeds run from 0 to 49 and start over, so a long run averages the same fifty seeds.
        generator.RunWithSeed(seed++ % 50);
        benchmark::DoNotOptimize(generator.BestBoard);
    }
}
// The range must match the indexes of Lines(); a seventh set needs an upper bound of 6.
BENCHMARK(GenerateBoard)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// One long word and a short one crossing its last letter. Laid down and then across, the word
// grows the grid to about N x N cells; the time per grid cell (items) stays flat as N grows.
void GenerateLongWordBoard(benchmark::State& state) {
    const auto length = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        Glyphor::GridBoardWorkerRuntime generator;
        generator.Words = {std::u16string(length, u'a') + u"b", u"bc"};
        generator.MaxBoards = 100;
        generator.PreferredRatio = 1.0f;
        generator.RunWithSeed(0);
        benchmark::DoNotOptimize(generator.BestBoard);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>((length + 2) * (length + 2)));
}
BENCHMARK(GenerateLongWordBoard)->RangeMultiplier(2)->Range(250, 2000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
