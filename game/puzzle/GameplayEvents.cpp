/*
 * Relays gameplay events to the current context's subscribers. Collected items go through the same
 * send as other events, and a reset drops the subscribers and the level kind together.
 */
#include "game/puzzle/GameplayEvents.h"

#include "engine/core/ContextState.h"

namespace Glyphor {

void GameplayEventStream::SendGameplayEvent(GameplayEvents eventname, const std::any& args) {
    if (OnGameplayAction.HasSubscribers()) OnGameplayAction.Invoke(eventname, args);
}

void GameplayEventStream::OnCollectedEventItem(const std::any& item) {
    SendGameplayEvent(GameplayEvents::COLLECTED_EVENT_ITEM, item);
}

void GameplayEventStream::Reset() {
    if (!engine::HasContext()) return;  // a new context starts afresh anyway
    OnGameplayAction.Clear();
    GAMETYPE = GameTypes::Default;
}

}  // namespace Glyphor
