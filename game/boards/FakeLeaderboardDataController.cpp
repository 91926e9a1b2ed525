/*
 * Builds a weekly board of generated opponents and works out where the player's score stands on
 * it. GetDataWeekly makes the board anew when it is empty or too old, cuts out the rows of the
 * player's class and puts a fresh player row among them; that row never enters the stored board.
 * The other player queries read the board as it stands and do not generate one, so they depend on
 * an earlier generation. Ranking relies on rows sorted highest score first. Random draws go
 * through BoardsState::Range, so with a scripted source their order decides the result.
 */
#include "game/boards/FakeLeaderboardDataController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "engine/core/Clock.h"
#include "engine/core/ContextState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Rounding.h"
#include "game/boards/BoardsState.h"
#include "game/boards/FakeLeaderboardData.h"
#include "game/boards/NicknameRules.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

using Tovo::Firebase_RemoteConfig;

namespace {

/// The drawn name, or when the board holds it already the next free one (number up, then the next
/// animal), so that the draws stay those of the drawn name and every name is unique. Names are kept
/// as animal index x 1000 + number.
std::string UniqueName(const std::string& drawn, std::unordered_set<int>& used) {
    // Splits at the last blank because the animal names contain blanks themselves: "Lazy Lion 999"
    // gives index 7 and number 999.
    const std::size_t blank = drawn.rfind(' ');
    int number = 0;
    int index = -1;
    if (blank != std::string::npos) {
        std::from_chars(drawn.data() + blank + 1, drawn.data() + drawn.size(), number);
        const std::string_view animal(drawn.data(), blank);
        for (std::size_t i = 0; i < FakeLeaderboardData::names.size(); ++i)
            if (FakeLeaderboardData::names[i] == animal) index = static_cast<int>(i);
    }
    // A name that is not a table entry with a number from 1 to 999 goes back as drawn and is not
    // recorded in the set.
    if (index < 0 || number < 1 || number > 999) return drawn;
    const int animals = static_cast<int>(FakeLeaderboardData::names.size());
    if (used.insert(index * 1000 + number).second) return drawn;
    // Ends because 31 x 999 = 30969 names exist and one board records at most 1000. If "Lazy Lion
    // 999" (key 7999) is taken, the next try is key 8001, "Mischievous Monkey 1".
    for (;;) {
        if (++number > 999) {
            number = 1;
            index = (index + 1) % animals;
        }
        if (used.insert(index * 1000 + number).second) break;
    }
    return std::string(FakeLeaderboardData::names[static_cast<std::size_t>(index)]) + " " +
           std::to_string(number);
}

}  // namespace

BoardsState& BoardsState::Current() {
    return engine::ContextState<BoardsState>();
}

int BoardsState::Range(int min, int maxExclusive) {
    // Without an engine context (a tool reading the profile) there is no source to draw from.
    if (engine::Engine::CurrentOrNull() == nullptr) return min;
    BoardsState& s = Current();
    // A scripted source's answer is passed on unchecked, so a caller that uses it as an index has
    // to clamp it.
    return s.random ? s.random(min, maxExclusive) : engine::Random::Range(min, maxExclusive);
}

std::string FakeLeaderboardData::GetRandomName() {
    // The index must be drawn before the number, or a scripted source would yield other names. The
    // exclusive bound of 1000 keeps numbers at three digits, which the keys in UniqueName need.
    const int index = BoardsState::Range(0, static_cast<int>(names.size()));
    const int number = BoardsState::Range(1, 1000);
    // A scripted source may answer outside the range; the table is never read past its ends.
    const std::string_view name = names[static_cast<std::size_t>(std::clamp(index, 0, 30))];
    return std::string(name) + " " + std::to_string(number);
}

const LeaderboardRows& FakeLeaderboardDataController::Board() {
    return BoardsState::Current().fakeLeaderboardData;
}

