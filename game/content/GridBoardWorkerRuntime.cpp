#include "game/content/GridBoardWorkerRuntime.h"

#include <algorithm>
#include <array>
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

struct GridWord {
    const std::u16string* word = nullptr;
    // Letter-map entry of each letter, in word order.
    std::vector<int32_t> entries;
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
};

// A complete board as found: only its size and word positions, so that the many
// boards of a run cost no string copies; the chosen one is built in full.
struct FoundBoard {
    int32_t numRows = 0;
    int32_t numCols = 0;
    size_t firstPlacement = 0;
};

struct Placement {
    bool isVertical = false;
    int32_t rowIndex = 0;
    int32_t colIndex = 0;
};

}  // namespace

/// One generation: the working grid, the word records and the boards found.
class GridBoardWorkerRuntime::Search {
public:
    explicit Search(GridBoardWorkerRuntime& owner) : owner(owner), random(*owner.random) {}

    void Run();

private:
    void CreateGrid();
    void CreateGridWords();
    std::vector<Offsets> GetStartingGridCells() const;

    void BeginCreateBoards(int32_t word, int32_t r, int32_t c, int32_t budget);
    void PlaceWordAndCreateBoards(int32_t word, int32_t r, int32_t c, Direction direction);
    void CreateBoards();
    void TryPlaceWords(Direction direction, GridWordLetter* candidates, int32_t n, Offsets cell,
                       int32_t startLimit, int32_t endLimit);
    bool CanPlaceWord(Direction direction, const GridWordLetter& candidate, int32_t r, int32_t c,
                      int32_t startLimit, int32_t endLimit) const;

    int32_t PlaceWord(GridWord& word, int32_t r, int32_t c, Direction direction);
    void ClearPlacedLetters(int32_t n);
    void SetPlaced(GridWord& word, bool placed);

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
    std::vector<LetterMapEntry> letterMap;
    // The letter-map entry of every tracked placed letter, beside the grid's stack of them.
    std::vector<int32_t> placedEntries;
    int32_t numPlacedWords = 0;
    // One candidate list per search depth, reused so the search does not allocate.
    std::vector<GridWordLetter> candidateStore;
    size_t candidateStride = 0;
    std::vector<FoundBoard> boards;
    std::vector<Placement> placements;
};

GridBoardWorkerRuntime::GridBoardWorkerRuntime() = default;
GridBoardWorkerRuntime::~GridBoardWorkerRuntime() = default;

void GridBoardWorkerRuntime::Begin() {
    std::random_device device;
    random = std::make_unique<SubtractiveRandom>(static_cast<int32_t>(device()));
}

void GridBoardWorkerRuntime::BeginWithSeed(int seed) {
    random = std::make_unique<SubtractiveRandom>(seed);
}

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
            grid.At(r, c).canPlaceLetter = false;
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
                letterMap.push_back({letter, {}, 0});
                entry = letterMap.end() - 1;
            }
            entry->letters.push_back({w, i, static_cast<int32_t>(word.size()) - i - 1});
            ++entry->unplaced;
            gridWord.entries.push_back(static_cast<int32_t>(entry - letterMap.begin()));
        }
    }
    // Everything the search grows is sized here, so the search itself does not allocate.
    size_t widestEntry = 0;
    for (const LetterMapEntry& entry : letterMap) {
        widestEntry = std::max(widestEntry, entry.letters.size());
    }
    candidateStride = widestEntry;
    candidateStore.resize((words.size() + 1) * widestEntry);
    grid.ReservePlacedLetters(totalLetters);
    placedEntries.reserve(totalLetters);
    const auto boardCap = static_cast<size_t>(std::clamp(owner.MaxBoards, 0, 1 << 12));
    boards.reserve(boardCap);
    placements.reserve(boardCap * (words.size() + 1));
}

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
    const int32_t written = PlaceWord(gridWord, r, c, direction);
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
    const int32_t step = placed ? -1 : 1;
    for (const int32_t entry : word.entries) {
        letterMap[static_cast<size_t>(entry)].unplaced += step;
    }
}

void GridBoardWorkerRuntime::Search::ClearPlacedLetters(int32_t n) {
    grid.ClearPlacedLetters(n);
    placedEntries.resize(placedEntries.size() - static_cast<size_t>(n));
}

