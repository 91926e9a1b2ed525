/*
 * Builds a word-list level as nested containers: the board holds columns, a column holds rows, a
 * row holds holders, and each holder carries one letter cell. Initialize must run before Setup,
 * since it makes the pools and the board container that the building draws on. Setup returns the
 * previous level's objects, builds the new words and then shows the found ones. While building,
 * the cells are recorded under their word's text, and GetWordGridCells answers from that record.
 */
#include "game/puzzle/WordBoardList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Unicode.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/content/ActiveLevel.h"
#include "game/content/LanguageLetters.h"
#include "game/content/LevelData.h"
#include "game/content/PackInfo.h"
#include "game/framework/glyphor/ObjectPool.h"

namespace Glyphor {

namespace {

constexpr int kPooledAhead = 10;

engine::Prefab ColumnTemplate(float spacing) {
    return {"column_container_template", [spacing](engine::GameObject& go) {
                go.AddComponent<engine::RectTransform>();
                auto* layout = go.AddComponent<engine::VerticalLayoutGroup>();
                layout->spacing = spacing;
                layout->childControlWidth = true;
                layout->childControlHeight = true;
                layout->childForceExpandWidth = false;
                layout->childForceExpandHeight = false;
            }};
}

// Unlike a column, a row leaves the size of its children alone: BuildWord sets each holder's size
// from its cell, and a layout that controlled the size would override that.
engine::Prefab RowTemplate(float spacing) {
    return {"row_container_template", [spacing](engine::GameObject& go) {
                go.AddComponent<engine::RectTransform>();
                auto* layout = go.AddComponent<engine::HorizontalLayoutGroup>();
                layout->spacing = spacing;
                layout->childControlWidth = false;
                layout->childControlHeight = false;
                layout->childForceExpandWidth = false;
                layout->childForceExpandHeight = false;
            }};
}

engine::Prefab CellHolderTemplate() {
    return {"cell_template", [](engine::GameObject& go) { go.AddComponent<engine::RectTransform>(); }};
}

}  // namespace

WordBoardList::WordBoardList() = default;
WordBoardList::~WordBoardList() = default;

void WordBoardList::Initialize() {
    wordBoardCells.clear();
    // A second call only empties the map and keeps the pools and the board. The spacing and
    // template fields are read below this line, so a change made to them after the first call does
    // not reach the templates.
    if (wordBoardCellPool != nullptr) return;
    engine::Transform* container = ObjectPool::CreatePoolContainer(transform(), "pool_container");
    wordBoardCellPool = std::make_unique<ObjectPool>(wordBoardCellTemplate, kPooledAhead, container);
    columnContainerPool = std::make_unique<ObjectPool>(ColumnTemplate(static_cast<float>(spaceBetweenRows)),
                                                       kPooledAhead, container);
    rowContainerPool = std::make_unique<ObjectPool>(RowTemplate(static_cast<float>(spaceBetweenLetters)),
                                                    kPooledAhead, container);
    cellContainerPool = std::make_unique<ObjectPool>(CellHolderTemplate(), kPooledAhead, container);

    engine::GameObject* board = engine::GameObject::Create("board_container", transform());
    auto* rt = board->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    auto* layout = board->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = static_cast<float>(spaceBetweenColumns);
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = true;
    auto* fitter = board->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    boardContainer = rt;
}

void WordBoardList::Setup(ActiveLevel& level) {
    Clear();
    BuildList(level);
    ShowFoundWords(level);
}

// Takes just enough columns to keep to the preferred height, up to the maximum, and spreads the
// words evenly, so sizes differ by at most one. With the defaults of 3 columns and 5 words, 7
// words give 4 and 3, and 11 give 4, 4 and 3. 20 words give 7, 7 and 6, above the preferred height
// because a fourth column is not allowed.
std::vector<int> WordBoardList::ColumnSizes(int wordCount) const {
    std::vector<int> sizes;
    // Guards the divisions below: past this line there is at least one column. An empty result
    // makes BuildList place nothing.
    if (wordCount <= 0 || maxNumberOfColumns <= 0 || preferredWordsPerColumn <= 0) return sizes;
    // The division is done in float because whole-number division would lose the part-filled
    // column: 11 / 5 is 2.2, which rounds up to 3.
    const int columns = std::min(maxNumberOfColumns,
                                 static_cast<int>(std::ceil(static_cast<float>(wordCount) /
                                                            static_cast<float>(preferredWordsPerColumn))));
    const int perColumn =
        static_cast<int>(std::floor(static_cast<float>(wordCount) / static_cast<float>(columns)));
    int remainder = wordCount - perColumn * columns;
    for (int c = 0; c < columns; ++c) {
        sizes.push_back(perColumn + (remainder > 0 ? 1 : 0));
        if (remainder > 0) --remainder;
    }
    return sizes;
}

void WordBoardList::BuildList(ActiveLevel& level) {
    LevelData* data = level.levelData;
    engine::RectTransform* board = boardContainer.Get();
    if (data == nullptr || board == nullptr) return;
    const std::vector<WordData>& words = data->Words();
    const engine::Color chapter = level.packInfo ? level.packInfo->color : engine::Color::white();
    // Runs on across the columns, so the first column is filled from top to bottom before the
    // second begins.
    std::size_t next = 0;
    for (int size : ColumnSizes(static_cast<int>(words.size()))) {
        engine::GameObject* column = columnContainerPool->GetObject(board);
        if (column == nullptr) return;
        // Layout groups place children in sibling order, so moving each object to the end as it is
        // taken makes the build order the display order, whatever order the pool hands them out
        // in.
        column->transform()->SetAsLastSibling();
        for (int k = 0; k < size && next < words.size(); ++k, ++next) {
            engine::GameObject* row = rowContainerPool->GetObject(column->transform());
            if (row == nullptr) return;
            row->transform()->SetAsLastSibling();
            BuildWord(words[next], static_cast<int>(next), row->transform(), chapter);
        }
    }
}

void WordBoardList::BuildWord(const WordData& word, int wordIndex, engine::Transform* row,
                              engine::Color chapter) {
    std::vector<engine::Ref<WordBoardCell>> cells;
    // In UTF-32 each element is a whole code point and gets one cell; in UTF-8 a letter could be
    // split over several.
    const std::u32string letters = word.LettersToShow();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        engine::GameObject* holder = cellContainerPool->GetObject(row);
        if (holder == nullptr) break;
        holder->transform()->SetAsLastSibling();
        WordBoardCell* cell = wordBoardCellPool->GetObject<WordBoardCell>(holder->transform());
        if (cell == nullptr) break;
        // The cell hangs below the holder, out of the row layout's reach, so the holder copies its
        // size for the row to reserve the right room.
        if (auto* holderRect = holder->GetComponent<engine::RectTransform>(); holderRect && cell->RectT())
            holderRect->SetSizeDelta(cell->RectT()->rect().size());
        if (engine::Text* text = cell->letterText.Get()) text->SetText(LanguageLetters::ToDisplay(engine::Unicode::Encode(letters[i])));
        if (engine::Image* bg = cell->letterBackground.Get()) bg->SetColor(chapter);
        cell->SetState(WordBoardCell::State::Blank);
        if (word.AwardCoins) {
            cell->SetSpecialItem(WordBoardCell::SpecialItems::Coin);
            cell->SetSpecialItemVisuals();
        } else {
            // Cells are reused, so a word without coins has to clear the item, or a coin from an
            // earlier level could stay on the cell.
            cell->ClearSpecialItem(true);
        }
        PrepareCell(cell);
        // Row is the word's index in the whole level, not its place in the column: with 7 words in
        // columns of 4 and 3, the top word of the second column has Row 4.
        cell->Row = wordIndex;
        cell->Col = static_cast<int>(i);
        cells.emplace_back(cell);
    }
    wordBoardCells[word.Word] = std::move(cells);
}

void WordBoardList::Clear() {
    // Cells first, so they leave their holders before the holders leave their rows.
    if (wordBoardCellPool != nullptr) wordBoardCellPool->ReturnAllObjectsToPool();
    if (cellContainerPool != nullptr) cellContainerPool->ReturnAllObjectsToPool();
    if (rowContainerPool != nullptr) rowContainerPool->ReturnAllObjectsToPool();
    if (columnContainerPool != nullptr) columnContainerPool->ReturnAllObjectsToPool();
    // The cells are back in the pool and may serve another word next, so the references to them
    // must go as well.
    wordBoardCells.clear();
}

// A word that is not on the board gives an empty vector. Use the pointers at once and do not keep
// them past Clear, which frees the cells for other words.
std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& word) {
    std::vector<WordBoardCell*> cells;
    auto it = wordBoardCells.find(word.Word);
    if (it == wordBoardCells.end()) return cells;
    for (const auto& ref : it->second) cells.push_back(ref.Get());
    return cells;
}

}  // namespace Glyphor