LeaderboardRows FakeLeaderboardDataController::GetDataWeekly() {
    const int weekly = PlayerProfile::WeeklyScore();
    BoardsState& s = BoardsState::Current();
    const engine::DateTime now = engine::Clock::Now();
    // A board exactly one hour old is still kept; its age has to exceed the hour.
    if (s.fakeLeaderboardData.empty() || (now - s.lastInitData).TotalHours() > 1.0) {
        // InitFakeLeaderboardData does not stamp the time itself, so calling it directly leaves
        // the age check on the previous stamp.
        s.lastInitData = now;
        InitFakeLeaderboardData();
    }
    LeaderboardRows slice = GetTier(weekly, s.fakeLeaderboardData);
    if (slice.empty()) return slice;
    // Makes room for the player's row, so the list stays at 100 rows. The slice is a copy of the
    // pointers, so the stored board keeps the dropped row.
    slice.pop_back();
    // Stays at the end when no row scores below the player, which puts the player last.
    std::size_t index = slice.size();
    for (std::size_t i = 0; i < slice.size(); ++i) {
        // The strict comparison places the player after equal scores: with 50, 40, 40, 30 and a
        // weekly score of 40, the index is 3 and the rank 4.
        if (slice[i]->Score < weekly) {
            index = i;
            break;
        }
    }
    auto user = std::make_shared<LeaderboardCellData>();
    user->IsUser = true;
    user->Nickname = NicknameRules::Clean(PlayerProfile::Nickname());
    user->Score = weekly;
    user->Rank = static_cast<int>(index) + 1;
    user->Avatar = PlayerProfile::Avatar();
    user->boardType = BoardDisplayTypes::WEEKLY;
    slice.insert(slice.begin() + static_cast<std::ptrdiff_t>(index), std::move(user));
    return slice;
}

// A fixed value other than 0 overrides the weekday entirely. Otherwise the factor grows by 2/7 a
// day: with a multiplier of 1, Monday gives about 0.49 and Sunday 2.2.
float FakeLeaderboardDataController::DayFactor(int weekday) {
    const float p = static_cast<float>(weekday) / 7.0f;
    if (Firebase_RemoteConfig::FakeBoards_FixedValue != 0.0f)
        return Firebase_RemoteConfig::FakeBoards_FixedValue;
    return (Firebase_RemoteConfig::FakeBoards_Mult + (-0.8f)) + (p + p);
}

void FakeLeaderboardDataController::InitFakeLeaderboardData() {
    const int weekday = static_cast<int>(engine::Clock::Now().DayOfWeek());
    // Sunday comes as 0 and is counted as 7, so that it ends the week with the highest factor
    // instead of starting it with the lowest.
    const int d = weekday == 0 ? 7 : weekday;
    const float p = static_cast<float>(d) / 7.0f;
    BoardsState& s = BoardsState::Current();
    s.fakeLeaderboardData = GenerateTotalWeeklyData(DayFactor(d));
    engine::Log::Info("P: " + std::to_string(p) +
                      " BOARDS MAX SCORE: " + std::to_string(s.fakeLeaderboardData.front()->Score));
}

void FakeLeaderboardDataController::GenerateRandomCell(LeaderboardCellData& newCell,
                                                       BoardDisplayTypes boardType, int) {
    newCell.Nickname = FakeLeaderboardData::GetRandomName();
    newCell.Avatar = std::to_string(BoardsState::Range(0, 10));
    newCell.boardType = boardType;
}