void GridBoardWorkerRuntime::Search::CreateBoards() {
    if (numPlacedWords >= static_cast<int32_t>(words.size())) {
        CreateBoard();
        return;
    }
    GridWordLetter* candidates = candidateStore.data() + static_cast<size_t>(numPlacedWords) * candidateStride;
    for (size_t k = 0; k < grid.PlacedLetters().size() && !owner.Stopping() && !CapReached(); ++k) {
        // The cell tests draw nothing from the random source, so the cheap ones
        // run first; only TryPlaceWords draws, and it is reached exactly as before.
        // A cell offers nothing when no unplaced word carries its letter or it is already
        // crossed; the tests are combined without short cuts, as one hard-to-predict branch.
        const LetterMapEntry& entry = letterMap[static_cast<size_t>(placedEntries[k])];
        const GridBoardGrid::Cell* placed = grid.PlacedCell(k);
        if ((entry.unplaced == 0) | grid.IsCrossed(placed)) {
            continue;
        }
        const bool inVertical = grid.IsPartOfVerticalWord(placed);
        const Offsets cell = grid.PlacedLetters()[k];
        const int32_t r = grid.RowOrigin() + cell.row;
        const int32_t c = grid.ColOrigin() + cell.col;
        int32_t startLimit = -1;
        int32_t endLimit = -1;
        const bool fits = inVertical ? grid.CanPlaceAnyWordHorizontally(r, c, startLimit, endLimit)
                                     : grid.CanPlaceAnyWordVertically(r, c, startLimit, endLimit);
        if (!fits) {
            continue;
        }
        // Not empty: the entry still has letters of unplaced words. Written without a branch
        // per letter; the list has room for the whole entry.
        int32_t count = 0;
        for (const GridWordLetter& letter : entry.letters) {
            candidates[count] = letter;
            count += wordPlaced[static_cast<size_t>(letter.gridWord)] == 0 ? 1 : 0;
        }
        TryPlaceWords(inVertical ? Direction::Horizontal : Direction::Vertical, candidates, count, cell,
                      startLimit, endLimit);
    }
}

void GridBoardWorkerRuntime::Search::TryPlaceWords(Direction direction,
                                                   GridWordLetter* candidates, int32_t n, Offsets cell,
                                                   int32_t startLimit, int32_t endLimit) {
    for (int32_t i = 0; i < n; ++i) {
        // Shuffle as we go: one draw per step, made before the cap test, so an
        // unwinding search still draws once at every open level.
        const int32_t j = random.Next(i, n);
        std::swap(candidates[static_cast<size_t>(i)], candidates[static_cast<size_t>(j)]);
        if (ShouldEnd()) {
            break;
        }
        const GridWordLetter candidate = candidates[static_cast<size_t>(i)];
        const int32_t r = grid.RowOrigin() + cell.row;
        const int32_t c = grid.ColOrigin() + cell.col;
        if (!CanPlaceWord(direction, candidate, r, c, startLimit, endLimit)) {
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
    const auto add = [this](const GridWord& word) {
        placements.push_back({word.isVertical, grid.RowOrigin() + word.rowOriginOffset,
                              grid.ColOrigin() + word.colOriginOffset});
    };
    if (hasBonusWord) {
        add(bonusWord);
    }
    for (const GridWord& word : words) {
        add(word);
    }

    int32_t minRow = std::numeric_limits<int32_t>::max();
    int32_t minCol = std::numeric_limits<int32_t>::max();
    int32_t maxRow = std::numeric_limits<int32_t>::min();
    int32_t maxCol = std::numeric_limits<int32_t>::min();
    for (size_t p = board.firstPlacement; p < placements.size(); ++p) {
        const Placement& placement = placements[p];
        const size_t w = p - board.firstPlacement;
        const int32_t length =
            (hasBonusWord && w == 0) ? bonusWord.Length() : words[w - (hasBonusWord ? 1 : 0)].Length();
        minRow = std::min(minRow, placement.rowIndex);
        minCol = std::min(minCol, placement.colIndex);
        maxRow =
            std::max(maxRow, placement.isVertical ? placement.rowIndex + length - 1 : placement.rowIndex);
        maxCol =
            std::max(maxCol, placement.isVertical ? placement.colIndex : placement.colIndex + length - 1);
    }
    for (size_t p = board.firstPlacement; p < placements.size(); ++p) {
        placements[p].rowIndex -= minRow;
        placements[p].colIndex -= minCol;
    }
    board.numRows = maxRow - minRow + 1;
    board.numCols = maxCol - minCol + 1;
    boards.push_back(board);
    ++boardsFound;
}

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
        board.boardWords.push_back(
            {*word.word, placement.isVertical, placement.rowIndex, placement.colIndex});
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
