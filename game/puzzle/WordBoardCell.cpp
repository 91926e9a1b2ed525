/*
 * Drives one letter cell: SetState repaints the letter and its background and passes a reveal on
 * to the riding item, while the special-item methods swap that item. SpecialItem says what the
 * cell should carry, and myCellItem is the object carrying it now; SetSpecialItemVisuals brings
 * the second in line with the first. The type, and for an eco item its template, must therefore be
 * set before that call.
 */
#include "game/puzzle/WordBoardCell.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/puzzle/UIPoolFactory.h"
#include "game/puzzle/WordBoardCellItem.h"

namespace Glyphor {

void WordBoardCell::SetState(State state) {
    CurrentState = state;
    if (engine::Image* bg = letterBackground.Get()) bg->SetEnabled(state == State::Found);
    if (engine::Text* text = letterText.Get()) {
        const engine::Color rgb = state == State::Found ? foundTextColor : normalTextColor;
        text->SetColor(rgb.WithAlpha(state == State::Blank ? 0.0f : 1.0f));
    }
    // Held before the reveal: an item that detaches at once on reveal is still what was found here.
    WordBoardCellItem* item = myCellItem.Get();
    if (state != State::Blank && item != nullptr) item->CellRevealed();
    // Only an item that is neither a coin nor None is reported as collected, and only while an
    // item object was riding when the state changed.
    if (state != State::Blank && HasSpecialItem() && item != nullptr) {
        const std::any payload(item->gameObject());
        if (GameController::Exists())
            GameController::Instance()->OnCollectedEventItem(payload);
        else
            GameplayEventStream::OnCollectedEventItem(payload);
        return;
    }
    // Going Blank rebuilds the item from SpecialItem, so code that reuses a cell has to clear or
    // set SpecialItem around this call or the previous item type returns.
    if (state == State::Blank) {
        HideVFX();
        SetSpecialItemVisuals();
    }
}

void WordBoardCell::OnClick() {
    if (OnCellClicked) OnCellClicked(Row, Col);
    if (WordBoardCellItem* item = myCellItem.Get()) item->CellTapped();
}

void WordBoardCell::ClearSpecialItem(bool clearcell) {
    if (clearcell) {
        if (WordBoardCellItem* item = myCellItem.Get()) item->DetachSelf();
    }
    myCellItem = nullptr;
    SpecialItem = SpecialItems::None;
}

void WordBoardCell::SetSpecialItemVisuals() {
    if (WordBoardCellItem* item = myCellItem.Get()) item->DetachSelf();
    myCellItem = nullptr;
    if (SpecialItem == SpecialItems::None) return;
    UIPoolFactory* factory = UIPoolFactory::Instance();
    if (factory == nullptr) return;
    PlaceItem(SpecialItem == SpecialItems::Coin ? factory->GetCoin()
                                                : factory->GetWordBoardCellItem(vuzoEcoItemTemplate));
}

void WordBoardCell::PlaceItem(WordBoardCellItem* item) {
    if (item == nullptr) return;
    myCellItem = item;
    item->StartItem(this);
}

void WordBoardCell::ShowVFX() {
    // Switching the effect off first makes the later SetActive(true) a fresh activation, and
    // leaves it off when the item disables it.
    HideVFX();
    WordBoardCellItem* item = myCellItem.Get();
    if (item != nullptr && item->DisableCellVFX) return;
    if (engine::GameObject* vfx = _vfx.Get()) vfx->SetActive(true);
}

void WordBoardCell::HideVFX() {
    if (engine::GameObject* vfx = _vfx.Get()) vfx->SetActive(false);
}

}  // namespace Glyphor
