#pragma once

#include "engine/core/Prefab.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/UiBuilder.h"

namespace scenes {

/// The play screen's templates, also registered by these names.
struct PlayTemplates {
    static constexpr const char* LetterName = "letter_ui";
    static constexpr const char* CellName = "word_board_cell";
    static constexpr const char* CoinItemName = "coin_item";
    static constexpr const char* FlyingCoinName = "flying_coin";

    /// A wheel letter: a disc shown behind it while selected, and its character.
    static engine::Prefab Letter(const UiBuilder& ui, const PlayScreenStyle& style);
    /// A board cell: the hidden tile, the chapter-coloured found face, the letter, the item place
    /// and the reveal flash.
    static engine::Prefab Cell(const UiBuilder& ui, const PlayScreenStyle& style);
    /// The coin that rides on a coin cell until it is revealed.
    static engine::Prefab CoinItem(const UiBuilder& ui, const PlayScreenStyle& style);
    /// A coin flying to the counter.
    static engine::Prefab FlyingCoin(const UiBuilder& ui, const PlayScreenStyle& style);
    /// Registers the four under their names.
    static void RegisterAll(const UiBuilder& ui, const PlayScreenStyle& style);
};

}  // namespace scenes