// Builds rows from the lowest score up, adding a step to a running total; while `skip` is positive
// the total stands still, which makes groups of equal scores. The factor plus 1 scales each step.
LeaderboardRows FakeLeaderboardDataController::GenerateTotalWeeklyData(float ellapsed) {
    const float c = ellapsed + 1.0f;
    auto r5 = [c](float factor) { return ConvertToNearestMultipleOf5(c * factor); };
    LeaderboardRows rows;
    rows.reserve(boardSize);
    std::int64_t total = 5;
    // Holds the first 85 rows at the starting total, so the first step falls on i = 85.
    int skip = 85;
    std::unordered_set<int> used;
    for (int i = 0; i < boardSize; ++i) {
        auto row = std::make_shared<LeaderboardCellData>();
        GenerateRandomCell(*row, BoardDisplayTypes::WEEKLY, 0);
        row->Nickname = UniqueName(row->Nickname, used);
        std::int32_t step = 0;
        if (skip > 0) {
            --skip;
        } else if (i < 100) {
            step = r5(static_cast<float>(BoardsState::Range(5, 20)));
            if (i % 3 == 0) skip = 2;
        } else if (i < 500) {
            step = r5(static_cast<float>(BoardsState::Range(5, 50)));
            // The order of these tests matters where divisors overlap: i = 140 is divisible by 20,
            // 7 and 5 and takes the hold of 7 rows. The hold starts with the next row.
            if (i % 20 == 0)
                skip = 7;
            else if (i % 13 == 0)
                skip = 2;
            else if (i % 7 == 0)
                skip = 5;
            else if (i % 5 == 0)
                skip = 2;
        } else {
            // From here on steps are fixed and draw nothing; the random source is used just for
            // the name and avatar.
            if (i % 10 == 0)
                step = r5(50.0f);
            else if (i % 4 == 0)
                step = r5(15.0f);
            else if (i % 2 == 0)
                step = r5(10.0f);
            else
                step = r5(5.0f);
            if (i % 20 == 0)
                skip = 5;
            else if (i % 7 == 0)
                skip = 3;
        }
        // Equals the row's 0-based place on the finished board as long as no step is negative,
        // since rows are made from the bottom up.
        row->GlobalRank = 999 - i;
        total += step;
        // Held within the int range, so that an extreme remote factor cannot wrap the scores.
        total = std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max());
        row->Score = i < 3 ? 1 : static_cast<std::int32_t>(total);
        rows.push_back(std::move(row));
    }
    // Stable ascending sort and then reversal, not a descending sort: among equal scores the row
    // made later ends up higher, which keeps the order in line with GlobalRank.
    std::stable_sort(rows.begin(), rows.end(), [](const LeaderboardRow& a, const LeaderboardRow& b) {
        return SortByScore(*a, *b) < 0;
    });
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::int32_t FakeLeaderboardDataController::ConvertToNearestMultipleOf5(float value) {
    const double wide = static_cast<double>(value);
    if (!std::isfinite(wide)) return std::numeric_limits<std::int32_t>::min();
    const std::int32_t n = engine::RoundHalfEvenToInt(wide);
    // With 22.5, rounding to even gives 22, the remainder is 2 and the result 20; 23 has remainder
    // 3 and goes up to 25.
    const std::int32_t m = n % 5;
    // Widened so that the largest ints cannot overflow on the way up.
    const std::int64_t result =
        m > 2 ? static_cast<std::int64_t>(n) + 5 - m : static_cast<std::int64_t>(n) - m;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(result, std::numeric_limits<std::int32_t>::max()));
}

int FakeLeaderboardDataController::SortByScore(const LeaderboardCellData& a, const LeaderboardCellData& b) {
    return a.Score < b.Score ? -1 : (a.Score > b.Score ? 1 : 0);
}

// The count is also the player's 0-based place, with ties ranked ahead: on 90, 70, 70, 50 a score
// of 70 gives 3. An empty board gives 0, which reads as the top place.
int FakeLeaderboardDataController::GetTotalRanking(int score, const LeaderboardRows& data) {
    const int count = static_cast<int>(data.size());
    if (score <= 0) return count;
    for (int i = 0; i < count; ++i)
        if (data[static_cast<std::size_t>(i)]->Score < score) return i;
    return count;
}

// Can return 10, one past the last class, when no row of the full board scores below the player
// (1000 / 100); GetTier brings that back to 9.
int FakeLeaderboardDataController::GetTierByScore(int score, const LeaderboardRows& data) {
    return GetTotalRanking(score, data) / usersPerTier;
}

LeaderboardRows FakeLeaderboardDataController::GetTier(int score, const LeaderboardRows& data) {
    int k = GetTierByScore(score, data);
    if (k < 0) return {};
    if (k > 9) k = 9;
    const std::size_t start = static_cast<std::size_t>(k) * usersPerTier;
    if (data.size() < start + usersPerTier) return {};
    // Copies pointers, not rows: reordering the result leaves the board alone, but writing to a
    // row changes it on the board too.
    return LeaderboardRows(data.begin() + static_cast<std::ptrdiff_t>(start),
                           data.begin() + static_cast<std::ptrdiff_t>(start + usersPerTier));
}

int FakeLeaderboardDataController::GetPlayerTotalRank() {
    return GetTotalRanking(PlayerProfile::WeeklyScore(), Board());
}

int FakeLeaderboardDataController::GetPlayerTier() {
    return GetTierByScore(PlayerProfile::WeeklyScore(), Board());
}

int FakeLeaderboardDataController::GetPlayerTier(int globalRank) {
    return globalRank / usersPerTier;
}

