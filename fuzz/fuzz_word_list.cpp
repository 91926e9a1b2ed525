// The chapter word lists and their override lists, and the level road that turns a line into a level.
#include "fuzz/FuzzSupport.h"
#include "game/content/LevelWordLists.h"

namespace {

// Word-wheel levels are a handful of short words; longer lines are the content check's to refuse,
// and searching them only measures the search.
bool LevelShaped(const Glyphor::LevelWordLists::WordList& words) {
    if (words.empty() || words.size() > 8) return false;
    for (const std::string& word : words) {
        if (word.empty() || word.size() > 8) return false;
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
