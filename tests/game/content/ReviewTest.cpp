// A second, deliberately naive generator and level road, written from the description of the
// level format rather than from the production code: explicit cell objects that carry their
// origin offsets, rows inserted into a list of lists, a fresh candidate list per cell. The
// production code is compared against it level by level, so any divergence in a list order, a
// tie-break or a draw from the random source shows up as a different board or a different id.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Md5.h"
#include "game/content/GridBoardWorkerRuntime.h"
#include "game/content/LevelBuilderUtilitiesRuntime.h"
#include "game/content/LevelWordLists.h"
#include "game/content/SubtractiveRandom.h"
#include "game/content/WordText.h"

namespace {

namespace Ref {

// Knuth's subtractive generator with 55 words of state. It has to give the same sequence as the
// production source, because the draws decide the order in which words are tried and which board
// wins a tie.
class Random {
public:
    explicit Random(int32_t seed) {
        constexpr int64_t M = 2147483647;
        const int64_t t = seed == INT32_MIN ? M : std::llabs(static_cast<int64_t>(seed));
        int64_t mj = 161803398 - t;
        s[55] = static_cast<int32_t>(mj);
        int64_t mk = 1;
        for (int i = 1; i <= 54; ++i) {
            // 21 and 55 share no factor, so i from 1 to 54 reaches the slots 1 to 54 once each, in
            // the order 21, 42, 8 and so on. Slot 55 was filled before the loop.
            const int ii = (21 * i) % 55;
            s[ii] = static_cast<int32_t>(mk);
            mk = Wrap(mj - mk);
            if (mk < 0) mk = Wrap(mk + M);
            mj = s[ii];
        }
        for (int k = 0; k < 4; ++k) {
            for (int i = 1; i <= 55; ++i) {
                // The partner slot lies 31 places on, wrapping within 1 to 55: slot 1 subtracts
                // slot 32, slot 25 subtracts slot 1. From slot 25 on, the partner has already
                // changed in this pass, so the loop must run upwards and in place.
                s[i] = static_cast<int32_t>(Wrap(static_cast<int64_t>(s[i]) - s[1 + (i + 30) % 55]));
                if (s[i] < 0) s[i] = static_cast<int32_t>(Wrap(static_cast<int64_t>(s[i]) + M));
            }
        }
    }
    int32_t Raw() {
        if (++i == 56) i = 1;
        if (++j == 56) j = 1;
        int64_t r = Wrap(static_cast<int64_t>(s[i]) - s[j]);
        // The largest value is lowered by one so that the scaled value in Next stays below 1 and
        // hi itself is not returned.
        if (r == 2147483647) {
            r = 2147483646;
        } else if (r < 0) {
            r = Wrap(r + 2147483647);
        }
        s[i] = static_cast<int32_t>(r);
        return s[i];
    }
    // Returns a value from lo up to but not including hi: for lo 2, hi 5 and u 0.5 it is 2 + 1 =
    // 3. A range of one value still advances the generator, so such a call cannot be left out.
    int32_t Next(int32_t lo, int32_t hi) {
        ++draws;
        const double u = Raw() * 4.656612875245797e-10;
        return lo + static_cast<int32_t>(u * static_cast<double>(hi - lo));
    }
    int draws = 0;

private:
    // 32-bit two's-complement wrap of an exact difference.
    static int64_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
    int32_t s[56] = {};
    int i = 0;
    int j = 21;
};

// A cell knows its place relative to the origin cell, not its index in the lists. Rows and columns
// added in front shift the indices but leave the offsets alone; the current row index is rowOrigin
// + rowOriginOffset, and columns work the same way.
struct GridCell {
    int32_t rowOriginOffset;
    int32_t colOriginOffset;
    bool canPlaceLetter = true;
    char16_t letter = 0;
};

struct GridWord;
struct GridWordLetter {
    GridWord* gridWord;
    char16_t letter;
    int32_t index;
};

struct GridWord {
    std::u16string word;
    std::vector<GridWordLetter> gridWordLetters;
    bool isPlaced = false;
    bool isVertical = false;
    // Where the first letter lies relative to the origin. CreateBoard adds the origin as it is by
    // then, which may have moved since PlaceWord set this.
    int32_t rowOriginOffset = 0;
    int32_t colOriginOffset = 0;
};

struct BoardWord {
    std::u16string word;
    bool isVertical;
    int32_t rowIndex;
    int32_t colIndex;
};

struct Board {
    int32_t numRows = 0;
    int32_t numCols = 0;
    std::vector<BoardWord> boardWords;
};

enum Direction { Vertical = 0, Horizontal = 1 };

// A depth-first search for crossword boards. DoWork builds the grid and the letter index and
// places a first word; CreateBoards then recursively crosses the remaining words over the letters
// already placed, undoing each placement on the way back. Finished boards collect up to a cap, and
// GetBestBoard picks one. An instance serves one run, since the words, boards and cap are not
// reset.
class Generator {
public:
    std::u16string BonusWord;
    std::vector<std::u16string> Words;
    float PreferredRatio = 0;
    int32_t MaxBoards = 0;
    std::optional<Board> BestBoard;
    std::unique_ptr<Random> random;

