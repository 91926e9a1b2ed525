#include "game/puzzle/BoardProgress.h"

#include <algorithm>

#include "engine/data/Unicode.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/content/WordData.h"
#include "game/puzzle/LoadExtraWordsWorker.h"

namespace Glyphor {

namespace {

// An index outside the word yields a space, the same character the grid uses for a blank cell.
char16_t LetterOf(const WordData& word, int letterIndex) {
    const std::u16string letters = engine::Unicode::ToUtf16(word.Word);
    if (letterIndex < 0 || static_cast<std::size_t>(letterIndex) >= letters.size()) return u' ';
    return letters[static_cast<std::size_t>(letterIndex)];
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool BoardProgress::IsGrid() {
    return level_.LevelType() == LevelData::Type::Grid;
}

// The flags are looked up by the word's text and can be null, so callers test the pointer. It
// points into the saved progress: writing through it records a hint.
std::vector<bool>* BoardProgress::HintFlags(const WordData& word) {
    return progress_.GetHintIndices(word.Word);
}

int BoardProgress::LetterCount(const WordData& word) {
    return static_cast<int>(engine::Unicode::ToUtf16(word.Word).size());
}

// A word starting at row 2, column 3 has its letter 1 at (2, 4) when horizontal and at (3, 3) when
// vertical.
std::pair<int, int> BoardProgress::CellOf(const WordData& word, int letterIndex) {
    return {word.BoardRowStartIndex + (word.IsVerticalOnBoard ? letterIndex : 0),
            word.BoardColStartIndex + (word.IsVerticalOnBoard ? 0 : letterIndex)};
}

// Returning 0 rather than a space keeps a cell outside the grid distinct from a blank one, which
// lets callers refuse to write there.
char16_t BoardProgress::CellAt(int row, int col) const {
    const auto& grid = progress_.characterGrid;
    if (row < 0 || static_cast<std::size_t>(row) >= grid.size()) return u'\0';
    const auto& cells = grid[static_cast<std::size_t>(row)];
    if (col < 0 || static_cast<std::size_t>(col) >= cells.size()) return u'\0';
    return cells[static_cast<std::size_t>(col)];
}

bool BoardProgress::IsFound(const std::string& word) const {
    return Contains(progress_.foundWords, word);
}

bool BoardProgress::IsFoundExtraWord(const std::string& word) const {
    // Extra words recorded before traced words kept the level's own letters were upper-cased.
    const std::string lower = engine::Unicode::ToLowerWord(word);
    return std::any_of(progress_.foundExtraWords.begin(), progress_.foundExtraWords.end(),
                       [&](const std::string& found) {
                           return found == word || engine::Unicode::ToLowerWord(found) == lower;
                       });
}

WordVerdictOutcome BoardProgress::Judge(const std::string& word,
                                        const std::unordered_set<std::string>* dictionary) {
    const WordData* boardWord = level_.GetLevelWordData(word);
    if (boardWord != nullptr ? IsFound(boardWord->Word) : IsFoundExtraWord(word)) {
        WordVerdictOutcome outcome;
        outcome.verdict = WordVerdict::AlreadyFound;
        outcome.word = boardWord;
        outcome.boardComplete = IsBoardComplete();
        return outcome;
    }
    if (boardWord != nullptr) return FoundWord(*boardWord);
    WordVerdictOutcome outcome;
    if (dictionary != nullptr && dictionary->contains(LoadExtraWordsWorker::Fold(word))) {
        FoundExtraWord(word);
        outcome.verdict = WordVerdict::ExtraWord;
    }
    outcome.boardComplete = IsBoardComplete();
    return outcome;
}

// Appends without looking for a duplicate, so the caller must have checked IsFound first, as Judge
// does.
WordVerdictOutcome BoardProgress::FoundWord(const WordData& word) {
    WordVerdictOutcome outcome;
    outcome.verdict = WordVerdict::BoardWord;
    outcome.word = &word;
    progress_.foundWords.push_back(word.Word);
    if (IsGrid()) {
        PlaceWordOnCharacterGrid(word);
        outcome.crossingWords = CheckForFoundWords(word);
    }
    outcome.boardComplete = IsBoardComplete();
    return outcome;
}

// Goes into both lists: foundWords is what makes a second trace of the same word come back as
// AlreadyFound.
void BoardProgress::FoundExtraWord(const std::string& word) {
    progress_.foundExtraWords.push_back(word);
    progress_.foundWords.push_back(word);
}

// Looks up, at each cell of the word, a word running the other way. One pass is enough, since
// completing a crossing word writes no new letters and so cannot complete another.
std::vector<const WordData*> BoardProgress::CheckForFoundWords(const WordData& word) {
    std::vector<const WordData*> found;
    const int count = LetterCount(word);
    for (int i = 0; i < count; ++i) {
        const auto [row, col] = CellOf(word, i);
        const WordData* crossing = level_.GetLevelWordData(!word.IsVerticalOnBoard, row, col);
        // IsFound must be tested first, because CheckIsFoundWord records the word without checking
        // whether it is already listed.
        if (crossing != nullptr && !IsFound(crossing->Word) && CheckIsFoundWord(*crossing)) {
            found.push_back(crossing);
        }
    }
    return found;
}

bool BoardProgress::CheckIsFoundWord(const WordData& word) {
    const int count = LetterCount(word);
    for (int i = 0; i < count; ++i) {
        const auto [row, col] = CellOf(word, i);
        if (CellAt(row, col) == u' ') return false;
    }
    progress_.foundWords.push_back(word.Word);
    return true;
}

void BoardProgress::PlaceLetterOnCharacterGrid(const WordData& word, int letterIndex) {
    const auto [row, col] = CellOf(word, letterIndex);
    // A cell outside the grid would come from a progress record that does not fit its level.
    if (CellAt(row, col) == u'\0') return;
    progress_.characterGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] =
        LetterOf(word, letterIndex);
}

void BoardProgress::PlaceWordOnCharacterGrid(const WordData& word) {
    const int count = LetterCount(word);
    for (int i = 0; i < count; ++i) PlaceLetterOnCharacterGrid(word, i);
}

// Extra words in the found list do not matter here, as only the level's own words are looked up. A
// level without words counts as complete.
bool BoardProgress::IsBoardComplete() const {
    for (const WordData& word : level_.Words()) {
        if (!IsFound(word.Word)) return false;
    }
    return true;
}

// Starts at the first unhinted flag, or at 0 when there are no flags, then on a grid moves past
// cells already filled by crossing words. With flags {true, false, false, false} and cell 1 filled
// by a crossing, it starts at 1 and returns 2.
int BoardProgress::GetHintIndex(const WordData& word) {
    if (IsFound(word.Word)) return -1;
    const int count = LetterCount(word);
    int i = 0;
    if (const std::vector<bool>* flags = HintFlags(word)) {
        const auto unhinted = std::find(flags->begin(), flags->end(), false);
        if (unhinted == flags->end()) return -1;
        i = static_cast<int>(unhinted - flags->begin());
    }
    if (IsGrid()) {
        while (i < count) {
            const auto [row, col] = CellOf(word, i);
            if (CellAt(row, col) == u' ') break;
            ++i;
        }
    }
    return i < count ? i : -1;
}

HintTarget BoardProgress::ChooseHint() {
    HintTarget best;
    for (const WordData& word : level_.Words()) {
        const int index = GetHintIndex(word);
        // The strict comparison keeps the earlier word on a tie: indices 2, 0, 0 choose the second
        // word. Taking the smallest index spreads hints, since a word with its first letter
        // revealed ranks behind one with none.
        if (index != -1 && (best.word == nullptr || index < best.letterIndex)) best = {&word, index};
    }
    return best;
}

std::vector<std::pair<int, int>> BoardProgress::BlankCells() const {
    std::vector<std::pair<int, int>> cells;
    const auto& grid = progress_.characterGrid;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t col = 0; col < grid[row].size(); ++col) {
            if (grid[row][col] == u' ') cells.emplace_back(static_cast<int>(row), static_cast<int>(col));
        }
    }
    return cells;
}

