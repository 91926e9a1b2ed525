#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Glyphor {

class LevelData;
class LevelSaveData;
class WordData;

/// How a traced word was judged.
enum class WordVerdict {
    AlreadyFound,  ///< found before in this level (board or extra word)
    BoardWord,     ///< a word of the board, now found
    ExtraWord,     ///< a dictionary word that is not on the board, now counted
    Invalid,       ///< none of these; nothing recorded
};

/// What judging one traced word did to the level's progress.
struct WordVerdictOutcome {
    WordVerdict verdict = WordVerdict::Invalid;
    /// The board word equal to the traced word (also for an already-found board word); null otherwise.
    const WordData* word = nullptr;
    /// Crossing words the new letters completed, in the order found.
    std::vector<const WordData*> crossingWords;
    /// Every board word is now found.
    bool boardComplete = false;
};

/// What revealing one letter by a hint did.
struct LetterRevealOutcome {
    /// The hinted word became found: on a crossword when its last blank cell filled, on a list
    /// when its last letter was hinted.
    bool wordFound = false;
    /// Crossing words the letter completed (crossword levels).
    std::vector<const WordData*> crossingWords;
    bool boardComplete = false;
};

/// A letter a hint may reveal.
struct HintTarget {
    const WordData* word = nullptr;
    int letterIndex = -1;
};

/// The rules of a level's board progress over its record and its progress: judging traced words,
/// the crossword's character grid, crossing words, hint choice and reveals. Letters are UTF-16
/// units of the upper-cased words, as the character grid stores them. Holds references only.
class BoardProgress {
public:
    BoardProgress(LevelData& level, LevelSaveData& progress) : level_(level), progress_(progress) {}

    /// Judges a traced word in order (already found, board word, extra word, invalid) and records
    /// it. The word is made of the level's own (lower-case) letters; `dictionary` holds folded words,
    /// or is null while it loads. A board word is recorded under its upper-case `Word`, an extra word
    /// as traced, so the two never meet (Turkish "kır" and "kir" are both "KIR" in simple capitals).
    WordVerdictOutcome Judge(const std::string& word, const std::unordered_set<std::string>* dictionary);

    /// Records a board word as found; on a crossword writes its letters and collects the crossing
    /// words they complete.
    WordVerdictOutcome FoundWord(const WordData& word);
    /// Records an extra word as traced.
    void FoundExtraWord(const std::string& word);
    /// Crossing words through the word's cells that are now complete and were not found; each is
    /// recorded as found.
    std::vector<const WordData*> CheckForFoundWords(const WordData& word);
    /// True (and the word recorded as found) when none of its cells is blank.
    bool CheckIsFoundWord(const WordData& word);
    void PlaceWordOnCharacterGrid(const WordData& word);
    void PlaceLetterOnCharacterGrid(const WordData& word, int letterIndex);
    bool IsBoardComplete() const;
    bool IsFound(const std::string& word) const;
    /// Whether an extra word equal to the traced word, or to it lower-cased, was found.
    bool IsFoundExtraWord(const std::string& word) const;

    /// The first letter of the word a hint would reveal: past hinted letters and, on a crossword,
    /// past cells already shown; -1 when the word is found or nothing is left.
    int GetHintIndex(const WordData& word);
    /// The smallest hint index over the board words, the earlier word winning ties.
    HintTarget ChooseHint();
    /// Blank cells of the character grid, row by row.
    std::vector<std::pair<int, int>> BlankCells() const;
    /// Unfound words with the indices of their letters not hinted yet; words without any left out.
    std::vector<std::pair<const WordData*, std::vector<int>>> ListHintCandidates();
    /// Marks the letter hinted and shows it; finds the word and its crossings when complete.
    LetterRevealOutcome RevealLetter(const WordData& word, int letterIndex);

    /// The character at a cell; 0 outside the grid.
    char16_t CellAt(int row, int col) const;
    /// Row and column of the word's letter.
    static std::pair<int, int> CellOf(const WordData& word, int letterIndex);
    /// Number of letters (UTF-16 units) of the word.
    static int LetterCount(const WordData& word);

private:
    bool IsGrid();
    std::vector<bool>* HintFlags(const WordData& word);

    LevelData& level_;
    LevelSaveData& progress_;
};

}  // namespace Glyphor