    void RunWithSeed(int seed) {
        random = std::make_unique<Random>(seed);
        DoWork();
    }

private:
    // The limit on boards.size() so far. It rises in steps, so a share that one start leaves
    // unused passes to the next.
    int32_t currentMaxBoards = 0;
    std::vector<std::vector<std::shared_ptr<GridCell>>> gridCells;
    int32_t numRows = 1, numCols = 1, rowOrigin = 0, colOrigin = 0;
    // The letters placed by the search, oldest first. It is both the list of cells to cross and
    // the undo stack, so the order in which letters enter it decides the order of the search.
    std::vector<GridCell*> placedLetters;
    int32_t numPlacedWords = 0;
    bool hasBonusWord = false;
    std::unique_ptr<GridWord> bonusWord;
    std::vector<std::unique_ptr<GridWord>> gridWords;
    // Entries follow the order of Words and then the position in the word; "tee" gives two entries
    // for e, with index 1 and 2. Candidate lists inherit this order, and the draws pick by
    // position in them.
    std::map<char16_t, std::vector<GridWordLetter>> letterMap;
    std::vector<Board> boards;

    static std::unique_ptr<GridWord> MakeWord(const std::u16string& text) {
        auto w = std::make_unique<GridWord>();
        w->word = text;
        for (int32_t i = 0; i < static_cast<int32_t>(text.size()); ++i)
            w->gridWordLetters.push_back({w.get(), text[static_cast<size_t>(i)], i});
        return w;
    }

    void AddRow(bool atBeginning) {
        std::vector<std::shared_ptr<GridCell>> row;
        // With three rows and rowOrigin 1 the offsets are -1, 0 and 1, so a new first row gets -2
        // and a new last row gets 2. The offset has to be taken before rowOrigin and numRows
        // change.
        const int32_t offset = atBeginning ? -(rowOrigin + 1) : numRows - rowOrigin;
        for (int32_t c = 0; c < numCols; ++c)
            row.push_back(std::make_shared<GridCell>(GridCell{offset, c - colOrigin}));
        if (atBeginning) {
            rowOrigin += 1;
            gridCells.insert(gridCells.begin(), row);
        } else {
            gridCells.push_back(row);
        }
        numRows += 1;
    }
    void AddCol(bool atBeginning) {
        const int32_t offset = atBeginning ? -(colOrigin + 1) : numCols - colOrigin;
        for (int32_t r = 0; r < numRows; ++r) {
            auto cell = std::make_shared<GridCell>(GridCell{r - rowOrigin, offset});
            auto& row = gridCells[static_cast<size_t>(r)];
            if (atBeginning) {
                // Inserting moves the shared pointers, not the cells, so the raw pointers in
                // placedLetters stay valid.
                row.insert(row.begin(), cell);
            } else {
                row.push_back(cell);
            }
        }
        if (atBeginning) colOrigin += 1;
        numCols += 1;
    }
    GridCell* Cell(int32_t r, int32_t c) {
        if (r < 0 || c < 0 || r >= numRows || c >= numCols) return nullptr;
        return gridCells[static_cast<size_t>(r)][static_cast<size_t>(c)].get();
    }
    char16_t LetterAt(int32_t r, int32_t c) {
        GridCell* cell = Cell(r, c);
        return cell ? cell->letter : 0;
    }
    // Grows the grid downwards and to the right as needed; r and c must not be negative. Returns 1
    // for a newly filled cell and 0 for one that already holds a letter, which is kept without a
    // comparison. The caller sees to it that crossing letters agree.
    int32_t PlaceLetter(char16_t letter, int32_t r, int32_t c) {
        if (r >= numRows) {
            const int32_t n = r - numRows + 1;
            for (int32_t k = 0; k < n; ++k) AddRow(false);
        }
        if (c >= numCols) {
            const int32_t n = c - numCols + 1;
            for (int32_t k = 0; k < n; ++k) AddCol(false);
        }
        GridCell* cell = Cell(r, c);
        if (cell->letter != 0) return 0;
        cell->letter = letter;
        placedLetters.push_back(cell);
        return 1;
    }
    // The count covers just the letters this word added: a three-letter word that crosses one
    // placed letter returns 2. Undoing with that count leaves the crossed letter to the word that
    // brought it.
    int32_t PlaceWord(GridWord& w, int32_t r, int32_t c, Direction d) {
        int32_t n = 0;
        for (size_t i = 0; i < w.word.size(); ++i) {
            const auto k = static_cast<int32_t>(i);
            n += d == Vertical ? PlaceLetter(w.word[i], r + k, c) : PlaceLetter(w.word[i], r, c + k);
        }
        w.isVertical = d == Vertical;
        w.rowOriginOffset = r - rowOrigin;
        w.colOriginOffset = c - colOrigin;
        return n;
    }
    // Empties the newest n cells. Rows and columns added for them stay, so indices have to be
    // worked out again after a placement is undone.
    void ClearPlacedLetters(int32_t n) {
        for (int32_t k = 0; k < n; ++k) {
            GridCell* cell = placedLetters.back();
            placedLetters.pop_back();
            cell->canPlaceLetter = true;
            cell->letter = 0;
        }
    }
    void CreateGrid() {
        gridCells = {{std::make_shared<GridCell>(GridCell{0, 0})}};
        if (BonusWord.empty()) return;
        bonusWord = MakeWord(BonusWord);
        PlaceWord(*bonusWord, 0, 0, Horizontal);
        // The bonus word stays on the grid, but its letters leave the stack, so no word is crossed
        // over them and no undo removes them.
        placedLetters.clear();
        AddRow(false);
        AddRow(false);
        AddCol(false);
        AddCol(false);
        // For "cat" the grid is now 3 by 5. Rows 0 and 1 of columns 0 to 3 are closed, which keeps
        // an empty cell between the bonus word and the others and leaves seven start cells: two in
        // the last column and the five of row 2.
        const auto L = static_cast<int32_t>(BonusWord.size());
        for (int32_t r = 0; r <= 1; ++r)
            for (int32_t c = 0; c <= L; ++c) Cell(r, c)->canPlaceLetter = false;
        hasBonusWord = true;
    }
    void CreateGridWords() {
        for (const auto& w : Words) gridWords.push_back(MakeWord(w));
        for (auto& w : gridWords)
            for (const GridWordLetter& l : w->gridWordLetters) letterMap[l.letter].push_back(l);
    }

