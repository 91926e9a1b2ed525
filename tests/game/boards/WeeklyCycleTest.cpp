/*
 * Moves a simulated clock through the board's week and checks when it ends, that its end is
 * noticed once, and that closing it sets the score aside and leaves a reward that a popup pays out
 * once. The state lives in the stored preferences and the player profile, not in a manager object,
 * so a newly made manager carries on where the last one stopped. Start puts that state back to the
 * beginning, which lets one test loop over several time zones or cases.
 */
#include "game/boards/BoardEventManager.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/boards/RewardPopups.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "tests/game/boards/BoardsFixture.h"

namespace boards_test {
namespace {

using engine::DateTime;
using Glyphor::BoardEventManager;
using K = SaveContainer;

struct WeeklyCycle : BoardsFixture {
    // The end date is stored as ticks; a missing key reads as 0, which equals none of the dates
    // expected here.
    static DateTime StoredEnd() {
        return DateTime::FromTicks(PlayerPrefsTovo::GetLong(K::BoardEvent_NextEndDate, 0));
    }
    /// The player was last shown at this global rank, with this weekly score.
    static void ShownAt(int globalRank, int weeklyScore) {
        PlayerProfile::SetWeeklyScore(weeklyScore);
        PlayerProfile::SetWeeklyRank(globalRank);
        PlayerProfile::UpdateWeeklyGlobalRank_Last(globalRank);
        // A fixed 12 that differs from the place within the global rank: for 237 the reward test
        // expects place 37, so the place cannot have come from this key.
        PlayerPrefsTovo::SetInt(K::Ranking_LastRank, 12);
        PlayerPrefsTovo::SetInt(K::Ranking_LastTier, globalRank / 100);
        PlayerPrefsTovo::SetInt(K::Ranking_LastRankGlobal, globalRank);
    }
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& e : Tovo::AnalyticsController::PendingEvents()) names.push_back(e.EventAction);
        return names;
    }
};

TEST_F(WeeklyCycle, TheWeekEndsOnTheFirstMondayAfterToday) {
    // The end is midnight of the first Monday strictly after today. A Monday therefore gives the
    // following one, even at 00:00: 2 March leads to 9 March.
    const std::pair<DateTime, DateTime> cases[] = {
        {DateTime::FromParts(2026, 3, 4, 12, 0, 0), DateTime::FromParts(2026, 3, 9)},   // Wednesday
        {DateTime::FromParts(2026, 3, 8, 23, 59, 0), DateTime::FromParts(2026, 3, 9)},  // Sunday
        {DateTime::FromParts(2026, 3, 2, 0, 0, 0), DateTime::FromParts(2026, 3, 9)},    // Monday
        {DateTime::FromParts(2026, 3, 9, 7, 0, 0), DateTime::FromParts(2026, 3, 16)},   // the next Monday
        {DateTime::FromParts(2026, 12, 31, 9, 0, 0), DateTime::FromParts(2027, 1, 4)},  // over the year's end
    };
    for (auto [local, end] : cases) {
        engine::Clock::SetNow(local);
        EXPECT_EQ(BoardEventManager::GetWeeklyRankEndDate(), end) << local.Day();
    }
    EXPECT_EQ(
        BoardEventManager::GetPreviousWeekday(DateTime::FromParts(2026, 3, 4), engine::DayOfWeek::Monday),
        DateTime::FromParts(2026, 3, 2));
}

TEST_F(WeeklyCycle, TheWeekChangesAtLocalMidnightEastAndWestOfUtc) {
    // Offsets are minutes from UTC, from 8 hours behind to 14 hours ahead. The expected local
    // dates are the same for all of them.
    for (int offset : {-480, -300, 0, 120, 540, 840}) {
        Start(DateTime::FromParts(2026, 3, 4, 12, 0, 0), offset);
        // The first call finds no stored end, so it stores one and reports no change. Temporary
        // managers are used to show that the answer comes from storage.
        EXPECT_FALSE(BoardEventManager().HasChangedWeek()) << "the first test only starts the week";
        EXPECT_EQ(StoredEnd(), DateTime::FromParts(2026, 3, 9)) << offset;
        engine::Clock::SetNow(DateTime::FromParts(2026, 3, 8, 23, 59, 59));
        EXPECT_FALSE(BoardEventManager().HasChangedWeek()) << offset;
        engine::Clock::SetNow(DateTime::FromParts(2026, 3, 9, 0, 0, 0));
        EXPECT_TRUE(BoardEventManager().HasChangedWeek()) << offset;
        // The call that reported the change also moved the stored end on by a week, so asking
        // again at the same moment gives false.
        EXPECT_FALSE(BoardEventManager().HasChangedWeek()) << "answered once " << offset;
        EXPECT_EQ(StoredEnd(), DateTime::FromParts(2026, 3, 16)) << offset;
    }
}

