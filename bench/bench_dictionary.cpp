// The English extra-word dictionary built the way the game builds it: the word list read whole,
// then trimmed, lower-cased and folded into the set on a thread of its own. Target: under 150 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "game/puzzle/LoadExtraWordsWorker.h"

namespace {

using Glyphor::LoadExtraWordsWorker;

const std::string& EnglishWords() {
    static const std::string text = [] {
        std::ifstream in(GLYPHOR_SOURCE_DIR "/assets/ExtraWords/EN.txt", std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }();
    return text;
}

void BM_EnglishDictionaryOnItsThread(benchmark::State& state) {
    const std::string& text = EnglishWords();
    std::size_t words = 0;
    for (auto _ : state) {
        LoadExtraWordsWorker worker(text);
        std::thread thread([&worker] { LoadExtraWordsWorker::RunLogged(worker); });
        thread.join();
        words = worker.allWords.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_EnglishDictionaryOnItsThread)->Unit(benchmark::kMillisecond);

// The same list with accents on every word, so each one goes through normalisation.
void BM_AccentedDictionaryOnItsThread(benchmark::State& state) {
    std::string text;
    std::istringstream lines(EnglishWords());
    for (std::string line; std::getline(lines, line);) text += line + "\xC3\xA9\n";  // + é
    for (auto _ : state) {
        LoadExtraWordsWorker worker(text);
        std::thread thread([&worker] { LoadExtraWordsWorker::RunLogged(worker); });
        thread.join();
        benchmark::DoNotOptimize(worker.allWords.size());
    }
}
BENCHMARK(BM_AccentedDictionaryOnItsThread)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
