#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/puzzle/WordBoardCell.h"

namespace engine {
class Transform;
}

/// A small visual riding on a board cell (a coin, an eco item): placed, tapped and revealed with the
/// cell, then back in its pool (inactive under the factory).
class WordBoardCellItem : public engine::Behaviour {
public:
    /// Scene reactions (animations, sounds) to being placed, tapped and revealed.
    engine::UiEvent<> OnStarted;
    engine::UiEvent<> OnTapped;
    engine::UiEvent<> OnRevealed;
    /// Seconds the item stays after its cell is revealed; 0 or less detaches it at once.
    float TimeToDisable = 0.0f;
    /// The cell shows no reveal effect under this item.
    bool DisableCellVFX = false;
    Glyphor::WordBoardCell::SpecialItems itemType = Glyphor::WordBoardCell::SpecialItems::None;
    engine::Ref<Glyphor::WordBoardCell> myCell;
    /// Where the item goes back to when detached (the factory).
    engine::Ref<engine::Transform> originalParent;

    Glyphor::WordBoardCell::SpecialItems ItemType() const { return itemType; }

    /// Rides on `parentcell` from now on; a cell it rode on before forgets it.
    void StartItem(Glyphor::WordBoardCell* parentcell);
    /// Shows without a cell.
    void StartItemLight();
    void CellTapped();
    /// Its cell was revealed: stays `TimeToDisable` seconds, then detaches.
    void CellRevealed();
    void ClearCell() { DetachSelf(); }
    /// Leaves its cell and goes back, inactive, under `originalParent`.
    void DetachSelf();
    void TimerCompleted() { DetachSelf(); }
    /// Stores the item's current parent as `originalParent`; the argument is not used.
    void SetOriginalParent(engine::Transform* unused = nullptr);

private:
    void LeaveCell();
};