TEST_F(WeeklyCycle, ThreeWeeksAwayAreOneChange) {
    BoardEventManager manager;
    manager.HasChangedWeek();
    engine::Clock::Advance(engine::TimeSpan::FromDays(21));
    EXPECT_TRUE(manager.HasChangedWeek());
    EXPECT_FALSE(manager.HasChangedWeek());
    // The new end is worked out from the current date. Adding one week to the old end, 9 March,
    // would give 16 March and report further changes.
    EXPECT_EQ(StoredEnd(), DateTime::FromParts(2026, 3, 30));
}

TEST_F(WeeklyCycle, ARunningGameClosesTheWeekAtLocalMidnightInEveryZone) {
    for (int offset : {-480, 0, 540}) {
        Start(DateTime::FromParts(2026, 3, 8, 23, 58, 0), offset);
        ShownAt(237, 140);
        engine::GameObject::Create("Boards")->AddComponent<BoardEventManager>();
        // 30 seconds bring the clock to 23:58:30; the next 100 bring it to 00:00:10, so the
        // component has to poll within ten seconds of midnight.
        host->RunFor(30.0f, 0.1f);
        EXPECT_FALSE(BoardEventManager::OwedWeekReward()) << "still Sunday locally " << offset;
        EXPECT_EQ(PlayerProfile::WeeklyScore(), 140);
        host->RunFor(100.0f, 0.1f);  // past 00:00 local and the next poll
        const auto reward = BoardEventManager::OwedWeekReward();
        ASSERT_TRUE(reward) << offset;
        EXPECT_EQ(reward->tier, 2);
        EXPECT_EQ(reward->place, 37);
        EXPECT_EQ(reward->coins, 10);
        EXPECT_EQ(PlayerProfile::WeeklyScore(), 0) << "the new week starts from zero";
        EXPECT_EQ(PlayerProfile::WeeklyScore_Last(), 140);
        // The largest int means no class yet; since lower is better, a real class compares as an
        // improvement on it.
        EXPECT_EQ(PlayerProfile::WeeklyTierCurrent(), std::numeric_limits<int>::max());
        EXPECT_FALSE(PlayerPrefsTovo::HasKey(K::Ranking_LastRankGlobal))
            << "nobody is ranked in the new week";
    }
}

TEST_F(WeeklyCycle, RewardsArePaidOnceAndOnlyForARankedPlace) {
    struct Case {
        const char* what;
        bool ranked;
        int globalRank;
        int coins, stars;
    };
    // In the unranked row the 0 is a filler: ShownAt is skipped, as storing rank 0 would earn the
    // top reward.
    const Case cases[] = {{"top place", true, 0, 2000, 500},
                          {"class 2 place 37", true, 237, 10, 5},
                          {"never ranked", false, 0, 0, 0},
                          {"past the last place", true, 1000, 0, 0}};
    for (const Case& c : cases) {
        Start(DateTime::FromParts(2026, 3, 4, 12, 0, 0), 0);
        PlayerProfile::SetCoins(100);
        if (c.ranked) ShownAt(c.globalRank, 40);
        BoardEventManager::CloseWeek();
        auto* popup = engine::GameObject::Create("week")->AddComponent<Glyphor::Popup_WeekRewards>();
        popup->OnShow();
        EXPECT_EQ(popup->coins, c.coins) << c.what;
        popup->OnClaimButton();
        // A second press, and a press after the popup is shown again, must add nothing: the top
        // place ends at 100 + 2000 = 2100 coins.
        popup->OnClaimButton();
        popup->OnShow();
        popup->OnClaimButton();
        EXPECT_EQ(PlayerProfile::Coins(), 100 + c.coins) << c.what;
        EXPECT_EQ(PlayerProfile::GlobalScore(), c.stars) << c.what;
    }
    // This builds on the last row above, which paid nothing and left 100 coins, so one payment of
    // 100 makes 200. A paying row added at the end of the table would change that sum.
    Glyphor::BoardsState::Current().tierReward = 100;
    auto* tier = engine::GameObject::Create("tier")->AddComponent<Glyphor::Popup_TierReward>();
    tier->OnClaimButton();
    tier->OnClaimButton();
    EXPECT_EQ(PlayerProfile::Coins(), 200);
}

TEST_F(WeeklyCycle, DayRetentionEventsAreSentOnceEachAndSkippedDaysStaySkipped) {
    BoardEventManager manager;
    manager.SendDayAnalytic();
    manager.SendDayAnalytic();
    engine::Clock::Advance(engine::TimeSpan::FromDays(3));
    manager.SendDayAnalytic();
    manager.SendDayAnalytic();
    engine::Clock::Advance(engine::TimeSpan::FromDays(2));
    manager.SendDayAnalytic();
    // Days count from the first call: 0, then 3, then 3 + 2 = 5. The repeated calls on a day add
    // no event, and days 1, 2 and 4 are not made up later.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Run_Day_0", "Run_Day_3", "Run_Day_5"}));
}

}  // namespace
}  // namespace boards_test
