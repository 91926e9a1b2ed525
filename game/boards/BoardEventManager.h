#pragma once

#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/boards/BoardsState.h"
#include "game/framework/SingletonComponent.h"
#include "game/menus/ScreenIds.h"

namespace Glyphor {

/// Keeps the board week, which ends at 00:00 local time on a Monday: stores the end of the running
/// week, notices when it has passed (at start and every few seconds while the game runs), then
/// notes the reward owed for the last place shown, starts the new week from zero and opens the
/// week-reward popup. Also sends the day-retention analytics events.
class BoardEventManager : public zentu::SingletonComponent<BoardEventManager> {
public:
    static constexpr const char* WeekRewardsPopupId = Glyphor::PopupIds::WeekRewards;
    /// Store key of the global rank whose week's reward is owed until claimed; absent when none is.
    static constexpr std::string_view WeekRewardOwedKey = "weekRewardRank";

    /// Seconds until the next poll.
    float ellapsedCheck = 0.5f;
    /// The last poll saw Sunday in UTC.
    bool IsSunday = false;
    /// Raised after a week change (the context's event).
    static engine::Event<>& OnWeekChanged();

    void CheckIftimeHasPassed();
    void WeekChangedActions();
    /// True once per passed week end; the first test ever only starts the first week.
    bool HasChangedWeek();
    /// The first Monday strictly after today, 00:00 local.
    static engine::DateTime GetWeeklyRankEndDate();
    /// The first such weekday on or after start.
    static engine::DateTime GetNextWeekday(engine::DateTime start, engine::DayOfWeek day);
    /// The last such weekday on or before start.
    static engine::DateTime GetPreviousWeekday(engine::DateTime start, engine::DayOfWeek day);
    void SendDayAnalytic();
    /// The week's end: the reward owed for the last place shown is noted in the store (so that a
    /// quit before the claim loses nothing), then the weekly score and the places shown start again.
    static void CloseWeek();
    /// The week's reward still to be claimed, or none.
    static std::optional<WeekReward> OwedWeekReward();
    /// The reward has been paid.
    static void ClearOwedWeekReward();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
};

}  // namespace Glyphor
