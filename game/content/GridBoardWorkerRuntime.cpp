#include "game/content/GridBoardWorkerRuntime.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "game/content/GridBoardGrid.h"
#include "game/content/SubtractiveRandom.h"

namespace Glyphor {

namespace {

using Offsets = GridBoardGrid::Offsets;
using Direction = GridBoardWorkerRuntime::Direction;

// Bits of one letter-map entry that a word's letters hold.
struct EntryBits {
    int32_t entry = 0;
    int32_t count = 0;  // the word's letters in the entry
    uint64_t bits = 0;  // those of them among the entry's first 64
};

struct GridWord {
    const std::u16string* word = nullptr;
    // Letter-map entry of each letter, in word order.
    std::vector<int32_t> entries;
    // The entries' bits for this word's letters, one record per entry it touches.
    std::vector<EntryBits> entryBits;
    int32_t length = 0;  // of the word
    bool isPlaced = false;
    bool isVertical = false;
    int32_t rowOriginOffset = 0;
    int32_t colOriginOffset = 0;

    int32_t Length() const { return static_cast<int32_t>(word->size()); }
};

struct GridWordLetter {
    int32_t gridWord = 0;  // index into the run's words
    int32_t index = 0;     // position in the word
    int32_t tail = 0;      // letters after it in the word
};

struct LetterMapEntry {
    char16_t letter = 0;
    std::vector<GridWordLetter> letters;
    // Letters of the entry whose word is not on the grid: a cell with none offers nothing.
    int32_t unplaced = 0;
    // The same as bits, letter i of the entry at bit i; kept only for entries of up to 64 letters.
    uint64_t unplacedMask = 0;
    bool small = false;  // at most 64 letters: the mask is kept
};

// A placed letter whose cell may still offer a crossing, with what the cell tests found. The
// tests read only the cells inside [rowLo, rowHi] x [colLo, colHi] (origin offsets), so the
// finding holds deeper in the search until a word writes a letter inside that box.
struct LiveCell {
    int32_t k = 0;      // index into the placed letters
    int32_t entry = 0;  // the letter-map entry of its letter
    int32_t rowLo = 0;
    int32_t rowHi = 0;
    int32_t colLo = 0;
    int32_t colHi = 0;
    bool fits = false;
    bool vertical = false;  // the direction a crossing word would take
    // Letters of the cell's entry that pass the word-placing test here (all for large entries).
    uint64_t passing = 0;
};

// A complete board as found: only its size and word positions, so that the many
// boards of a run cost no string copies; the chosen one is built in full.
struct FoundBoard {
    int32_t numRows = 0;
    int32_t numCols = 0;
    int32_t minRow = 0;  // the bounding box's corner in the grid
    int32_t minCol = 0;
    // Index into the shared placements list. The board's words follow from there, the bonus word
    // first if there is one, then the words in their given order.
    size_t firstPlacement = 0;
};

// Start of one word in a found board, counted from that board's own top left cell once CreateBoard
// has shifted it.
struct Placement {
    bool isVertical = false;
    int32_t rowIndex = 0;
    int32_t colIndex = 0;
};

}  // namespace

/// One generation: the working grid, the word records and the boards found.
class GridBoardWorkerRuntime::Search {
public:
    // Dereferences the owner's random source, so Begin or BeginWithSeed must have run first.
    explicit Search(GridBoardWorkerRuntime& owner) : owner(owner), random(*owner.random) {}

    void Run();

private:
    void CreateGrid();
    void CreateGridWords();
    std::vector<Offsets> GetStartingGridCells() const;

    void BeginCreateBoards(int32_t word, int32_t r, int32_t c, int32_t budget);
    void PlaceWordAndCreateBoards(int32_t word, int32_t r, int32_t c, Direction direction);
    void CreateBoards();
    bool Evaluate(int32_t k, LiveCell& live) const;
    void ProcessCell(const LiveCell& cell, int32_t* candidates);
    void TryPlaceWords(const LiveCell& live, const LetterMapEntry& entry, int32_t* candidates, int32_t n);
    bool CanPlaceWord(Direction direction, const GridWordLetter& candidate, int32_t r, int32_t c,
                      int32_t startLimit, int32_t endLimit) const;

