#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "game/boards/LeaderboardCellData.h"

namespace Glyphor {

/// The weekly board without a server: 1000 generated opponents whose scores rise through the week,
/// the player's weekly score ranked among them, classes of 100 rows and the rewards of each class
/// and place. Classes (tiers) count from 0, the top one; places within a class from 0. The board
/// lives in the engine context's `BoardsState` and is made again at a request more than an hour
/// after the last one. Main thread only.
class FakeLeaderboardDataController {
public:
    static constexpr int usersPerTier = 100;
    static constexpr int boardSize = 1000;

    /// Regenerates the board when due, then the player's class (100 rows) with the player's row in it.
    static LeaderboardRows GetDataWeekly();
    /// Replaces the board with one for today's weekday factor.
    static void InitFakeLeaderboardData();
    /// The generator: 1000 rows, highest score first.
    static LeaderboardRows GenerateTotalWeeklyData(float ellapsed);
    /// A random name and avatar digit, and the board type.
    static void GenerateRandomCell(LeaderboardCellData& newCell, BoardDisplayTypes boardType, int newTier);
    /// Nearest integer (halves to even), then the nearest multiple of 5 towards zero on a tie of 2.
    static std::int32_t ConvertToNearestMultipleOf5(float value);
    static int SortByScore(const LeaderboardCellData& a, const LeaderboardCellData& b);
    /// Rows scoring at least `score` on a board sorted highest first; the row count for score <= 0.
    static int GetTotalRanking(int score, const LeaderboardRows& data);
    static int GetTierByScore(int score, const LeaderboardRows& data);
    /// The 100 rows of the score's class (900..999 beyond the last), or empty when the board is short.
    static LeaderboardRows GetTier(int score, const LeaderboardRows& data);
    static int GetPlayerTotalRank();
    static int GetPlayerTier();
    static int GetPlayerTier(int globalRank);
    static int GetLocalRankFromGlobal(int globalRank);
    static void SetReachedNewTier();
    static bool GetReachedNewTier();
    static int GetRewardCoinsForTier(int tier, int ranking);
    static int GetRewardStarsForTier(int tier, int ranking);
    static int GetPlayerLocalRanking();
    static void SortList(LeaderboardRows& data, BoardDisplayTypes boardType);
    static LeaderboardRow GetUserCell();
    /// secondDay - firstDay days, plus a week when negative.
    static engine::TimeSpan CalculateTimeElapsed(int firstDay, int secondDay);

    /// The board as it stands (empty before the first request).
    static const LeaderboardRows& Board();
    /// The day factor of a weekday (Monday 1 .. Sunday 7) with the current remote settings.
    static float DayFactor(int weekday);
};

}  // namespace Glyphor
