#pragma once

#include <any>
#include <cstdint>

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"
#include "game/puzzle/GameTypes.h"

namespace Glyphor {

/// What happened during play. The numbers are stable: listeners compare them.
enum class GameplayEvents : std::int32_t {
    USED_HINT = 0,                      ///< a single-letter hint was shown
    USED_HINT_TARGET = 1,               ///< target-hint selection mode was entered
    USED_HINT_MULTI = 2,                ///< a multi-letter hint was shown
    NOCOINS = 3,                        ///< a hint was asked for without enough coins
    WORD_FOUND = 4,                     ///< a board word was found
    WORD_FOUND_EXTRA = 5,               ///< an extra word was found; payload: the word as selected (string)
    GAME_STARTED = 6,                   ///< a level was set up on the board
    GAME_COMPLETE = 7,                  ///< a level was completed, chapter or daily
    COLLECTED_EVENT_ITEM_COMPLETE = 8,  ///< the eco-impact event counted a collected item
    COLLECTED_EVENT_ITEM = 9,           ///< a board cell revealed a special item; payload: the item's object
};

/// What `GameplayEventStream` keeps per engine context (its static names read the current one).
struct GameplayEventStreamState {
    engine::Event<GameplayEvents, const std::any&> OnGameplayAction;
    GameTypes GAMETYPE = GameTypes::Default;
};

/// The engine context's stream of gameplay events and the kind of the level being played. It lives
/// apart from the game controller so that it exists before, and without, the controller.
class GameplayEventStream {
public:
    /// Handlers run synchronously, in subscription order, on the main thread.
    static constexpr engine::ContextField<&GameplayEventStreamState::OnGameplayAction> OnGameplayAction{};
    /// The kind of the level most recently started; set only by the level-start operations.
    static constexpr engine::ContextField<&GameplayEventStreamState::GAMETYPE> GAMETYPE{};

    /// Raises `OnGameplayAction` with the event and its payload (nothing without subscribers).
    static void SendGameplayEvent(GameplayEvents eventname, const std::any& args = {});
    /// A board cell revealed a special item: `COLLECTED_EVENT_ITEM` with the item as payload.
    static void OnCollectedEventItem(const std::any& item);

    /// Back to the start-of-process state: no subscribers, `Default` levels.
    static void Reset();
};

}  // namespace Glyphor