    int32_t PlaceWord(GridWord& word, int32_t r, int32_t c, Direction direction);
    void ClearPlacedLetters(int32_t n);
    void SetPlaced(GridWord& word, bool placed);

    // Draws owed by cells that could lay nothing; made before the generator is next used.
    void FlushDraws() {
        random.Skip(pendingDraws);
        pendingDraws = 0;
    }

    bool CapReached() const { return boardsFound >= owner.currentMaxBoards; }
    bool ShouldEnd() const { return owner.Stopping() || CapReached(); }

    void CreateBoard();
    float CalculateValue(const FoundBoard& board) const;
    std::optional<size_t> GetBestBoard();
    Board BuildBoard(const FoundBoard& found) const;

    GridBoardWorkerRuntime& owner;
    SubtractiveRandom& random;
    GridBoardGrid grid;
    GridWord bonusWord;
    bool hasBonusWord = false;
    std::vector<GridWord> words;
    // Whether each word is on the grid, packed for the candidate filter.
    std::vector<uint8_t> wordPlaced;
    int32_t boardsFound = 0;
    int64_t pendingDraws = 0;
    std::vector<LetterMapEntry> letterMap;
    // Each entry's count of letters of unplaced words, packed for the cell lists.
    std::vector<int32_t> entryUnplaced;
    // The letters of each entry that fit a free run of given limits (see CreateGridWords).
    std::vector<uint64_t> passTables;
    size_t passStride = 0;
    uint32_t passUnlimited = 0;
    // The letter-map entry of every tracked placed letter, beside the grid's stack of them.
    std::vector<int32_t> placedEntries;
    int32_t numPlacedWords = 0;
    // Letters the latest search step newly wrote: the last ones of the placed letters.
    int32_t lastWritten = 0;
    // One candidate list per search depth, reused so the search does not allocate: positions
    // in the cell's letter-map entry.
    std::vector<int32_t> candidateStore;
    size_t candidateStride = 0;
    // One list of live cells per search depth, each built from the one above it.
    std::vector<LiveCell> liveStore;
    std::vector<int32_t> liveCount;
    size_t liveStride = 0;
    std::vector<FoundBoard> boards;
    std::vector<Placement> placements;
};

GridBoardWorkerRuntime::GridBoardWorkerRuntime() = default;
GridBoardWorkerRuntime::~GridBoardWorkerRuntime() = default;

// Seeds from the system's random device, so runs started this way are not repeatable.
void GridBoardWorkerRuntime::Begin() {
    std::random_device device;
    random = std::make_unique<SubtractiveRandom>(static_cast<int32_t>(device()));
}

void GridBoardWorkerRuntime::BeginWithSeed(int seed) {
    random = std::make_unique<SubtractiveRandom>(seed);
}

// The search state lives on the stack for this call; the result leaves it through the owner's
// BestBoard.
void GridBoardWorkerRuntime::DoWork() {
    Search search(*this);
    search.Run();
    Stop();
}

bool GridBoardWorkerRuntime::CannotPlaceAll(const std::vector<std::u16string>& words) {
    if (words.size() < 2) {
        return false;
    }
    // Union-find over the words, joined through the first word seen with each letter.
    std::vector<size_t> parent(words.size());
    for (size_t w = 0; w < words.size(); ++w) {
        parent[w] = w;
    }
    const auto root = [&parent](size_t w) {
        while (parent[w] != w) {
            parent[w] = parent[parent[w]];
            w = parent[w];
        }
        return w;
    };
    std::vector<std::pair<char16_t, size_t>> firstWithLetter;
    for (size_t w = 0; w < words.size(); ++w) {
        for (const char16_t letter : words[w]) {
            const auto seen = std::find_if(firstWithLetter.begin(), firstWithLetter.end(),
                                           [letter](const auto& entry) { return entry.first == letter; });
            if (seen == firstWithLetter.end()) {
                firstWithLetter.emplace_back(letter, w);
            } else {
                parent[root(w)] = root(seen->second);
            }
        }
    }
    const size_t first = root(0);
    for (size_t w = 1; w < words.size(); ++w) {
        if (root(w) != first) {
            return true;
        }
    }
    return false;
}

void GridBoardWorkerRuntime::Search::Run() {
    if (CannotPlaceAll(owner.Words)) {
        return;
    }
    CreateGrid();
    CreateGridWords();
    const std::vector<Offsets> starts = GetStartingGridCells();

    if (starts.size() == 1) {
        if (words.empty()) {
            engine::Log::Warning("[GridBoardWorkerRuntime] No words to place and no bonus word; no board.");
            return;
        }
        BeginCreateBoards(0, 0, 0, owner.MaxBoards);
    } else if (!words.empty()) {
        const int64_t pairs = static_cast<int64_t>(starts.size()) * static_cast<int64_t>(words.size());
        const auto share =
            static_cast<int32_t>(std::floor(static_cast<float>(owner.MaxBoards) / static_cast<float>(pairs)));
        const auto remainder = static_cast<int32_t>(static_cast<int64_t>(owner.MaxBoards) - pairs * share);
        bool first = true;
        for (const Offsets start : starts) {
            for (int32_t w = 0; w < static_cast<int32_t>(words.size()); ++w) {
                BeginCreateBoards(w, start.row, start.col, first ? share + remainder : share);
                first = false;
            }
        }
    }

    if (owner.Stopping()) {
        return;
    }
    if (const std::optional<size_t> best = GetBestBoard()) {
        owner.BestBoard = BuildBoard(boards[*best]);
    }
}

void GridBoardWorkerRuntime::Search::CreateGrid() {
    if (owner.BonusWord.empty()) {
        return;
    }
    bonusWord.word = &owner.BonusWord;
    bonusWord.length = bonusWord.Length();
    bonusWord.entries.assign(owner.BonusWord.size(), -1);
    PlaceWord(bonusWord, 0, 0, Direction::Horizontal);
    grid.ForgetPlacedLetters();
    placedEntries.clear();
    grid.AddRow(false);
    grid.AddRow(false);
    grid.AddCol(false);
    grid.AddCol(false);
    // Reserve the cell after the bonus word and the row under it, so no word
    // can touch or cross it.
    const int32_t length = bonusWord.Length();
    for (int32_t r = 0; r <= 1; ++r) {
        for (int32_t c = 0; c <= length; ++c) {
            grid.Reserve(r, c);
        }
    }
    hasBonusWord = true;
}

void GridBoardWorkerRuntime::Search::CreateGridWords() {
    words.reserve(owner.Words.size());
    wordPlaced.assign(owner.Words.size(), 0);
    for (const std::u16string& word : owner.Words) {
        GridWord gridWord;
        gridWord.word = &word;
        gridWord.length = gridWord.Length();
        words.push_back(gridWord);
    }
    size_t totalLetters = owner.BonusWord.size();
    for (int32_t w = 0; w < static_cast<int32_t>(words.size()); ++w) {
        GridWord& gridWord = words[static_cast<size_t>(w)];
        const std::u16string& word = *gridWord.word;
        gridWord.entries.reserve(word.size());
        totalLetters += word.size();
        for (int32_t i = 0; i < static_cast<int32_t>(word.size()); ++i) {
            const char16_t letter = word[static_cast<size_t>(i)];
            auto entry = std::find_if(letterMap.begin(), letterMap.end(),
                                      [letter](const LetterMapEntry& e) { return e.letter == letter; });
            if (entry == letterMap.end()) {
                letterMap.push_back(LetterMapEntry{});
                letterMap.back().letter = letter;
                entry = letterMap.end() - 1;
            }
            const auto position = entry->letters.size();
            entry->letters.push_back({w, i, static_cast<int32_t>(word.size()) - i - 1});
            ++entry->unplaced;
            const auto entryIndex = static_cast<int32_t>(entry - letterMap.begin());
            gridWord.entries.push_back(entryIndex);
            const uint64_t bit = position < 64 ? uint64_t{1} << position : 0;
            entry->unplacedMask |= bit;
            auto bits = std::find_if(gridWord.entryBits.begin(), gridWord.entryBits.end(),
                                     [entryIndex](const EntryBits& e) { return e.entry == entryIndex; });
            if (bits == gridWord.entryBits.end()) {
                gridWord.entryBits.push_back({entryIndex, 1, bit});
            } else {
                bits->count += 1;
                bits->bits |= bit;
            }
        }
    }
    size_t longest = 0;
    for (const GridWord& gridWord : words) {
        longest = std::max(longest, gridWord.word->size());
    }
    for (LetterMapEntry& entry : letterMap) {
        entry.small = entry.letters.size() <= 64;
    }
    // Per entry: the letters whose position in their word is at most v, for v = 0 ... longest,
    // then every letter; then the same for the letters after it. All bits for large entries.
    passUnlimited = static_cast<uint32_t>(longest + 1);
    passStride = 2 * (longest + 2);
    passTables.assign(letterMap.size() * passStride, ~uint64_t{0});
    for (size_t e = 0; e < letterMap.size(); ++e) {
        const LetterMapEntry& entry = letterMap[e];
        if (!entry.small) {
            continue;
        }
        uint64_t* table = passTables.data() + e * passStride;
        for (size_t v = 0; v <= longest; ++v) {
            table[v] = 0;
            table[passStride / 2 + v] = 0;
            for (size_t l = 0; l < entry.letters.size(); ++l) {
                const uint64_t bit = uint64_t{1} << l;
                if (static_cast<size_t>(entry.letters[l].index) <= v) table[v] |= bit;
                if (static_cast<size_t>(entry.letters[l].tail) <= v) table[passStride / 2 + v] |= bit;
            }
        }
    }
    for (const LetterMapEntry& entry : letterMap) {
        entryUnplaced.push_back(entry.unplaced);
    }
    // Everything the search grows is sized here, so the search itself does not allocate.
    size_t widestEntry = 0;
    for (const LetterMapEntry& entry : letterMap) {
        widestEntry = std::max(widestEntry, entry.letters.size());
    }
    candidateStride = widestEntry;
    candidateStore.resize((words.size() + 1) * widestEntry);
    liveStride = totalLetters;
    liveStore.resize((words.size() + 1) * liveStride);
    liveCount.assign(words.size() + 1, 0);
    grid.ReservePlacedLetters(totalLetters);
    placedEntries.reserve(totalLetters);
    const auto boardCap = static_cast<size_t>(std::clamp(owner.MaxBoards, 0, 1 << 12));
    boards.reserve(boardCap);
    placements.reserve(boardCap * (words.size() + 1));
}

// Collects the placeable cells row by row. The order matters, as it decides which start gets the
// budget's remainder and when each start draws random numbers.
std::vector<Offsets> GridBoardWorkerRuntime::Search::GetStartingGridCells() const {
    std::vector<Offsets> starts;
    for (int32_t r = 0; r < grid.NumRows(); ++r) {
        for (int32_t c = 0; c < grid.NumCols(); ++c) {
            if (grid.At(r, c).canPlaceLetter) {
                starts.push_back({r - grid.RowOrigin(), c - grid.ColOrigin()});
            }
        }
    }
    return starts;
}

// Raises the running cap in two steps, so the vertical try cannot use up the whole budget. A
// budget of 5 adds 3, then 2. The cap is cumulative, so boards the vertical pass did not find
// remain available to the horizontal pass and to later starts.
void GridBoardWorkerRuntime::Search::BeginCreateBoards(int32_t word, int32_t r, int32_t c, int32_t budget) {
    const float half = static_cast<float>(budget) * 0.5f;
    owner.currentMaxBoards += static_cast<int32_t>(std::ceil(half));
    PlaceWordAndCreateBoards(word, r, c, Direction::Vertical);
    owner.currentMaxBoards += static_cast<int32_t>(std::floor(half));
    PlaceWordAndCreateBoards(word, r, c, Direction::Horizontal);
}

void GridBoardWorkerRuntime::Search::PlaceWordAndCreateBoards(int32_t word, int32_t r, int32_t c,
                                                              Direction direction) {
    if (ShouldEnd()) {
        return;
    }
    GridWord& gridWord = words[static_cast<size_t>(word)];
    if (numPlacedWords + 1 == static_cast<int32_t>(words.size())) {
        // The last word completes a board and is taken off at once: the board reads only its
        // position, so its letters are not written; the grid grows as laying it would.
        const bool vertical = direction == Direction::Vertical;
        grid.GrowForRun(r, c, gridWord.length, vertical);
        gridWord.isVertical = vertical;
        gridWord.rowOriginOffset = r - grid.RowOrigin();
        gridWord.colOriginOffset = c - grid.ColOrigin();
        CreateBoard();
        return;
    }
    const int32_t written = PlaceWord(gridWord, r, c, direction);
    lastWritten = written;
    SetPlaced(gridWord, true);
    ++numPlacedWords;
    CreateBoards();
    SetPlaced(gridWord, false);
    --numPlacedWords;
    ClearPlacedLetters(written);
}

void GridBoardWorkerRuntime::Search::SetPlaced(GridWord& word, bool placed) {
    word.isPlaced = placed;
    wordPlaced[static_cast<size_t>(&word - words.data())] = placed ? 1 : 0;
    const int32_t sign = placed ? -1 : 1;
    // Placing clears the word's bits and taking it off sets them again.
    for (const EntryBits& bits : word.entryBits) {
        entryUnplaced[static_cast<size_t>(bits.entry)] += sign * bits.count;
        letterMap[static_cast<size_t>(bits.entry)].unplacedMask ^= bits.bits;
    }
}

void GridBoardWorkerRuntime::Search::ClearPlacedLetters(int32_t n) {
    grid.ClearPlacedLetters(n);
    placedEntries.resize(placedEntries.size() - static_cast<size_t>(n));
}

bool GridBoardWorkerRuntime::Search::Evaluate(int32_t k, LiveCell& live) const {
    live.k = k;
    live.entry = placedEntries[static_cast<size_t>(k)];
    const GridBoardGrid::Cell* placed = grid.PlacedCell(static_cast<size_t>(k));
    // Both only ever turn true deeper in the search, so such a cell is dropped for good.
    if ((entryUnplaced[static_cast<size_t>(live.entry)] == 0) | grid.IsCrossed(placed)) {
        return false;
    }
    const bool inVertical = grid.IsPartOfVerticalWord(placed);
    const Offsets cell = grid.PlacedLetters()[static_cast<size_t>(k)];
    const int32_t r = grid.RowOrigin() + cell.row;
    const int32_t c = grid.ColOrigin() + cell.col;
    live.vertical = !inVertical;
    int32_t startLimit = -1;
    int32_t endLimit = -1;
    live.fits = inVertical ? grid.CanPlaceAnyWordHorizontally(r, c, startLimit, endLimit)
                           : grid.CanPlaceAnyWordVertically(r, c, startLimit, endLimit);
    // A scan that stopped at a blocked cell read up to the cell after it; one that reached the
    // grid's edge would read any cell the grid grows there.
    constexpr int32_t kFar = std::numeric_limits<int32_t>::max() / 4;
    const int32_t before = startLimit == -1 ? kFar : startLimit + 2;
    const int32_t after = endLimit == -1 ? kFar : endLimit + 2;
    // A limit of -1 (none) reads the last mask of the table, which holds every letter.
    const uint64_t* table = passTables.data() + static_cast<size_t>(live.entry) * passStride;
    const auto atMost = [this, table](size_t half, int32_t limit) {
        return table[half + std::min(static_cast<uint32_t>(limit), passUnlimited)];
    };
    // With a bonus word the origin never moves (nothing grows above or left of it), so the
    // first-letter test is fixed for the cell as well.
    const int32_t along = inVertical ? c : r;
    live.passing = atMost(0, startLimit) & atMost(passStride / 2, endLimit) &
                   (hasBonusWord ? atMost(0, along) : ~uint64_t{0});
    if (inVertical) {
        live.rowLo = cell.row - 1;
        live.rowHi = cell.row + 1;
        live.colLo = cell.col - before;
        live.colHi = cell.col + after;
    } else {
        live.rowLo = cell.row - before;
        live.rowHi = cell.row + after;
        live.colLo = cell.col - 1;
        live.colHi = cell.col + 1;
    }
    return true;
}

void GridBoardWorkerRuntime::Search::CreateBoards() {
    if (numPlacedWords >= static_cast<int32_t>(words.size())) {
        CreateBoard();
        return;
    }
    const auto depth = static_cast<size_t>(numPlacedWords);
    // The cell tests draw nothing from the random source and the children restore the grid, so
    // every cell is tested up front; the parent's findings stand for each cell that the word just
    // laid (the placed letters past the parent's) wrote nothing near.
    const auto placedCount = static_cast<int32_t>(grid.PlacedLetters().size());
    const LiveCell* parent = liveStore.data() + (depth - 1) * liveStride;
    const int32_t parentCount = liveCount[depth - 1];
    const int32_t firstNew = placedCount - lastWritten;
    int32_t newRowLo = std::numeric_limits<int32_t>::max();
    int32_t newRowHi = std::numeric_limits<int32_t>::min();
    int32_t newColLo = std::numeric_limits<int32_t>::max();
    int32_t newColHi = std::numeric_limits<int32_t>::min();
    for (int32_t k = firstNew; k < placedCount; ++k) {
        const Offsets cell = grid.PlacedLetters()[static_cast<size_t>(k)];
        newRowLo = std::min(newRowLo, cell.row);
        newRowHi = std::max(newRowHi, cell.row);
        newColLo = std::min(newColLo, cell.col);
        newColHi = std::max(newColHi, cell.col);
    }
    LiveCell* live = liveStore.data() + depth * liveStride;
    int32_t count = 0;
    // Found while the list is built: the first cell that can lay a word, and the draws of the
    // cells before it. Many steps have none, and then need no second pass.
    int32_t firstActive = -1;
    int64_t drawsBefore = 0;
    const auto note = [&](const LiveCell& cell) {
        if (firstActive < 0) {
            const LetterMapEntry& entry = letterMap[static_cast<size_t>(cell.entry)];
            if ((!entry.small) | (cell.fits & ((entry.unplacedMask & cell.passing) != 0))) {
                firstActive = count;
            } else {
                drawsBefore += cell.fits ? entryUnplaced[static_cast<size_t>(cell.entry)] : 0;
            }
        }
    };
    for (int32_t p = 0; p < parentCount; ++p) {
        const LiveCell& seen = parent[p];
        if (entryUnplaced[static_cast<size_t>(seen.entry)] == 0) {
            continue;
        }
        const bool near = (seen.rowLo <= newRowHi) & (newRowLo <= seen.rowHi) & (seen.colLo <= newColHi) &
                          (newColLo <= seen.colHi);
        if (!near) {
            live[count] = seen;
            note(seen);
            ++count;
        } else if (Evaluate(seen.k, live[count])) {
            note(live[count]);
            ++count;
        }
    }
    for (int32_t k = firstNew; k < placedCount; ++k) {
        if (Evaluate(k, live[count])) {
            note(live[count]);
            ++count;
        }
    }
    liveCount[depth] = count;
    // The cap is not reached on entry (the step that led here tested it), so these draws are made.
    pendingDraws += drawsBefore;
    if (firstActive < 0) {
        return;
    }

    int32_t* candidates = candidateStore.data() + depth * candidateStride;
    for (int32_t i = firstActive; i < count && !owner.Stopping() && !CapReached(); ++i) {
        ProcessCell(live[i], candidates);
    }
}

void GridBoardWorkerRuntime::Search::ProcessCell(const LiveCell& cell, int32_t* candidates) {
    const LetterMapEntry& entry = letterMap[static_cast<size_t>(cell.entry)];
    // A cell none of whose candidates can be laid only draws, once per candidate: those draws
    // are counted and made together before the next one that is used.
    if (entry.small & !(cell.fits & ((entry.unplacedMask & cell.passing) != 0))) {
        pendingDraws += cell.fits ? entryUnplaced[static_cast<size_t>(cell.entry)] : 0;
        return;
    }
    if (!cell.fits) {
        return;
    }
    int32_t n = 0;
    if (entry.small) {
        for (uint64_t bits = entry.unplacedMask; bits != 0; bits &= bits - 1) {
            candidates[n++] = std::countr_zero(bits);
        }
    } else {
        for (int32_t l = 0; l < static_cast<int32_t>(entry.letters.size()); ++l) {
            candidates[n] = l;
            n += wordPlaced[static_cast<size_t>(entry.letters[static_cast<size_t>(l)].gridWord)] == 0 ? 1 : 0;
        }
    }
    TryPlaceWords(cell, entry, candidates, n);
}

void GridBoardWorkerRuntime::Search::TryPlaceWords(const LiveCell& live, const LetterMapEntry& entry,
                                                   int32_t* candidates, int32_t n) {
    const Direction direction = live.vertical ? Direction::Vertical : Direction::Horizontal;
    const Offsets cell = grid.PlacedLetters()[static_cast<size_t>(live.k)];
    // A large entry keeps no pass bits: its limits are read again (growth leaves them as they were).
    int32_t startLimit = -1;
    int32_t endLimit = -1;
    if (!entry.small) {
        const int32_t r = grid.RowOrigin() + cell.row;
        const int32_t c = grid.ColOrigin() + cell.col;
        if (live.vertical) {
            grid.CanPlaceAnyWordVertically(r, c, startLimit, endLimit);
        } else {
            grid.CanPlaceAnyWordHorizontally(r, c, startLimit, endLimit);
        }
    }
    // Candidates not yet tried, as entry positions (small entries only).
    uint64_t left = entry.small ? entry.unplacedMask : 0;
    for (int32_t i = 0; i < n; ++i) {
        if (entry.small && (left & live.passing) == 0) {
            // None of the rest can be laid, so the rest of the loop only draws: once per step, or
            // once when the cap has been reached.
            pendingDraws += ShouldEnd() ? 1 : n - i;
            break;
        }
        // Also the draws owed by the cells of the search step that has just returned.
        FlushDraws();
        // Shuffle as we go: one draw per step, made before the cap test, so an
        // unwinding search still draws once at every open level.
        const int32_t j = random.Next(i, n);
        std::swap(candidates[static_cast<size_t>(i)], candidates[static_cast<size_t>(j)]);
        if (ShouldEnd()) {
            break;
        }
        const int32_t position = candidates[static_cast<size_t>(i)];
        left &= ~(uint64_t{1} << (position & 63));
        const GridWordLetter candidate = entry.letters[static_cast<size_t>(position)];
        const int32_t r = grid.RowOrigin() + cell.row;
        const int32_t c = grid.ColOrigin() + cell.col;
        const bool laid = entry.small ? ((live.passing >> position) & 1) != 0
                                      : CanPlaceWord(direction, candidate, r, c, startLimit, endLimit);
        if (!laid) {
            continue;
        }
        if (direction == Direction::Vertical) {
            int32_t first = r - candidate.index;
            for (; first < 0; ++first) {
                grid.AddRow(true);
            }
            PlaceWordAndCreateBoards(candidate.gridWord, first, c, direction);
        } else {
            int32_t first = c - candidate.index;
            for (; first < 0; ++first) {
                grid.AddCol(true);
            }
            PlaceWordAndCreateBoards(candidate.gridWord, r, first, direction);
        }
    }
}

bool GridBoardWorkerRuntime::Search::CanPlaceWord(Direction direction, const GridWordLetter& candidate,
                                                  int32_t r, int32_t c, int32_t startLimit,
                                                  int32_t endLimit) const {
    const int32_t index = candidate.index;
    // With a bonus word nothing may grow above row 0 or left of column 0.
    const int32_t first = (direction == Direction::Vertical ? r : c) - index;
    return ((startLimit == -1) | (index <= startLimit)) & ((endLimit == -1) | (candidate.tail <= endLimit)) &
           !(hasBonusWord & (first < 0));
}

int32_t GridBoardWorkerRuntime::Search::PlaceWord(GridWord& word, int32_t r, int32_t c, Direction direction) {
    const bool vertical = direction == Direction::Vertical;
    const std::u16string& text = *word.word;
    const int32_t written = grid.PlaceRun(text, r, c, vertical, [&](int32_t i) {
        placedEntries.push_back(word.entries[static_cast<size_t>(i)]);
    });
    word.isVertical = vertical;
    word.rowOriginOffset = r - grid.RowOrigin();
    word.colOriginOffset = c - grid.ColOrigin();
    return written;
}

void GridBoardWorkerRuntime::Search::CreateBoard() {
    FoundBoard board;
    board.firstPlacement = placements.size();
    int32_t minRow = std::numeric_limits<int32_t>::max();
    int32_t minCol = std::numeric_limits<int32_t>::max();
    int32_t maxRow = std::numeric_limits<int32_t>::min();
    int32_t maxCol = std::numeric_limits<int32_t>::min();
    // Positions are kept as found; only the chosen board is shifted into its bounding box.
    const auto add = [&](const GridWord& word) {
        const int32_t r = grid.RowOrigin() + word.rowOriginOffset;
        const int32_t c = grid.ColOrigin() + word.colOriginOffset;
        const int32_t last = word.length - 1;
        placements.push_back({word.isVertical, r, c});
        minRow = std::min(minRow, r);
        minCol = std::min(minCol, c);
        maxRow = std::max(maxRow, word.isVertical ? r + last : r);
        maxCol = std::max(maxCol, word.isVertical ? c : c + last);
    };
    if (hasBonusWord) {
        add(bonusWord);
    }
    for (const GridWord& word : words) {
        add(word);
    }
    board.minRow = minRow;
    board.minCol = minCol;
    board.numRows = maxRow - minRow + 1;
    board.numCols = maxCol - minCol + 1;
    boards.push_back(board);
    ++boardsFound;
}

// Lower is better: the area, raised by the distance from the wanted ratio. With a ratio of 1, a 7
// x 7 board scores 49 * 1 = 49 and beats a 6 x 8 board at 48 * 1.25 = 60.
float GridBoardWorkerRuntime::Search::CalculateValue(const FoundBoard& board) const {
    const auto rows = static_cast<float>(board.numRows);
    const auto cols = static_cast<float>(board.numCols);
    const float ratio = rows / cols;
    const float area = rows * cols;
    return area * (std::fabs(owner.PreferredRatio - ratio) + 1.0f);
}

std::optional<size_t> GridBoardWorkerRuntime::Search::GetBestBoard() {
    if (boards.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<int32_t>(boards.size());
    FlushDraws();
    if (owner.PreferredRatio == 0.0f) {
        return static_cast<size_t>(random.Next(0, count));
    }
    // Board 0 seeds the tie list and is compared again, so when it is best it
    // stands in the list twice; the draw below depends on that count.
    std::vector<size_t> ties{0};
    float best = CalculateValue(boards[0]);
    for (size_t i = 0; i < boards.size(); ++i) {
        const float value = CalculateValue(boards[i]);
        if (value == best) {
            ties.push_back(i);
        } else if (value < best) {
            ties.assign(1, i);
            best = value;
        }
    }
    if (ties.size() == 1) {
        return ties[0];
    }
    return ties[static_cast<size_t>(random.Next(0, static_cast<int32_t>(ties.size())))];
}

Board GridBoardWorkerRuntime::Search::BuildBoard(const FoundBoard& found) const {
    Board board;
    board.numRows = found.numRows;
    board.numCols = found.numCols;
    const size_t count = words.size() + (hasBonusWord ? 1 : 0);
    board.boardWords.reserve(count);
    for (size_t w = 0; w < count; ++w) {
        const Placement& placement = placements[found.firstPlacement + w];
        const GridWord& word = (hasBonusWord && w == 0) ? bonusWord : words[w - (hasBonusWord ? 1 : 0)];
        board.boardWords.push_back({*word.word, placement.isVertical, placement.rowIndex - found.minRow,
                                    placement.colIndex - found.minCol});
    }
    board.letters.assign(static_cast<size_t>(board.numRows),
                         std::vector<char16_t>(static_cast<size_t>(board.numCols), char16_t{0}));
    for (const BoardWord& word : board.boardWords) {
        for (size_t i = 0; i < word.word.size(); ++i) {
            const auto offset = static_cast<int32_t>(i);
            const int32_t r = word.isVertical ? word.rowIndex + offset : word.rowIndex;
            const int32_t c = word.isVertical ? word.colIndex : word.colIndex + offset;
            board.letters[static_cast<size_t>(r)][static_cast<size_t>(c)] = word.word[i];
        }
    }
    return board;
}

}  // namespace Glyphor
