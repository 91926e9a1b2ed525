#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/detail/UIComponentBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class WordBoardCellItem;

namespace Glyphor {

/// One letter of a board: hidden, hinted or found, optionally carrying one special item (a coin,
/// or an item of the eco event), reporting taps, and showing a short effect when revealed.
class WordBoardCell : public UIComponentBase {
public:
    enum class State { Blank = 0, Hint = 1, Found = 2 };
    enum class SpecialItems { Coin = 0, VuzoEco = 1, None = 2 };

    engine::Ref<engine::Text> letterText;
    /// The found-state background, tinted by the board.
    engine::Ref<engine::Image> letterBackground;
    /// Where the cell's item sits; coin flights start from it.
    engine::Ref<engine::Transform> cellItem;
    /// Text colour while hidden or hinted, and once found.
    engine::Color normalTextColor = engine::Color::white();
    engine::Color foundTextColor = engine::Color::white();
    /// The reveal effect.
    engine::Ref<engine::GameObject> _vfx;

    /// Grid position on the grid board; word index and letter index on the list board.
    int Row = 0;
    int Col = 0;
    State CurrentState = State::Blank;
    SpecialItems SpecialItem = SpecialItems::None;
    /// Told (row, col) when the cell is tapped.
    std::function<void(int row, int col)> OnCellClicked;
    /// The item riding on the cell, or none.
    engine::Ref<WordBoardCellItem> myCellItem;
    /// Template of the eco item this cell shows (the eco event's current bottle), set with the item.
    engine::Prefab vuzoEcoItemTemplate;

    /// Shows the state; a reveal tells the riding item, and collects an eco item.
    void SetState(State state);
    /// The tap: reports the cell, then tells its item.
    void OnClick();

    /// Forgets the item (detaching it first with `clearcell`) and sets no item.
    void ClearSpecialItem(bool clearcell);
    void SetSpecialItem(SpecialItems item) { SpecialItem = item; }
    /// Replaces the riding item with one matching `SpecialItem`, from the pools of `UIPoolFactory`.
    void SetSpecialItemVisuals();
    void SetupVisuals() { SetSpecialItemVisuals(); }
    bool HasCoin() const { return SpecialItem == SpecialItems::Coin; }
    bool HasSpecialItem() const {
        return SpecialItem != SpecialItems::Coin && SpecialItem != SpecialItems::None;
    }
    /// Shows the reveal effect, unless the riding item turns it off.
    void ShowVFX();
    void HideVFX();
    void RemoveReferenceCellItem() { myCellItem = nullptr; }

private:
    void PlaceItem(WordBoardCellItem* item);
};

}  // namespace Glyphor
