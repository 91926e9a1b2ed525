/*
 * Lays out a level's words as a grid built in two layers: an empty placement for every row and
 * column, which the layout group arranges, and a letter cell inside each placement that a word
 * covers. Initialize has to run first, as it builds the pools and the board container that Setup
 * fills. Setup returns the old objects, sizes the grid, creates cells word by word and finally
 * restores saved progress. Crossing words share one cell because creation first looks up the
 * position in wordBoardCells.
 */
#include "game/puzzle/WordBoardGrid.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Unicode.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ActiveLevel.h"
#include "game/content/LanguageLetters.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/content/PackInfo.h"
#include "game/framework/glyphor/ObjectPool.h"
#include "game/puzzle/GameController.h"

namespace Glyphor {

namespace {

constexpr int kPooledAhead = 9;

// A placement carries only a RectTransform: it draws nothing but still takes up a layout slot,
// which keeps the gaps between words open.
engine::Prefab PlacementTemplate() {
    return {"cell_template", [](engine::GameObject& go) { go.AddComponent<engine::RectTransform>(); }};
}

}  // namespace

WordBoardGrid::WordBoardGrid() = default;
// Destroying the owned pools needs the complete ObjectPool type, which is included here.
WordBoardGrid::~WordBoardGrid() = default;

void WordBoardGrid::Initialize() {
    cellPlacements.clear();
    wordBoardCells.clear();
    currentCells.clear();
    // A repeated call only resets the bookkeeping; going on would add a second board container and
    // replace the pools.
    if (cellPlacementPool != nullptr) return;
    engine::Transform* container = ObjectPool::CreatePoolContainer(transform(), "pool_container");
    cellPlacementPool = std::make_unique<ObjectPool>(PlacementTemplate(), kPooledAhead, container);
    wordBoardCellPool = std::make_unique<ObjectPool>(wordBoardCellTemplate, kPooledAhead, container);

    engine::GameObject* board = engine::GameObject::Create("board_container", transform());
    auto* rt = board->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(engine::Vector2::zero());
    board->AddComponent<engine::GridLayoutGroup>();
    // The fitter shrinks the container to its grid, and the centred anchors and pivot then keep
    // boards of different sizes in the middle.
    auto* fitter = board->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    boardContainer = board;
}

void WordBoardGrid::Setup(ActiveLevel& level) {
    Clear();
    LevelData* data = level.levelData;
    engine::GameObject* board = boardContainer.Get();
    if (data == nullptr || board == nullptr) return;
    const int rows = data->BoardRows();
    const int cols = data->BoardCols();
    // Both counts are divisors below, so an empty board stops here, already cleared.
    if (rows <= 0 || cols <= 0) return;

    const engine::Rect rect = RectT() ? RectT()->rect() : engine::Rect{};
    // The largest square that fits both ways, capped at maxCellSize. With spacing 10 and a cap of
    // 100, 4 rows and 5 columns in a rect 500 wide and 400 high give min(100, 92.5, 92) = 92.
    gridCellSize = std::min(
        {maxCellSize, (rect.height - cellSpacing * static_cast<float>(rows - 1)) / static_cast<float>(rows),
         (rect.width - cellSpacing * static_cast<float>(cols - 1)) / static_cast<float>(cols)});
    if (auto* grid = board->GetComponent<engine::GridLayoutGroup>()) {
        grid->constraint = engine::GridConstraint::FixedColumnCount;
        grid->constraintCount = cols;
        grid->spacing = {cellSpacing, cellSpacing};
        grid->cellSize = {gridCellSize, gridCellSize};
        grid->SetDirty();
    }

    // Filled row by row, because the layout group assigns slots by child order with a fixed number
    // of columns.
    cellPlacements.assign(static_cast<std::size_t>(rows), {});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            engine::GameObject* placement = cellPlacementPool->GetObject(board->transform());
            if (placement != nullptr) {
                placement->SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
                // A pooled placement may keep its sibling position from an earlier level; moving
                // it to the end makes child order match creation order.
                placement->transform()->SetAsLastSibling();
            }
            // A null placement is stored too, so column indices stay aligned.
            cellPlacements[static_cast<std::size_t>(r)].emplace_back(placement);
        }
    }

    // Starts with an empty Ref at each position; those that no word covers stay empty, and CellAt
    // returns null for them.
    wordBoardCells.assign(static_cast<std::size_t>(rows),
                          std::vector<engine::Ref<WordBoardCell>>(static_cast<std::size_t>(cols)));
    const engine::Color chapter = level.packInfo ? level.packInfo->color : engine::Color::white();
    // A level already completed gets no coins when it is laid out again.
    const bool completed = GameController::IsLevelCompleted(*data);
    for (const WordData& word : data->Words()) {
        // One element per code point, so a letter index matches a cell index even for letters that
        // take several bytes in UTF-8.
        const std::u32string letters = word.LettersToShow();
        int i = 0;
        for (int r = word.BoardRowStartIndex; r <= word.BoardRowEndIndex; ++r) {
            // Both ends are inclusive: columns 1 to 4 of a single row give i = 0 to 3. The index
            // advances even when a cell is skipped, which keeps letters and coin indices in step.
            for (int c = word.BoardColStartIndex; c <= word.BoardColEndIndex; ++c, ++i) {
                WordBoardCell* cell = GetOrCreateCell(r, c);
                if (cell == nullptr) continue;
                if (engine::Text* text = cell->letterText.Get())
                    text->SetText(i < static_cast<int>(letters.size())
                                      ? LanguageLetters::ToDisplay(
                                            engine::Unicode::Encode(letters[static_cast<std::size_t>(i)]))
                                      : "");
                if (engine::Image* bg = cell->letterBackground.Get()) bg->SetColor(chapter);
                const bool coinLetter =
                    std::find(word.CoinIndices.begin(), word.CoinIndices.end(), i) != word.CoinIndices.end();
                // Where two words cross and both mark a coin, the second finds it already there
                // and places no other.
                if (!cell->HasCoin() && coinLetter && !completed) {
                    cell->SetSpecialItem(WordBoardCell::SpecialItems::Coin);
                    cell->SetSpecialItemVisuals();
                }
            }
        }
    }
    // Runs after all words are laid out, since it needs their cells and leaves eco items only the
    // cells without coins.
    ShowFoundWords(level);
}

