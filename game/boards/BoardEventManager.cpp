/*
 * Closes the board week when its stored end has passed, and sends one analytics event for each day
 * the game is run. Start and the poll in Update both lead to WeekChangedActions, where
 * HasChangedWeek moves the stored end on and CloseWeek turns the last place shown into an owed
 * reward. The week's end and the owed rank live in the store, so a week that ends while the game
 * is closed is handled on the next run. The remote switch governs the week, not the day events.
 */
#include "game/boards/BoardEventManager.h"

#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "game/boards/BoardVictoryAnimation.h"
#include "game/boards/BoardsState.h"
#include "game/boards/WeeklyBoardRules.h"
#include "game/framework/PopupManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

using K = SaveContainer;
using Tovo::Firebase_RemoteConfig;

void BoardEventManager::Start() {
    if (Firebase_RemoteConfig::UseBoardsFeature) {
        Invoke("WeekChangedActions", 1.0f, &BoardEventManager::WeekChangedActions);
    }
    SendDayAnalytic();
}

void BoardEventManager::Update() {
    if (!Firebase_RemoteConfig::UseBoardsFeature) return;
    ellapsedCheck -= engine::Time::deltaTime();
    if (ellapsedCheck <= 0.0f) {
        CheckIftimeHasPassed();
        ellapsedCheck = 5.0f;
    }
}

void BoardEventManager::OnApplicationFocus(bool focus) {
    if (focus) SendDayAnalytic();
}

void BoardEventManager::CheckIftimeHasPassed() {
    IsSunday = engine::Clock::UtcWeekday() == engine::DayOfWeek::Sunday;
    // Asked at every poll: the week ends at local midnight, which west of UTC comes after the
    // UTC weekday has already turned.
    WeekChangedActions();
}

void BoardEventManager::WeekChangedActions() {
    // The order matters: CloseWeek notes the reward before OwedWeekReward looks for it, and the
    // listeners are called last, when the scores have already been reset.
    const bool changed = HasChangedWeek();
    if (changed) CloseWeek();
    // Also a reward left unclaimed when the app last closed.
    if (OwedWeekReward() && zentu::PopupManager::Exists())
        zentu::PopupManager::Instance()->Show(WeekRewardsPopupId);
    if (changed) OnWeekChanged().Invoke();
}

engine::Event<>& BoardEventManager::OnWeekChanged() {
    return BoardsState::Current().onWeekChanged;
}

void BoardEventManager::CloseWeek() {
    // The saved global rank is missing until the board has been shown in the week, so a player
    // without one is owed nothing. It must be read before ClearAllTierSaves deletes it below.
    const bool ranked = PlayerPrefsTovo::GetInt(K::Ranking_LastRankGlobal, -1) >= 0;
    const int rank = PlayerProfile::WeeklyGlobalRank_Last();
    if (ranked && WeeklyBoardRules::WeekRewardFor(rank)) {
        PlayerPrefsTovo::SetInt(WeekRewardOwedKey, rank);
    } else {
        // The store holds one owed reward at most: each week's close replaces or removes one still
        // unclaimed.
        PlayerPrefsTovo::DeleteKey(WeekRewardOwedKey);
    }
    // The old score has to be copied before the next line sets it to zero.
    PlayerProfile::SetWeeklyScore_Last(PlayerProfile::WeeklyScore());
    PlayerProfile::SetWeeklyScore(0);
    PlayerProfile::SetWeeklyRank(0);
    PlayerProfile::SetWeeklyTierCurrent(std::numeric_limits<int>::max());
    BoardVictoryAnimation::ClearAllTierSaves();
}

std::optional<WeekReward> BoardEventManager::OwedWeekReward() {
    if (!PlayerPrefsTovo::HasKey(WeekRewardOwedKey)) return std::nullopt;
    // Only the rank is stored; the reward is worked out from the rules on each call.
    return WeeklyBoardRules::WeekRewardFor(PlayerPrefsTovo::GetInt(WeekRewardOwedKey, -1));
}

void BoardEventManager::ClearOwedWeekReward() {
    PlayerPrefsTovo::DeleteKey(WeekRewardOwedKey);
}

bool BoardEventManager::HasChangedWeek() {
    const std::int64_t t = PlayerPrefsTovo::GetLong(K::BoardEvent_NextEndDate, 0);
    if (t <= 0) {
        PlayerPrefsTovo::SetLong(K::BoardEvent_NextEndDate, GetWeeklyRankEndDate().ticks);
        return false;
    }
    if (engine::Clock::Now() >= engine::DateTime::FromTicks(t)) {
        // The new end is counted from today, not from the old end, so after three weeks away the
        // change is reported once, not three times.
        PlayerPrefsTovo::SetLong(K::BoardEvent_NextEndDate, GetWeeklyRankEndDate().ticks);
        return true;
    }
    return false;
}

engine::DateTime BoardEventManager::GetWeeklyRankEndDate() {
    // Starting from tomorrow keeps a Monday from finding itself: on a Monday the end is seven days
    // ahead, on a Sunday one day.
    return GetNextWeekday(engine::Clock::Today().AddDays(1), engine::DayOfWeek::Monday);
}

engine::DateTime BoardEventManager::GetNextWeekday(engine::DateTime start, engine::DayOfWeek day) {
    // From a Wednesday to Monday the difference is -2, and (-2 + 7) % 7 gives 5 days ahead. The
    // same weekday gives 0.
    const int diff = (static_cast<int>(day) - static_cast<int>(start.DayOfWeek()) + 7) % 7;
    return start.AddDays(diff);
}

engine::DateTime BoardEventManager::GetPreviousWeekday(engine::DateTime start, engine::DayOfWeek day) {
    // The remainder takes the sign of the left side in C++, so this gives 0 to -6. From a
    // Wednesday back to Friday, (2 - 7) % 7 is -5.
    const int diff = (static_cast<int>(day) - static_cast<int>(start.DayOfWeek()) - 7) % 7;
    return start.AddDays(diff);
}

void BoardEventManager::SendDayAnalytic() {
    const engine::DateTime today = engine::Clock::Today();
    if (!PlayerPrefsTovo::HasKey(K::BoardEvent_Day0)) {
        Tovo::AnalyticsController::CustomEvent(K::BoardEvent_Day0);
        PlayerPrefsTovo::SetLong(K::BoardEvent_Day0, today.ticks);
        return;
    }
    const engine::DateTime first =
        engine::DateTime::FromTicks(PlayerPrefsTovo::GetLong(K::BoardEvent_Day0, 0));
    const std::int64_t days = (today - first.Date()).Days();
    // Zero on the first day and negative when the clock has been set back; neither sends an event.
    if (days <= 0) return;
    const std::string name = "Run_Day_" + std::to_string(days);
    // The event's name is also its store key, so Run_Day_3 goes out once however often the game
    // regains focus that day.
    if (PlayerPrefsTovo::HasKey(name)) return;
    PlayerPrefsTovo::SetInt(name, 1);
    Tovo::AnalyticsController::CustomEvent(name);
}

}  // namespace Glyphor
