/*
 * Checks the daily calendar on two levels: the plain list of days, with its generation, current
 * day and stored form, and the manager that keeps the list in the saved prefs. The manager tests
 * finish levels by sending the game's completion event and claim prizes with OnRewardCollected,
 * then read the result from the manager, its static totals or the stored text. The local date
 * comes from the fixture's clock, which the tests set by hand, and a manager loads its calendar
 * when it starts, so prefs and clock must be prepared before it is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/daily/DailyPuzzleDay.h"
#include "game/daily/DailyPuzzleGridElement.h"
#include "game/saves/SaveContainer.h"
#include "tests/game/daily/DailyFixture.h"

namespace {

using Glyphor::DailyPuzzleDay;
using Glyphor::DailyPuzzleDays;

// Keeps the order of the days, so an index into the result is a day index.
std::vector<int> Rewards(const DailyPuzzleDays& days) {
    std::vector<int> out;
    for (const DailyPuzzleDay& d : days.dailyPuzzleDays) out.push_back(d.Reward);
    return out;
}

TEST(DailyCalendar, GenerationDrawsItsRewardDaysAndNumbersTheLevelsOnFromTheFirstIndex) {
    std::vector<std::pair<int, int>> asked;
    // One value for each expected draw. The lambda takes from the front without checking for an
    // empty script, so a generation that draws more often needs more values here.
    std::vector<int> script = {5, 12, 18, 22, 27};
    auto draw = [&](int min, int max) {
        asked.emplace_back(min, max);
        const int v = script.front();
        script.erase(script.begin());
        return v;
    };
    const DailyPuzzleDays normal = DailyPuzzleDays::GenerateDays(30, false, 0, draw);
    // The ranges do not overlap and end before day 29, so no two rewards can fall on the same day
    // and the big one at the end is not overwritten.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{4, 7}, {10, 15}, {16, 20}, {21, 25}, {26, 28}}));
    std::vector<int> expected(30, 0);
    for (int d : {5, 12, 18}) expected[d] = 1;
    for (int d : {22, 27}) expected[d] = 2;
    expected[29] = 3;
    EXPECT_EQ(Rewards(normal), expected);

    // A bonus calendar draws nothing: 5 plain days, 16 small, 6 bags and 3 big rewards.
    asked.clear();
    const DailyPuzzleDays bonus = DailyPuzzleDays::GenerateDays(30, true, 30, draw);
    EXPECT_TRUE(asked.empty());
    const std::vector<int> r = Rewards(bonus);
    // Both sides of each border are checked: days 0-4 plain, 5-20 small, 21-26 bags, 27-29 big,
    // which makes 5 + 16 + 6 + 3 = 30.
    EXPECT_EQ(r[4], 0);
    EXPECT_EQ(r[5], 1);
    EXPECT_EQ(r[20], 1);
    EXPECT_EQ(r[21], 2);
    EXPECT_EQ(r[26], 2);
    EXPECT_EQ(r[27], 3);
    for (int reward = 0; reward <= 3; ++reward)
        EXPECT_EQ(std::count(r.begin(), r.end(), reward), (std::vector<long>{5, 16, 6, 3})[reward]) << reward;
    for (int d = 0; d < 30; ++d) {
        EXPECT_EQ(bonus.dailyPuzzleDays[d].DayIndex, d);
        EXPECT_EQ(bonus.dailyPuzzleDays[d].LevelIndex, 30 + d);
        EXPECT_FALSE(bonus.dailyPuzzleDays[d].Completed);
    }
    // First level index plus the number of days, 30 + 30: where the next calendar goes on in the
    // word list.
    EXPECT_EQ(bonus.NextLevelFileIndex(), 60);
}

TEST(DailyCalendar, TheCurrentDayWaitsOnAnUnclaimedRewardAndTheStoredFormReadsBack) {
    // A bonus calendar needs no random source, so null is accepted for it. The third day keeps its
    // generated reward, and the case that expects a claim on day 2 depends on that.
    DailyPuzzleDays days = DailyPuzzleDays::GenerateDays(3, true, 0, nullptr);
    days.dailyPuzzleDays[0].Reward = 0;
    days.dailyPuzzleDays[1].Reward = 2;
    struct Case {
        std::vector<std::pair<bool, bool>> state;  // (completed, collected) per day
        int maxLevel;
        int toCollect;
    };
    // The current day is the first one that is not completed or still has a reward to claim. In
    // the third case day 0 is done and has no reward, so it is passed; day 1 is done but its
    // reward 2 is unclaimed, so both results are 1. Claiming it moves the current day to 2, and -1
    // means that nothing is left.
    const Case cases[] = {
        {{{false, false}, {false, false}, {false, false}}, 0, -1},
        {{{true, false}, {false, false}, {false, false}}, 1, -1},
        {{{true, false}, {true, false}, {false, false}}, 1, 1},  // the bag waits for its claim
        {{{true, false}, {true, true}, {false, false}}, 2, -1},
        {{{true, false}, {true, true}, {true, false}}, 2, 2},
        {{{true, false}, {true, true}, {true, true}}, -1, -1},
    };
    for (const Case& c : cases) {
        for (int d = 0; d < 3; ++d) {
            days.dailyPuzzleDays[d].Completed = c.state[d].first;
            days.dailyPuzzleDays[d].CollectedReward = c.state[d].second;
        }
        EXPECT_EQ(days.MaxLevel(), c.maxLevel);
        EXPECT_EQ(days.GetRewardIndexToCollect(), c.toCollect);
        const auto back = DailyPuzzleDays::FromJson(days.ToJson());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->dailyPuzzleDays, days.dailyPuzzleDays);
    }
    // rfind with position 0 tests for a prefix. It pins the field names and their order in saved
    // calendars, and the values are those left by the last case above: day 0 completed, without a
    // reward, not collected.
    EXPECT_EQ(
        days.ToJson().rfind(
            R"({"dailyPuzzleDays":[{"DayIndex":0,"Completed":true,"Reward":0,"LevelIndex":0,"CollectedReward":false},)",
            0),
        0u);
    // A list without days is refused like broken text, so a calendar that was read back has at
    // least one day.
    for (const char* bad :
         {"", "{", "[]", "{\"dailyPuzzleDays\":[]}", "{\"dailyPuzzleDays\":5}", "{\"x\":1}"})
        EXPECT_FALSE(DailyPuzzleDays::FromJson(bad).has_value()) << bad;
}

class DailyPuzzleManagerTest : public DailyFixture {};

TEST_F(DailyPuzzleManagerTest, AFreshInstallSavesANormalCalendarAndAnUnreadableOneIsReplaced) {
    auto* m = MakeManager();
    EXPECT_EQ(m->MaxLevel(), 0);
    EXPECT_TRUE(m->CanPlayLevel());
    const std::string stored = PlayerPrefsTovo::GetString(SaveContainer::DailyPuzzle_ChalengeJSON, "");
    ASSERT_FALSE(stored.empty());
    // Compares with the manager's own list, so the calendar must have been saved at creation,
    // without a save call from the test.
    EXPECT_EQ(DailyPuzzleDays::FromJson(stored)->dailyPuzzleDays, m->DailyPuzzleDaysList()->dailyPuzzleDays);
    EXPECT_EQ(Rewards(*m->DailyPuzzleDaysList()).back(), 3);

    PlayerPrefsTovo::SetString(SaveContainer::DailyPuzzle_ChalengeJSON, "{not json");
    // Has to exist before the second manager is made, because the message is written while that
    // one loads.
    engine::LogCapture log;
    auto* again = MakeManager();
    EXPECT_TRUE(log.Contains("Failed loading daily challenge."));
    EXPECT_EQ(again->DailyPuzzleDaysList()->dailyPuzzleDays.size(), 30u);
}

TEST_F(DailyPuzzleManagerTest, OneLevelPerLocalDateAcrossMidnightAndAClockSetBack) {
    struct Case {
        const char* name;
        int doneDay, doneHour, doneMinute;
        int checkDay, checkHour, checkMinute;
        bool playable;
    };
    // Only the date counts, and only whether it differs: a level done on the 2nd blocks the whole
    // 2nd, even at an earlier hour, while the 1st is open again although it lies before the
    // completion.
    const Case cases[] = {
        {"a minute before midnight", 2, 23, 59, 2, 23, 59, false},
        {"at midnight", 2, 23, 59, 3, 0, 0, true},
        {"clock set back within the day", 2, 10, 0, 2, 8, 0, false},
        {"clock set back a day", 2, 10, 0, 1, 10, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh calendar; otherwise the manager would load the one the previous
        // case had advanced.
        PlayerPrefsTovo::DeleteKey(SaveContainer::DailyPuzzle_ChalengeJSON);
        SetNow(2026, 3, c.doneDay, c.doneHour, c.doneMinute);
        auto* m = MakeManager();
        CompleteDailyLevel();
        EXPECT_FALSE(m->CanPlayLevel());
        SetNow(2026, 3, c.checkDay, c.checkHour, c.checkMinute);
        EXPECT_EQ(m->CanPlayLevel(), c.playable);
        // The old manager has to be gone before the next case sends its completion event, or two
        // managers could react to it.
        engine::Destroy(m->gameObject());
        host->RunFrame();
    }
    auto* m = MakeManager();
    // Counts to local midnight: 21:14:05 plus 02:45:55 is 24:00:00.
    SetNow(2026, 3, 2, 21, 14, 5);
    EXPECT_EQ(Glyphor::DailyChallengeTimerDisplay::FormatCountdown(m->GetTimeForNextLevel().ticks),
              "02:45:55");
}

TEST_F(DailyPuzzleManagerTest, CompletionsCountOncePerDayAndTheLastDayCompletesTheMonth) {
    auto* m = MakeManager();
    const DailyPuzzleDays& days = *m->DailyPuzzleDaysList();
    int firstReward = 0;
    while (days.dailyPuzzleDays[firstReward].Reward == 0) ++firstReward;
    // Completes days 0 up to and including the reward day, all on the same date. The
    // one-level-a-day rule sits in CanPlayLevel; the completion event is counted whatever the
    // date.
    for (int d = 0; d <= firstReward; ++d) CompleteDailyLevel();
    EXPECT_EQ(m->MaxLevel(), firstReward) << "the reward day stays current until its claim";
    EXPECT_EQ(m->GetRewardIndexToCollect(), firstReward);
    CompleteDailyLevel();  // the same day reported again, e.g. after a restart of its level
    EXPECT_EQ(Glyphor::DailyPuzzleManager::completedDaysTotal(), firstReward + 1);
    // Read from the prefs and not from the manager, to show that a completion is stored at once.
    EXPECT_TRUE(
        DailyPuzzleDays::FromJson(PlayerPrefsTovo::GetString(SaveContainer::DailyPuzzle_ChalengeJSON, ""))
            ->dailyPuzzleDays[firstReward]
            .Completed);

    // A chapter level's completion leaves the calendar alone.
    Glyphor::GameplayEventStream::GAMETYPE = Glyphor::GameTypes::Default;
    Glyphor::GameplayEventStream::SendGameplayEvent(Glyphor::GameplayEvents::GAME_COMPLETE);
    EXPECT_EQ(Glyphor::DailyPuzzleManager::completedDaysTotal(), firstReward + 1);

    // The claim has to be tried first. On a day with an unclaimed reward another completion
    // changes nothing, so a loop that only completed levels would never end.
    while (m->MaxLevel() >= 0) {
        if (m->GetRewardIndexToCollect() >= 0)
            m->OnRewardCollected();
        else
            CompleteDailyLevel();
    }
    EXPECT_EQ(Glyphor::DailyPuzzleManager::completedDaysTotal(), 30);
    EXPECT_EQ(Glyphor::DailyPuzzleManager::completedMonthsTotal(), 1);
    CompleteDailyLevel();  // nothing is current: nothing counts
    EXPECT_EQ(Glyphor::DailyPuzzleManager::completedDaysTotal(), 30);

    engine::LogCapture log;
    m->StartLevel();  // no current day: nothing starts
    EXPECT_TRUE(log.Contains("No current day"));
}

TEST_F(DailyPuzzleManagerTest, ARestartGoesOnWithTheWordListAfterTheStoredCalendar) {
    auto* m = MakeManager();
    EXPECT_EQ(m->DailyPuzzleDaysList()->dailyPuzzleDays.front().LevelIndex, 0);
    // Without a restart the next calendar starts where the running one ends: levels 0-29 are used
    // up, so it begins at 30.
    m->OnCreateNewEvent(false);
    EXPECT_EQ(m->DailyPuzzleDaysList()->dailyPuzzleDays.front().LevelIndex, 30);
    // The calendar goes into the prefs first and the prefs to disk second; in the other order the
    // restart would not find the new calendar.
    m->SaveDailyPuzzleDays();
    PlayerPrefsTovo::SaveLocal();
    engine::Destroy(m->gameObject());
    host->RunFrame();

    Restart();
    auto* next = MakeManager();
    EXPECT_EQ(next->DailyPuzzleDaysList()->dailyPuzzleDays.front().LevelIndex, 30);
    // The new manager knows only the stored calendar, whose first level is 30, and derives 30 + 30
    // = 60 from it.
    next->OnCreateNewEvent(true);
    EXPECT_EQ(next->DailyPuzzleDaysList()->dailyPuzzleDays.front().LevelIndex, 60);
    // A language change takes the offset back one calendar (the new list starts over).
    next->LocalizationChanged();
    // The calendar in use begins at 60, so the next would begin at 90; one calendar of 30 back
    // makes it 60.
    next->OnCreateNewEvent(false);
    EXPECT_EQ(next->DailyPuzzleDaysList()->dailyPuzzleDays.front().LevelIndex, 60);
}

}  // namespace