// Goes by the hint flags alone and does not consult the grid, so unlike GetHintIndex it can list a
// letter that a crossing word already shows. Letters without a flag count as open: flags {true,
// false} on a three-letter word give 1 and 2.
std::vector<std::pair<const WordData*, std::vector<int>>> BoardProgress::ListHintCandidates() {
    std::vector<std::pair<const WordData*, std::vector<int>>> candidates;
    for (const WordData& word : level_.Words()) {
        if (IsFound(word.Word)) continue;
        std::vector<int> open;
        const std::vector<bool>* flags = HintFlags(word);
        const int count = LetterCount(word);
        for (int i = 0; i < count; ++i) {
            if (flags == nullptr || static_cast<std::size_t>(i) >= flags->size() ||
                !(*flags)[static_cast<std::size_t>(i)]) {
                open.push_back(i);
            }
        }
        if (!open.empty()) candidates.emplace_back(&word, std::move(open));
    }
    return candidates;
}

// Completion is judged differently by level type. A list level has no cells, so its word is found
// when every flag is set: {true, true, false} with index 2 revealed completes it. A grid level
// looks for blank cells instead, so letters supplied by crossing words count too.
LetterRevealOutcome BoardProgress::RevealLetter(const WordData& word, int letterIndex) {
    LetterRevealOutcome outcome;
    std::vector<bool>* flags = HintFlags(word);
    if (flags != nullptr && letterIndex >= 0 && static_cast<std::size_t>(letterIndex) < flags->size()) {
        (*flags)[static_cast<std::size_t>(letterIndex)] = true;
    }
    if (!IsGrid()) {
        const bool allHinted =
            flags != nullptr && std::all_of(flags->begin(), flags->end(), [](bool hinted) { return hinted; });
        if (allHinted && !IsFound(word.Word)) {
            progress_.foundWords.push_back(word.Word);
            outcome.wordFound = true;
        }
    } else {
        PlaceLetterOnCharacterGrid(word, letterIndex);
        // The found test guards against recording the word twice. The crossing search on the next
        // line runs either way, as the new letter may complete another word while this one still
        // has blanks.
        outcome.wordFound = !IsFound(word.Word) && CheckIsFoundWord(word);
        outcome.crossingWords = CheckForFoundWords(word);
    }
    outcome.boardComplete = IsBoardComplete();
    return outcome;
}

}  // namespace Glyphor