// Null for a position outside the board, one no word covers, or one whose cell is gone.
WordBoardCell* WordBoardGrid::CellAt(int row, int col) const {
    if (row < 0 || col < 0 || row >= static_cast<int>(wordBoardCells.size())) return nullptr;
    const auto& line = wordBoardCells[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(line.size())) return nullptr;
    return line[static_cast<std::size_t>(col)].Get();
}

WordBoardCell* WordBoardGrid::GetOrCreateCell(int row, int col) {
    if (WordBoardCell* existing = CellAt(row, col)) return existing;
    // A word reaching past the board has no place to go.
    if (row < 0 || col < 0 || row >= static_cast<int>(cellPlacements.size()) ||
        col >= static_cast<int>(cellPlacements[static_cast<std::size_t>(row)].size()))
        return nullptr;
    engine::GameObject* placement =
        cellPlacements[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].Get();
    if (placement == nullptr) return nullptr;
    WordBoardCell* cell = wordBoardCellPool->GetObject<WordBoardCell>(placement->transform());
    if (cell == nullptr) return nullptr;
    cell->Row = row;
    cell->Col = col;
    // A cell from the pool may still carry the item of an earlier level, so that is detached
    // before the cell is reused.
    cell->ClearSpecialItem(true);
    PrepareCell(cell);
    // Set directly, because SetWordBoardState refuses to move a cell out of Found, the state a
    // reused cell may still be in.
    cell->SetState(WordBoardCell::State::Blank);
    if (engine::RectTransform* rt = cell->RectT()) {
        rt->SetAnchoredPosition(engine::Vector2::zero());
        const engine::Rect r = rt->rect();
        // Scales by the longer side so the cell fits its square: a 200 by 160 cell in a 92 grid
        // gets 92 / 200 = 0.46. A cell without size keeps its scale.
        const float edge = std::max(r.width, r.height);
        if (edge > 0.0f) {
            const float s = gridCellSize / edge;
            rt->SetLocalScale({s, s, s});
        }
    }
    wordBoardCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = cell;
    // Flat list of the cells in use, which AddVuzoEcoEvents searches without visiting the gaps.
    currentCells.emplace_back(cell);
    return cell;
}

