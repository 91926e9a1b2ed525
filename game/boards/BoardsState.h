#pragma once

#include <functional>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/boards/LeaderboardCellData.h"

namespace Glyphor {

/// A week's end reward, read from the last place shown before the week changed.
struct WeekReward {
    int tier = 0;
    int place = 0;
    int coins = 0;
    int stars = 0;
};

/// What the weekly boards keep for one engine context (one device): the generated board, when it
/// was made, the random source it draws from and the rewards waiting to be claimed.
struct BoardsState {
    /// The generated board, highest score first; empty before the first weekly request.
    LeaderboardRows fakeLeaderboardData;
    /// Local time of the last generation.
    engine::DateTime lastInitData{0};
    /// Integer in [min, maxExclusive); unset means the engine's random source.
    std::function<int(int, int)> random;
    /// The coins the new-class popup shows and pays once; none when nothing is owed.
    std::optional<int> tierReward;
    /// Raised after a week change.
    engine::Event<> onWeekChanged;
    /// Raised when the count of reachable avatars seen is reset.
    engine::Event<> onAvatarNotificationReset;

    /// The current context's state.
    static BoardsState& Current();
    /// A draw from `random`, else from the engine's source.
    static int Range(int min, int maxExclusive);
};

}  // namespace Glyphor
