/*
 * Moves an item between a board cell and its home parent while keeping the links in both
 * directions, myCell here and myCellItem on the cell, in step. StartItem attaches it, a reveal
 * starts a timer or detaches it at once, and DetachSelf ends the ride.
 */
#include "game/puzzle/WordBoardCellItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void WordBoardCellItem::LeaveCell() {
    if (Glyphor::WordBoardCell* cell = myCell.Get()) {
        // The cell may already hold another item; that newer link must stay.
        if (cell->myCellItem == this) cell->RemoveReferenceCellItem();
    }
}

void WordBoardCellItem::StartItem(Glyphor::WordBoardCell* parentcell) {
    // PlaceItem has already linked the cell to this item, so leaving the same cell here would wipe
    // that link.
    if (myCell.Get() != parentcell) LeaveCell();
    myCell = parentcell;
    engine::Transform* self = transform();
    if (parentcell != nullptr) self->SetParent(parentcell->transform(), false);
    gameObject()->SetActive(true);
    self->SetLocalPosition(engine::Vector3::zero());
    self->SetLocalRotation(engine::Quaternion::identity());
    self->SetLocalScale(engine::Vector3::one());
    if (parentcell != nullptr) itemType = parentcell->SpecialItem;
    OnStarted.Invoke();
    // A timer left from an earlier reveal would otherwise detach the item from its new cell.
    CancelInvoke("TimerCompleted");
}

void WordBoardCellItem::StartItemLight() {
    LeaveCell();
    gameObject()->SetActive(true);
    OnStarted.Invoke();
    CancelInvoke("TimerCompleted");
}

void WordBoardCellItem::CellTapped() {
    OnTapped.Invoke();
}

void WordBoardCellItem::CellRevealed() {
    OnRevealed.Invoke();
    if (TimeToDisable > 0.0f)
        Invoke("TimerCompleted", TimeToDisable, &WordBoardCellItem::TimerCompleted);
    else
        DetachSelf();
}

void WordBoardCellItem::DetachSelf() {
    LeaveCell();
    myCell = nullptr;
    CancelInvoke("TimerCompleted");
    if (engine::Transform* home = originalParent.Get()) transform()->SetParent(home, false);
    gameObject()->SetActive(false);
}

void WordBoardCellItem::SetOriginalParent(engine::Transform*) {
    // Call this while the item is still under its home, since StartItem moves it under a cell.
    originalParent = transform()->parent();
}