// Works before Initialize too, when there are no pools yet. Cells are handed back as they are;
// GetOrCreateCell resets them on their next use.
void WordBoardGrid::Clear() {
    if (cellPlacementPool != nullptr) cellPlacementPool->ReturnAllObjectsToPool();
    if (wordBoardCellPool != nullptr) wordBoardCellPool->ReturnAllObjectsToPool();
    cellPlacements.clear();
    wordBoardCells.clear();
    currentCells.clear();
}

// Positions without a cell stay in the result as null, so an entry's index remains its letter
// index; callers must check each one.
std::vector<WordBoardCell*> WordBoardGrid::GetWordGridCells(const WordData& word) {
    std::vector<WordBoardCell*> cells;
    for (int r = word.BoardRowStartIndex; r <= word.BoardRowEndIndex; ++r)
        for (int c = word.BoardColStartIndex; c <= word.BoardColEndIndex; ++c) cells.push_back(CellAt(r, c));
    return cells;
}

void WordBoardGrid::AddVuzoEcoEvents(ActiveLevel& level) {
    if (!isVuzoEcoActive || !isVuzoEcoActive()) return;
    if (hasAllBottles && hasAllBottles()) return;
    const int collected = level.levelSaveData ? level.levelSaveData->collectedVuzoEcoItems : 0;
    // A level holds one eco item: with none collected one is wanted, and after one is collected
    // none is.
    const int wanted = 1 - collected;
    if (wanted < 1) return;
    const engine::Prefab ecoTemplate = vuzoEcoItemTemplate ? vuzoEcoItemTemplate() : engine::Prefab{};

    int placed = 0;
    std::vector<WordBoardCell*> free;
    for (const auto& ref : currentCells) {
        WordBoardCell* cell = ref.Get();
        // Only hidden cells matter here, as an item is collected by revealing its cell.
        if (cell == nullptr || cell->CurrentState != WordBoardCell::State::Blank) continue;
        // Items already on the board count towards the target and are rebuilt from the current
        // template, so calling this again adds no second one.
        if (cell->SpecialItem == WordBoardCell::SpecialItems::VuzoEco) {
            ++placed;
            cell->vuzoEcoItemTemplate = ecoTemplate;
            cell->SetSpecialItemVisuals();
        } else if (cell->SpecialItem == WordBoardCell::SpecialItems::None) {
            // Coin cells reach neither branch and therefore never lose their coin to an eco item.
            free.push_back(cell);
        }
    }
    int n = wanted - placed;
    if (n < 1) return;
    if (free.empty()) {
        engine::Log::Info("Tovo.NO SPACE TO SPAWN BOARD ITEM");
        return;
    }
    n = std::min(n, static_cast<int>(free.size()));
    for (int k = 0; k < n; ++k) {
        // The pick indexes the list directly, so it relies on Range excluding its upper bound.
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())));
        WordBoardCell* cell = free[pick];
        cell->SetSpecialItem(WordBoardCell::SpecialItems::VuzoEco);
        cell->vuzoEcoItemTemplate = ecoTemplate;
        cell->SetSpecialItemVisuals();
        // Removed so that a further pass cannot choose the same cell.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

}  // namespace Glyphor