    bool Capped() const { return static_cast<int32_t>(boards.size()) >= currentMaxBoards; }

    void DoWork() {
        CreateGrid();
        CreateGridWords();
        std::vector<GridCell*> starts;
        for (auto& row : gridCells)
            for (auto& cell : row)
                if (cell->canPlaceLetter) starts.push_back(cell.get());
        // A single start cell means there is no bonus word. Then just the first word opens the
        // search and gets the whole allowance; at least one word must be present.
        if (starts.size() == 1) {
            BeginCreateBoards(*gridWords[0], 0, 0, MaxBoards);
        } else {
            const auto S = static_cast<int32_t>(starts.size());
            const auto W = static_cast<int32_t>(gridWords.size());
            if (W > 0) {
                // Shares MaxBoards over the pairs of start cell and first word. With 100 boards, 7
                // cells and 2 words each pair gets 7, and the remaining 2 go to the first pair.
                // With more than 100 pairs the share is 0 and the first pair receives all 100.
                const auto a = static_cast<int32_t>(std::floor(static_cast<float>(MaxBoards) / static_cast<float>(S * W)));
                const int32_t remainder = MaxBoards - S * a * W;
                bool first = true;
                for (GridCell* cell : starts) {
                    for (auto& w : gridWords) {
                        // Offsets are passed where PlaceWord expects indices. The two agree
                        // because with a bonus word the grid does not grow in front, so both
                        // origins stay 0.
                        BeginCreateBoards(*w, cell->rowOriginOffset, cell->colOriginOffset,
                                          a + (first ? remainder : 0));
                        first = false;
                    }
                }
            }
        }
        BestBoard = GetBestBoard();
    }
    // Splits the allowance between the two directions, the odd board going to the vertical one: 9
    // becomes 5 and 4. The limit is raised just before each direction, so boards the vertical
    // search did not find can still be made up by the horizontal one.
    void BeginCreateBoards(GridWord& w, int32_t r, int32_t c, int32_t b) {
        const float h = static_cast<float>(b) * 0.5f;
        currentMaxBoards += static_cast<int32_t>(std::ceil(h));
        PlaceWordAndCreateBoards(w, r, c, Vertical);
        currentMaxBoards += static_cast<int32_t>(std::floor(h));
        PlaceWordAndCreateBoards(w, r, c, Horizontal);
    }
    void PlaceWordAndCreateBoards(GridWord& w, int32_t r, int32_t c, Direction d) {
        if (Capped()) return;
        const int32_t n = PlaceWord(w, r, c, d);
        w.isPlaced = true;
        numPlacedWords += 1;
        CreateBoards();
        w.isPlaced = false;
        numPlacedWords -= 1;
        ClearPlacedLetters(n);
    }
    void CreateBoards() {
        // All words are on the grid, so the position is recorded. A branch that runs out of
        // crossings before this point adds nothing.
        if (numPlacedWords >= static_cast<int32_t>(gridWords.size())) {
            boards.push_back(CreateBoard());
            return;
        }
        // An index is needed here because the recursion below pushes to and pops from
        // placedLetters, which would invalidate iterators. On return the vector has its former
        // length.
        for (size_t k = 0; k < placedLetters.size() && !Capped(); ++k) {
            GridCell* cell = placedLetters[k];
            std::vector<GridWordLetter> candidates;
            auto it = letterMap.find(cell->letter);
            if (it != letterMap.end())
                for (const GridWordLetter& l : it->second)
                    if (!l.gridWord->isPlaced) candidates.push_back(l);
            if (candidates.empty()) continue;
            const int32_t R = rowOrigin + cell->rowOriginOffset;
            const int32_t C = colOrigin + cell->colOriginOffset;
            int32_t startLimit = -1, endLimit = -1;
            // A neighbour above or below means the letter belongs to a vertical word, so a new
            // word has to run horizontally; with neighbours both ways the cell is already a
            // crossing and is passed over. Otherwise the new word runs vertically.
            if (LetterAt(R - 1, C) != 0 || LetterAt(R + 1, C) != 0) {
                if (LetterAt(R, C - 1) != 0 || LetterAt(R, C + 1) != 0) continue;
                if (FreeRun(R, C, Horizontal, startLimit, endLimit))
                    TryPlaceWords(Horizontal, candidates, cell, startLimit, endLimit);
            } else if (FreeRun(R, C, Vertical, startLimit, endLimit)) {
                TryPlaceWords(Vertical, candidates, cell, startLimit, endLimit);
            }
        }
    }
    // Along the word's axis: a = position along it, b = across it.
    bool Usable(Direction d, int32_t a, int32_t b, int32_t step) {
        const int32_t r = d == Vertical ? a : b;
        const int32_t c = d == Vertical ? b : a;
        GridCell* cell = Cell(r, c);
        // A cell counts as free when it is open and empty, has no letter on either side and none
        // in the next cell along step. That last test keeps a new word from touching another one
        // end to end.
        if (cell == nullptr || !cell->canPlaceLetter || cell->letter != 0) return false;
        if (d == Vertical) return LetterAt(r, c - 1) == 0 && LetterAt(r, c + 1) == 0 && LetterAt(r + step, c) == 0;
        return LetterAt(r - 1, c) == 0 && LetterAt(r + 1, c) == 0 && LetterAt(r, c + step) == 0;
    }
    // Counts the free cells before and after the crossing letter. A limit of -1 means the run
    // reaches the edge of the grid and sets no bound. If the first cell back is free and the
    // second is not, startLimit is 1.
    bool FreeRun(int32_t R, int32_t C, Direction d, int32_t& startLimit, int32_t& endLimit) {
        const int32_t a = d == Vertical ? R : C;
        const int32_t b = d == Vertical ? C : R;
        const int32_t size = d == Vertical ? numRows : numCols;
        startLimit = -1;
        endLimit = -1;
        if (a >= 1) {
            for (int32_t k = 1;; ++k) {
                if (!Usable(d, a - k, b, -1)) {
                    startLimit = k - 1;
                    break;
                }
                if (a - k == 0) break;
            }
        }
        for (int32_t i = 1; a + i < size; ++i) {
            if (!Usable(d, a + i, b, 1)) {
                endLimit = i - 1;
                return !(startLimit != -1 && startLimit == endLimit);
            }
        }
        return true;
    }
    void TryPlaceWords(Direction d, std::vector<GridWordLetter>& candidates, GridCell* cell, int32_t startLimit,
                       int32_t endLimit) {
        const auto n = static_cast<int32_t>(candidates.size());
        for (int32_t i = 0; i < n; ++i) {
            // Shuffles as it goes: one of the entries from i on is drawn and swapped into place i.
            // The draw comes before the limit test, so a loop with candidates left takes one more
            // draw after the limit is reached, and that shifts any draw in GetBestBoard.
            const int32_t j = random->Next(i, n);
            std::swap(candidates[static_cast<size_t>(i)], candidates[static_cast<size_t>(j)]);
            if (Capped()) break;
            const GridWordLetter cand = candidates[static_cast<size_t>(i)];
            // Worked out anew for each candidate, because the search below an earlier one may have
            // added rows or columns in front.
            const int32_t R = rowOrigin + cell->rowOriginOffset;
            const int32_t C = colOrigin + cell->colOriginOffset;
            const int32_t index = cand.index;
            const auto len = static_cast<int32_t>(cand.gridWord->word.size());
            // index letters come before the crossing and len - index - 1 after it. "cat" crossing
            // on t needs two free cells before and none after.
            if (startLimit != -1 && index > startLimit) continue;
            if (endLimit != -1 && len - index - 1 > endLimit) continue;
            // Growing in front would move the origins, and DoWork's start positions rely on them
            // staying 0 when there is a bonus word.
            if (hasBonusWord && (d == Vertical ? R - index : C - index) < 0) continue;
            int32_t r = d == Vertical ? R - index : R;
            int32_t c = d == Vertical ? C : C - index;
            if (r < 0) {
                // With the crossing in row 0 and index 2 the word would begin at row -2. Two rows
                // go in front, the crossing cell moves to row 2 and the word starts at row 0.
                const int32_t add = -r;
                for (int32_t k = 0; k < add; ++k) AddRow(true);
                r = 0;
            }
            if (c < 0) {
                const int32_t add = -c;
                for (int32_t k = 0; k < add; ++k) AddCol(true);
                c = 0;
            }
            PlaceWordAndCreateBoards(*cand.gridWord, r, c, d);
        }
    }
    Board CreateBoard() {
        Board board;
        auto add = [&](const GridWord& w) {
            board.boardWords.push_back(
                {w.word, w.isVertical, rowOrigin + w.rowOriginOffset, colOrigin + w.colOriginOffset});
        };
        if (hasBonusWord) add(*bonusWord);
        for (auto& w : gridWords) add(*w);
        // The bounds come from the words rather than from numRows and numCols, since the grid may
        // still hold rows and columns of abandoned placements. Subtracting the minimum moves the
        // board's top left corner to 0, 0.
        int32_t minR = INT32_MAX, minC = INT32_MAX, maxR = INT32_MIN, maxC = INT32_MIN;
        for (const BoardWord& w : board.boardWords) {
            const auto len = static_cast<int32_t>(w.word.size());
            minR = std::min(minR, w.rowIndex);
            minC = std::min(minC, w.colIndex);
            maxR = std::max(maxR, w.isVertical ? w.rowIndex + len - 1 : w.rowIndex);
            maxC = std::max(maxC, w.isVertical ? w.colIndex : w.colIndex + len - 1);
        }
        board.numRows = maxR - minR + 1;
        board.numCols = maxC - minC + 1;
        for (BoardWord& w : board.boardWords) {
            w.rowIndex -= minR;
            w.colIndex -= minC;
        }
        return board;
    }
    // Lower is better. At ratio 1 a board of 3 rows and 5 columns scores 15 * 1.4 = 21 and one of
    // 4 by 4 scores 16. Ties are found by exact equality, so the order of the float operations
    // matters.
    float Value(const Board& b) const {
        const auto r = static_cast<float>(b.numRows);
        const auto c = static_cast<float>(b.numCols);
        const float q = r / c;
        const float p = r * c;
        return p * (std::fabs(PreferredRatio - q) + 1.0f);
    }
    std::optional<Board> GetBestBoard() {
        if (boards.empty()) return std::nullopt;
        if (PreferredRatio == 0) return boards[static_cast<size_t>(random->Next(0, static_cast<int32_t>(boards.size())))];
        // Board 0 is in the list before the loop and is met again at i = 0, so while it remains
        // the best it is listed twice and weighs double in the draw. Even as the sole best board
        // it leads to a draw.
        std::vector<size_t> tie{0};
        float best = Value(boards[0]);
        for (size_t i = 0; i < boards.size(); ++i) {
            const float v = Value(boards[i]);
            if (v == best) {
                tie.push_back(i);
            } else if (v < best) {
                tie = {i};
                best = v;
            }
        }
        if (tie.size() == 1) return boards[tie[0]];
        return boards[tie[static_cast<size_t>(random->Next(0, static_cast<int32_t>(tie.size())))]];
    }
};

// Collects each letter as often as the word that uses it most. "tee" and "eat" give "aeet", since
// the second word adds just the a.
std::string Letters(const std::vector<std::string>& words) {
    std::u16string text;
    for (const std::string& word : words) {
        std::map<char16_t, int> count;
        for (char16_t ch : text) ++count[ch];
        for (char16_t ch : Glyphor::WordText::ToUtf16(word)) {
            if (count[ch] > 0) {
                --count[ch];
            } else {
                text.push_back(ch);
            }
        }
        std::sort(text.begin(), text.end());
    }
    return Glyphor::WordText::ToUtf8(text);
}

// Looks the flag up by text, so equal words share the flag of the first one. flags must be at
// least as long as words.
bool Starred(const std::u16string& word, const std::vector<std::string>& words, const std::vector<bool>& flags) {
    for (size_t i = 0; i < words.size(); ++i)
        if (Glyphor::WordText::ToUtf16(words[i]) == word) return flags[i];
    return false;
}

const BoardWord* Crossing(const Board& b, int32_t row, int32_t col, bool vertical) {
    for (const BoardWord& w : b.boardWords) {
        if (w.isVertical != vertical) continue;
        const auto len = static_cast<int32_t>(w.word.size());
        if (vertical && col == w.colIndex && w.rowIndex <= row && row <= w.rowIndex + len - 1) return &w;
        if (!vertical && row == w.rowIndex && w.colIndex <= col && col <= w.colIndex + len - 1) return &w;
    }
    return nullptr;
}

std::string LevelJson(const std::string& letters, const Board& b, const std::vector<std::string>& words,
                      const std::vector<bool>& flags) {
    std::string out = "{\"rowCount\":" + std::to_string(b.numRows) + ",\"colCount\":" + std::to_string(b.numCols) +
                      ",\"type\":0,\"letters\":\"" + letters + "\",\"words\":[";
    for (size_t k = 0; k < b.boardWords.size(); ++k) {
        const BoardWord& w = b.boardWords[k];
        const bool starred = Starred(w.word, words, flags);
        std::string coins;
        for (int32_t i = 0; i < static_cast<int32_t>(w.word.size()); ++i) {
            const int32_t r = w.isVertical ? w.rowIndex + i : w.rowIndex;
            const int32_t c = w.isVertical ? w.colIndex : w.colIndex + i;
            // Looks for a word in the other direction through this letter. If "art" is starred and
            // runs down through the second letter of "cat", then "cat" gets coin index 1 while
            // "art" gets 0, 1 and 2.
            const BoardWord* x = Crossing(b, r, c, !w.isVertical);
            if (starred || (x != nullptr && Starred(x->word, words, flags)))
                coins += (coins.empty() ? "" : ",") + std::to_string(i);
        }
        out += std::string(k > 0 ? "," : "") + "{\"word\":\"" + Glyphor::WordText::ToUtf8(w.word) +
               "\",\"vertical\":" + (w.isVertical ? "true" : "false") + ",\"rowIndex\":" + std::to_string(w.rowIndex) +
               ",\"colIndex\":" + std::to_string(w.colIndex) + ",\"coinIndices\":[" + coins +
               "],\"awardCoins\":" + (starred ? "true" : "false") + "}";
    }
    out += "]}";
    // The hash covers the JSON without its id. The closing brace is then dropped and the id added
    // as the last field, so a change in field order or spacing changes the id too.
    const std::string id = engine::Md5Hex(out);
    return out.substr(0, out.size() - 1) + ",\"id\":\"" + id + "\"}";
}

std::optional<Board> Attempt(const std::vector<std::string>& words, int index, bool bonus, float ratio) {
    Generator g;
    for (const std::string& w : words) g.Words.push_back(Glyphor::WordText::ToUtf16(w));
    g.MaxBoards = 100;
    g.PreferredRatio = ratio;
    if (bonus) {
        g.BonusWord = g.Words.front();
        g.Words.erase(g.Words.begin());
    }
    g.RunWithSeed(index);
    return g.BestBoard;
}

// The level road with its word-dropping fallback; nullopt where the fallback runs out of words.
std::optional<std::string> Level(std::vector<std::string> words, int n, float ratio = 1.0f) {
    // Levels 6, 11, 16 and so on carry a bonus word. The flag is fixed here, so after words are
    // dropped the bonus falls to whichever word then comes first.
    const bool bonus = n >= 2 && (n - 1) % 5 == 0;
    const int index = n - 1;
    if (words.empty()) return std::nullopt;
    std::optional<Board> board = Attempt(words, index, bonus, ratio);
    int indexRemove = 0;
    int amountToRemove = 1;
    while (!board) {
        // Dropped words do not come back. With A to E and no board found, round 1 drops E and
        // round 2 drops B. In round 3 indexRemove 4 exceeds the three words left, so it restarts
        // at the end and two words go, D and A.
        if (indexRemove > static_cast<int>(words.size())) {
            amountToRemove += 1;
            indexRemove = 0;
        } else {
            indexRemove += 1;
        }
        for (int k = 0; k < amountToRemove; ++k) {
            if (indexRemove <= 0) indexRemove = 1;
            const int position = static_cast<int>(words.size()) - indexRemove;
            if (position < 0) return std::nullopt;
            const std::string target = words[static_cast<size_t>(position)];
            words.erase(std::find(words.begin(), words.end(), target));
            indexRemove += 1;
        }
        if (words.empty()) return std::nullopt;
        board = Attempt(words, index, bonus, ratio);
    }
    std::vector<bool> flags(words.size(), false);
    if (bonus) flags[0] = true;
    return LevelJson(Letters(words), *board, words, flags);
}

}  // namespace Ref

std::string ReadFile(const std::string& relative) {
    // Binary mode keeps line ends as they are. If the file cannot be opened the result is an empty
    // string, which CompareFile turns into a failure.
    std::ifstream file(std::string(GLYPHOR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Production board versus the naive one for one word list, bonus word and ratio.
void ExpectSameBoard(const std::vector<std::string>& words, int seed, bool bonus, float ratio) {
    Glyphor::GridBoardWorkerRuntime worker;
    for (const std::string& w : words) worker.Words.push_back(Glyphor::WordText::ToUtf16(w));
    worker.MaxBoards = 100;
    worker.PreferredRatio = ratio;
    if (bonus && !worker.Words.empty()) {
        worker.BonusWord = worker.Words.front();
        worker.Words.erase(worker.Words.begin());
    }
    worker.RunWithSeed(seed);
    const std::optional<Ref::Board> ref = Ref::Attempt(words, seed, bonus, ratio);
    // An ASSERT ends just this helper and the caller carries on. The size checks must come before
    // the loop, which indexes both lists.
    ASSERT_EQ(worker.BestBoard.has_value(), ref.has_value()) << seed;
    if (!ref) return;
    const Glyphor::Board& got = *worker.BestBoard;
    ASSERT_EQ(got.numRows, ref->numRows) << seed;
    ASSERT_EQ(got.numCols, ref->numCols) << seed;
    ASSERT_EQ(got.boardWords.size(), ref->boardWords.size()) << seed;
    for (size_t k = 0; k < got.boardWords.size(); ++k) {
        EXPECT_EQ(got.boardWords[k].word, ref->boardWords[k].word) << seed;
        EXPECT_EQ(got.boardWords[k].isVertical, ref->boardWords[k].isVertical) << seed << " word " << k;
        EXPECT_EQ(got.boardWords[k].rowIndex, ref->boardWords[k].rowIndex) << seed << " word " << k;
        EXPECT_EQ(got.boardWords[k].colIndex, ref->boardWords[k].colIndex) << seed << " word " << k;
    }
}

void CompareFile(const std::string& relative, Glyphor::FileGameMode mode, int limit) {
    const std::string text = ReadFile(relative);
    ASSERT_FALSE(text.empty()) << relative;
    Glyphor::LevelWordLists road;
    road.levelsChapters = Glyphor::LevelWordLists::ParseFile(text);
    road.levelsDailyChallenge = road.levelsChapters;
    const std::vector<Glyphor::LevelWordLists::WordList> lines = road.levelsChapters;
    const int count = std::min<int>(limit, static_cast<int>(lines.size()));
    int compared = 0;
    for (int n = 1; n <= count; ++n) {
        const std::optional<std::string> expected = Ref::Level(lines[static_cast<size_t>(n) - 1], n);
        const std::string got = road.GetLevelFromFileIndex(n, mode);
        // Where the naive road runs out of words, the production one has to answer with an empty
        // string. Such levels do not count as compared.
        if (!expected) {
            EXPECT_EQ(got, "") << relative << " level " << n;
            continue;
        }
        ASSERT_EQ(got, *expected) << relative << " level " << n;
        ++compared;
    }
    EXPECT_GT(compared, count / 2);
}

TEST(ReviewRandom, MatchesTheNaiveGeneratorOverManySeeds) {
    for (int32_t seed : {0, 1, 5, 99, 12345, -7, 2147483647, -2147483647, INT32_MIN, 161803398, 161803399}) {
        Glyphor::SubtractiveRandom prod(seed);
        Ref::Random ref(seed);
        for (int k = 0; k < 500; ++k) {
            const int32_t n = 1 + k % 9;
            ASSERT_EQ(prod.Next(k % n, n), ref.Next(k % n, n)) << seed << " draw " << k;
        }
    }
}

// Single words and the handful of shapes whose boards can be traced by hand, under the ratios
// that change the choice (0 draws from every board, 1 and 0.5 score them).
TEST(ReviewGenerator, SmallListsMatchTheNaiveGenerator) {
    // "cat" and "dog" share no letter, so there is no board without a bonus word; with "cat" as
    // bonus, "dog" stands alone and a board exists.
    const std::vector<std::vector<std::string>> lists = {
        {"cat"},
        {"cat", "art"},
        {"tee", "eat"},
        {"cat", "dog"},
        {"level", "eve", "vee"},
        {"stone", "notes", "tones", "onset"},
        {"sun", "tea", "eat", "ate"},
        {"sun", "tea"},
        {"abc"},
        {"banana", "nab", "ban", "nan"},
    };
    for (const auto& words : lists) {
        for (float ratio : {0.0f, 1.0f, 0.5f, 1.5f}) {
            for (int seed : {0, 1, 5, 10, 33}) {
                SCOPED_TRACE(words.front() + " ratio " + std::to_string(ratio));
                ExpectSameBoard(words, seed, false, ratio);
                if (words.size() >= 2) ExpectSameBoard(words, seed, true, ratio);
            }
        }
    }
}

// Generated lines, many of them with words that share no letter with the rest: a run that the
// production generator ends at once must give what the naive one's full search gives.
TEST(ReviewGenerator, HopelessRunsEndAtOnceWithTheFullSearchsResult) {
    // The engine's sequence is fixed by the standard but the distribution's is not, so the lines
    // may differ between standard libraries. The lower bounds at the end have to allow for that.
    std::mt19937 draw(2027);
    const auto pick = [&draw](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draw); };
    int hopeless = 0;
    int withBoard = 0;
    for (int line = 0; line < 160; ++line) {
        // Two letter groups that overlap only when `split` is false.
        const bool split = pick(0, 1) == 1;
        const std::string groups[2] = {"aeiolnrst", split ? "bcdfgkmpu" : "aeiouybcd"};
        std::vector<std::string> words(static_cast<size_t>(pick(2, 6)));
        for (std::string& word : words) {
            const std::string& group = groups[pick(0, 3) == 0 ? 1 : 0];
            word.resize(static_cast<size_t>(pick(2, 5)));
            for (char& letter : word) letter = group[static_cast<size_t>(pick(0, static_cast<int>(group.size()) - 1))];
        }
        for (const bool bonus : {false, true}) {
            std::vector<std::u16string> placed;
            // The bonus word stands apart on the board and needs no shared letter, so it is left
            // out of the linking test.
            for (size_t w = bonus ? 1 : 0; w < words.size(); ++w) placed.push_back(Glyphor::WordText::ToUtf16(words[w]));
            const bool cannot = Glyphor::GridBoardWorkerRuntime::CannotPlaceAll(placed);
            hopeless += cannot ? 1 : 0;
            SCOPED_TRACE("line " + std::to_string(line) + (bonus ? " bonus" : "") + ": " + words.front() + "...");
            ExpectSameBoard(words, line, bonus, 1.0f);
            if (!cannot && Ref::Attempt(words, line, bonus, 1.0f)) ++withBoard;
        }
    }
    // The 160 lines are run twice each. Both outcomes have to turn up more than 60 times, or the
    // comparison would say little about one of them.
    EXPECT_GT(hopeless, 60);
    EXPECT_GT(withBoard, 60);
}

// Which word lists are provably without a board: linked through shared letters or not.
TEST(ReviewGenerator, WordsMustBeLinkedThroughSharedLetters) {
    struct Case {
        std::vector<std::u16string> words;
        bool cannot;
    };
    const Case cases[] = {
        {{}, false},
        {{u"bulk"}, false},
        {{u"cat", u"dog"}, true},
        {{u"cat", u"tag", u"dog"}, false},             // linked through tag
        {{u"ab", u"cd", u"bc"}, false},                // the link comes last
        {{u"ab", u"ba", u"cd", u"dc"}, true},          // two groups, each linked
        {{u"stone", u"notes", u"one", u"bulk"}, true},
        {{u"aa", u"aa"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Glyphor::GridBoardWorkerRuntime::CannotPlaceAll(c.words), c.cannot)
            << Glyphor::WordText::ToUtf8(c.words.empty() ? u"" : c.words.front()) << " ... " << c.words.size();
    }
}

// The shipped English lines, through the whole road: parsing, letters, fallback, board, JSON, id.
TEST(ReviewRoad, EnglishChaptersMatchTheNaiveRoad) {
    CompareFile("assets/Chapters/CHAPTERS_EN.txt", Glyphor::FileGameMode::CHAPTER, 400);
}

TEST(ReviewRoad, EnglishDailyLevelsMatchTheNaiveRoad) {
    CompareFile("assets/Events/DailyChallenge/en.txt", Glyphor::FileGameMode::DAILYCHALLENGE, 200);
}

TEST(ReviewRoad, SampleChaptersMatchTheNaiveRoad) {
    CompareFile("assets/Samples/CHAPTERS_SAMPLE", Glyphor::FileGameMode::CHAPTER, 1000);
}

// The English lines again, board by board, under ratios the road does not use by default: 0 picks
// among all boards with a draw, others move the ties.
TEST(ReviewGenerator, EnglishLinesMatchUnderOtherRatios) {
    const auto lines = Glyphor::LevelWordLists::ParseFile(ReadFile("assets/Chapters/CHAPTERS_EN.txt"));
    ASSERT_GT(lines.size(), 150u);
    for (float ratio : {0.0f, 0.5f, 2.0f / 3.0f}) {
        for (int n = 1; n <= 150; ++n) {
            SCOPED_TRACE("ratio " + std::to_string(ratio) + " level " + std::to_string(n));
            // Seed and bonus rule are those of Ref::Level, but no words are dropped here, so a
            // line without a board has to come out empty on both sides.
            ExpectSameBoard(lines[static_cast<size_t>(n) - 1], n - 1, n >= 2 && (n - 1) % 5 == 0, ratio);
        }
    }
}

// Coins on a word crossed by a starred one, and stars taken from the first equal entry.
TEST(ReviewLevelJson, CrossedStarsMatchTheNaiveWriter) {
    Glyphor::Board board;
    board.numRows = 3;
    board.numCols = 5;
    board.boardWords = {{u"cat", false, 0, 0}, {u"art", true, 0, 1}, {u"tar", true, 0, 2}, {u"rat", false, 2, 1}};
    Ref::Board ref;
    ref.numRows = 3;
    ref.numCols = 5;
    for (const auto& w : board.boardWords) ref.boardWords.push_back({w.word, w.isVertical, w.rowIndex, w.colIndex});
    // "art" is listed twice. The second flag set marks just the later entry, and since the lookup
    // stops at the first, no word is starred. In the first set "art" is starred, which gives "cat"
    // coin 1 and "rat" coin 0.
    const std::vector<std::string> words = {"cat", "art", "tar", "rat", "art"};
    for (const std::vector<bool>& flags : std::vector<std::vector<bool>>{
             {false, true, false, false, false},
             {false, false, false, false, true},
             {true, false, true, false, false},
             {false, false, false, true, false}}) {
        std::string id;
        EXPECT_EQ(Glyphor::LevelBuilderUtilitiesRuntime::CreateLevelFileJson("acrt", 0, &board, words, flags, id),
                  Ref::LevelJson("acrt", ref, words, flags));
    }
}

// Every line of both English files; slow, so it is run by hand.
TEST(ReviewRoad, DISABLED_AllEnglishLevelsMatchTheNaiveRoad) {
    CompareFile("assets/Chapters/CHAPTERS_EN.txt", Glyphor::FileGameMode::CHAPTER, 1 << 30);
    CompareFile("assets/Events/DailyChallenge/en.txt", Glyphor::FileGameMode::DAILYCHALLENGE, 1 << 30);
}

}  // namespace
