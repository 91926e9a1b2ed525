#pragma once

#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/puzzle/WordBoard.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine

namespace Glyphor {

class ObjectPool;

/// The crossword board of a grid level: one placement per grid position in a grid layout, and one
/// shared cell wherever words pass.
class WordBoardGrid : public WordBoard {
public:
    /// Largest cell edge, in board units.
    float maxCellSize = 200.0f;
    /// Gap between cells, both ways.
    float cellSpacing = 10.0f;
    engine::Prefab wordBoardCellTemplate;

    std::unique_ptr<ObjectPool> cellPlacementPool;
    std::unique_ptr<ObjectPool> wordBoardCellPool;
    /// Holds the placements, laid out row by row.
    engine::Ref<engine::GameObject> boardContainer;
    /// Edge of one cell for the current level.
    float gridCellSize = 0.0f;
    /// Rows of placements, one per grid position.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> cellPlacements;
    /// Rows of cells; none where no word passes.
    std::vector<std::vector<engine::Ref<WordBoardCell>>> wordBoardCells;
    /// The cells of the current level, in creation order.
    std::vector<engine::Ref<WordBoardCell>> currentCells;

    WordBoardGrid();
    ~WordBoardGrid() override;

    void Initialize() override;
    void Setup(ActiveLevel& level) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) override;
    void AddVuzoEcoEvents(ActiveLevel& level) override;

    /// The cell at (row, col), or null.
    WordBoardCell* CellAt(int row, int col) const;

private:
    WordBoardCell* GetOrCreateCell(int row, int col);
};

}  // namespace Glyphor
