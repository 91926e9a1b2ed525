// Level texts: the JSON a level is generated as, read back into its record.
#include "fuzz/FuzzSupport.h"
#include "game/content/LevelData.h"

// Builds a level record from arbitrary text and calls its getters, discarding the results, so what
// matters is that the calls return.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Glyphor::LevelData level{std::string(fuzz_support::Text(data, size))};
    (void)level.Id();
    (void)level.Letters();
    (void)level.LevelType();
    const int rows = level.BoardRows();
    const int cols = level.BoardCols();
    for (const Glyphor::WordData& word : level.Words()) (void)level.GetLevelWordData(word.Word);
    // Steps one past either edge: 5 rows give -1 to 5. The cap keeps a huge board at 17 rows.
    for (int r = -1; r <= rows && r < 16; ++r) {
        for (int c = -1; c <= cols && c < 16; ++c) {
            int letter = 0;
            (void)level.GetLevelWordData(r, c, letter);
            (void)level.GetLevelWordData(true, r, c);
        }
    }
    return 0;
}
