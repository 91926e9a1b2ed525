#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/Board.h"
#include "game/framework/glyphor/Worker.h"

namespace Glyphor {

class SubtractiveRandom;

/// Seeded crossword board generator. Reproducible to the byte: the same words,
/// bonus word, ratio, budget and seed always give the same board.
///
/// Use: construct, set Words, MaxBoards, PreferredRatio and (bonus levels)
/// BonusWord, call RunWithSeed(seed) once, then read BestBoard.
class GridBoardWorkerRuntime : public Worker {
public:
    using Board = Glyphor::Board;
    using BoardWord = Glyphor::BoardWord;

    enum class Direction { Vertical = 0, Horizontal = 1 };

    GridBoardWorkerRuntime();
    ~GridBoardWorkerRuntime() override;

    /// Optional word laid first, horizontally, on a row of its own; empty for none.
    std::u16string BonusWord;
    /// The words to place, in order; not changed by the run.
    std::vector<std::u16string> Words;
    /// Wanted rows / columns of the board; 0 means no preference.
    float PreferredRatio = 0.0f;
    /// Total budget of complete boards to enumerate.
    int32_t MaxBoards = 0;
    /// The chosen board after the run; empty when no complete board was found.
    std::optional<Board> BestBoard;

    /// True when no board can hold all the words: every word after the first crosses one
    /// already laid at a shared letter, so the words must be linked through shared letters.
    /// A run on such words ends at once with no board (its draws could change nothing).
    static bool CannotPlaceAll(const std::vector<std::u16string>& words);

protected:
    void DoWork() override;
    void Begin() override;
    void BeginWithSeed(int seed) override;

private:
    class Search;

    int32_t currentMaxBoards = 0;
    std::unique_ptr<SubtractiveRandom> random;
};

}  // namespace Glyphor
