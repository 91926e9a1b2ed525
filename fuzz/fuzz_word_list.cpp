// The chapter word lists and their override lists, and the level road that turns a line into a level.
#include "fuzz/FuzzSupport.h"
#include "game/content/LevelWordLists.h"

namespace {

// Word-wheel levels are a handful of short lower-case words, each spelled from the letters of the
// longest. Other lines are the content check's to refuse: the road is only ever given shipped lines,
// and searching hostile ones measures the search (a slow line found here went to the generator's
// owners), not the reader.
bool LevelShaped(const Glyphor::LevelWordLists::WordList& words) {
    if (words.size() < 2 || words.size() > 7) return false;
    const std::string* longest = &words.front();
    for (const std::string& word : words) {
        if (word.size() < 2 || word.size() > 7) return false;
        for (const char c : word) {
            if (c < 'a' || c > 'z') return false;
        }
        if (word.size() > longest->size()) longest = &word;
    }
    int wheel[26] = {};
    for (const char c : *longest) ++wheel[c - 'a'];
    for (const std::string& word : words) {
        int need[26] = {};
        for (const char c : word) {
            if (++need[c - 'a'] > wheel[c - 'a']) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::Text(data, size);
    (void)Glyphor::LevelWordLists::ParseFileOverride(text);
    Glyphor::LevelWordLists parser;
    parser.levelsChapters = Glyphor::LevelWordLists::ParseFile(text);
    const int lines = static_cast<int>(parser.levelsChapters.size());
    for (int n = 1; n <= lines && n <= 3; ++n) {
        if (!LevelShaped(parser.levelsChapters[static_cast<std::size_t>(n - 1)])) continue;
        (void)parser.GetLevelFromFileIndex(n, Glyphor::FileGameMode::CHAPTER);
    }
    return 0;
}
