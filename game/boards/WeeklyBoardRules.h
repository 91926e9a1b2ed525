#pragma once

#include <optional>
#include <string>

#include "game/boards/BoardsState.h"

namespace engine {
class Localization;
}

namespace Glyphor {

/// What the victory board does with the player's new place and class.
struct ClimbDecision {
    /// Whether the climb animation runs, and from which 1-based place (-1: the bottom of the list).
    bool animate = false;
    int from = -1;
    /// The class differs from the one shown last: the reached class is stored.
    bool tierChanged = false;
    /// A better class than any reached this week: the new-class popup opens and pays.
    bool payTier = false;
};

/// The weekly board's rules that need no engine: rewards owed, class titles, the climb decision.
class WeeklyBoardRules {
public:
    /// The week's reward for the last global rank shown; none for a player never ranked (negative)
    /// or ranked past the board's last place.
    static std::optional<WeekReward> WeekRewardFor(int globalRank);
    /// What a show of the victory board does. `lastRank` and `lastTier` are those shown last
    /// (negative: never shown), `bestTier` the best class reached this week (negative: none).
    static ClimbDecision DecideClimb(int lastRank, int lastTier, int bestTier, int tier, int to);
    /// The class title: "TOP CLASS" for class 0, else the term, a blank and the Roman numeral.
    static std::string ClassTitle(const engine::Localization* localization, int tier);
};

}  // namespace Glyphor