// The remainder within the class: global rank 237 is class 2, local place 37.
int FakeLeaderboardDataController::GetLocalRankFromGlobal(int globalRank) {
    return globalRank - usersPerTier * GetPlayerTier(globalRank);
}

void FakeLeaderboardDataController::SetReachedNewTier() {
    PlayerProfile::SetWeeklyTierCurrent(GetPlayerTier());
}

// A lower number is a better class, so this is true only for a climb. Ask before
// SetReachedNewTier, which stores the current class as the new mark.
bool FakeLeaderboardDataController::GetReachedNewTier() {
    return GetPlayerTier() < PlayerProfile::WeeklyTierCurrent();
}

// Class 0 has its own set of amounts and all lower classes share the other. `ranking` is 0-based;
// anything outside 0..2, negatives included, gets the last amount.
int FakeLeaderboardDataController::GetRewardCoinsForTier(int tier, int ranking) {
    using R = Firebase_RemoteConfig;
    if (tier < 1) {
        switch (ranking) {
            case 0:
                return R::WReward_T_Coins_A;
            case 1:
                return R::WReward_T_Coins_B;
            case 2:
                return R::WReward_T_Coins_C;
            default:
                return R::WReward_T_Coins_D;
        }
    }
    switch (ranking) {
        case 0:
            return R::WReward_D_Coins_A;
        case 1:
            return R::WReward_D_Coins_B;
        case 2:
            return R::WReward_D_Coins_C;
        default:
            return R::WReward_D_Coins_D;
    }
}

// Chooses by the same class and place rules as the coins.
int FakeLeaderboardDataController::GetRewardStarsForTier(int tier, int ranking) {
    using R = Firebase_RemoteConfig;
    if (tier < 1) {
        switch (ranking) {
            case 0:
                return R::WReward_T_Star_A;
            case 1:
                return R::WReward_T_Star_B;
            case 2:
                return R::WReward_T_Star_C;
            default:
                return R::WReward_T_Star_D;
        }
    }
    switch (ranking) {
        case 0:
            return R::WReward_D_Star_A;
        case 1:
            return R::WReward_D_Star_B;
        case 2:
            return R::WReward_D_Star_C;
        default:
            return R::WReward_D_Star_D;
    }
}

// Equal scores come out in the reverse of their incoming order. Only the first user row gets a new
// Rank; other rows keep theirs.
void FakeLeaderboardDataController::SortList(LeaderboardRows& data, BoardDisplayTypes) {
    std::stable_sort(data.begin(), data.end(), [](const LeaderboardRow& a, const LeaderboardRow& b) {
        return SortByScore(*a, *b) < 0;
    });
    std::reverse(data.begin(), data.end());
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i]->IsUser) {
            data[i]->Rank = static_cast<int>(i) + 1;
            break;
        }
    }
}

// Sorts its own slice, so the board's order is untouched. The result is 0-based, and 100 means
// that no row of the class scores below the player.
int FakeLeaderboardDataController::GetPlayerLocalRanking() {
    const int weekly = PlayerProfile::WeeklyScore();
    LeaderboardRows slice = GetTier(weekly, Board());
    SortList(slice, BoardDisplayTypes::WEEKLY);
    for (std::size_t i = 0; i < slice.size(); ++i)
        if (slice[i]->Score < weekly) return static_cast<int>(i);
    return usersPerTier;
}

// Makes a new row on each call from the profile and the board as it stands, so later score changes
// do not reach it.
LeaderboardRow FakeLeaderboardDataController::GetUserCell() {
    auto user = std::make_shared<LeaderboardCellData>();
    user->IsUser = true;
    user->Nickname = NicknameRules::Clean(PlayerProfile::Nickname());
    user->Score = PlayerProfile::WeeklyScore();
    user->GlobalRank = GetPlayerTotalRank();
    user->Rank = GetPlayerLocalRanking();
    user->boardType = BoardDisplayTypes::WEEKLY;
    return user;
}

engine::TimeSpan FakeLeaderboardDataController::CalculateTimeElapsed(int firstDay, int secondDay) {
    int days = secondDay - firstDay;
    // From day 5 to day 2 is -3 + 7 = 4 days; the same day gives 0, not a full week.
    if (days < 0) days += 7;
    return engine::TimeSpan::FromDays(days);
}

}  // namespace Glyphor
