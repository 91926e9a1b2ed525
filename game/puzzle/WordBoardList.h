#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/puzzle/WordBoard.h"

namespace engine {
class RectTransform;
}

namespace Glyphor {

class ObjectPool;

/// The board of a list level: each word a row of letter cells, the words arranged down a few columns.
class WordBoardList : public WordBoard {
public:
    int maxNumberOfColumns = 3;
    int preferredWordsPerColumn = 5;
    int spaceBetweenLetters = 5;
    int spaceBetweenRows = 10;
    int spaceBetweenColumns = 20;
    engine::Prefab wordBoardCellTemplate;

    std::unique_ptr<ObjectPool> wordBoardCellPool;
    std::unique_ptr<ObjectPool> columnContainerPool;
    std::unique_ptr<ObjectPool> rowContainerPool;
    std::unique_ptr<ObjectPool> cellContainerPool;
    /// Holds the columns.
    engine::Ref<engine::RectTransform> boardContainer;
    /// A word's text to its cells in letter order.
    std::map<std::string, std::vector<engine::Ref<WordBoardCell>>> wordBoardCells;

    WordBoardList();
    ~WordBoardList() override;

    void Initialize() override;
    void Setup(ActiveLevel& level) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) override;
    /// List levels carry no eco items.
    void AddVuzoEcoEvents(ActiveLevel&) override {}

    /// How many words each column holds for `wordCount` words, first column first.
    std::vector<int> ColumnSizes(int wordCount) const;

private:
    void BuildList(ActiveLevel& level);
    void BuildWord(const WordData& word, int wordIndex, engine::Transform* row, engine::Color chapter);
};

}  // namespace Glyphor
