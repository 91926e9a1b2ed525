/*
 * Tests the generator of the made-up weekly leaderboard and the placing of the player in it. The
 * Generator tests call the building blocks directly: the 1000-row board, the rounding, the day
 * factor and the reward tables. The WeeklyBoard tests go through GetDataWeekly, which makes the
 * board when needed and returns the 100 rows of the player's class. Random draws can be scripted
 * through the fixture, so a board's exact rows can be worked out by hand.
 */
#include "game/boards/FakeLeaderboardDataController.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/boards/FakeLeaderboardData.h"
#include "tests/game/boards/BoardsFixture.h"

namespace boards_test {
namespace {

using Glyphor::FakeLeaderboardDataController;
using Board = Glyphor::FakeLeaderboardDataController;

struct Generator : BoardsFixture {};

TEST_F(Generator, BoardsAreSortedWithFixedLowRowsAndUniqueNamesUnderAnyRandomSource) {
    struct Source {
        const char* name;
        std::function<void()> install;
    };
    // Script holds each value within the range of its draw. A 0 gives the lower bound, and -1
    // wraps to the highest allowed value, for example 19 in [5, 20).
    const Source sources[] = {
        {"engine seed 1", [] { engine::Random::InitState(1); }},
        {"engine seed 977", [] { engine::Random::InitState(977); }},
        {"always the lowest", [] { Script({0}); }},
        {"always the highest", [] { Script({-1}); }},
        {"a short cycle",
         [] {
             // Five values do not line up with the three or four draws of a row, so rows start at
             // changing points of the cycle.
             Script({3, 17, 5, 998, 2});
         }},
    };
    for (const Source& source : sources) {
        // The first two factors are DayFactor for days 1 and 7 (0.485714 - 1 and 2.2 - 1); 40 lies
        // far outside that span.
        for (float factor : {-0.514286f, 1.2f, 1.0f, 40.0f}) {
            // Installed again for each factor, so every board starts from the beginning of its
            // source.
            source.install();
            const Glyphor::LeaderboardRows rows = Board::GenerateTotalWeeklyData(factor);
            ASSERT_EQ(rows.size(), 1000u) << source.name;
            std::set<std::string> names;
            std::set<int> ranks;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (i > 0) {
                    EXPECT_GE(rows[i - 1]->Score, rows[i]->Score) << source.name << " row " << i;
                }
                names.insert(rows[i]->Nickname);
                ranks.insert(rows[i]->GlobalRank);
                // Sorting moves rows, but GlobalRank still tells the order of generation: 999 is
                // the first row made and 914 is row 85. Rows 0 to 2 score 1, rows 3 to 84 score 5,
                // and later ones at least 5.
                const int generated = 999 - rows[i]->GlobalRank;
                const int floor = generated < 3 ? 1 : 5;
                if (generated < 85) {
                    EXPECT_EQ(rows[i]->Score, floor) << source.name;
                } else {
                    EXPECT_GE(rows[i]->Score, 5) << source.name;
                }
                EXPECT_EQ(rows[i]->Avatar.size(), 1u);
            }
            EXPECT_EQ(names.size(), 1000u) << source.name << " factor " << factor;
            EXPECT_EQ(ranks.size(), 1000u);
        }
    }
}

TEST_F(Generator, AScriptedSourceGivesAKnownBoardDrawnNameNumberAvatarThenStep) {
    // Per row: the animal, its number, the avatar digit, then (from row 85 on) the step.
    Script({7, 41, 3});
    // Three values for three draws bring each early row back to the 7. The first 85 rows use 255
    // values, a multiple of three, so row 85 starts at 7 too and its fourth draw wraps round to 7
    // again.
    const Glyphor::LeaderboardRows rows = Board::GenerateTotalWeeklyData(1.0f);
    const auto& first =
        *std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r->GlobalRank == 999; });
    EXPECT_EQ(first->Nickname, "Lazy Lion 42");
    EXPECT_EQ(first->Avatar, "3");
    // The second row draws the same and moves on to the next free number.
    const auto& second =
        *std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r->GlobalRank == 998; });
    EXPECT_EQ(second->Nickname, "Lazy Lion 43");
    // Row 85 draws 7 for its step, 12 in [5, 20): c = 2, R5(24) = 25 on top of 5.
    const auto& stepped =
        *std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r->GlobalRank == 914; });
    EXPECT_EQ(stepped->Score, 30);
}

TEST_F(Generator, RoundingToFive) {
    // The results agree with rounding to a whole number, halves to even, and then (n + 2) / 5 * 5
    // in integer division. So 12.5 becomes 12, 14 / 5 is 2 and the result is 10, while -3 gives -1
    // / 5 = 0. Rounding the quotient directly would turn -3 into -5.
    const std::pair<float, int> cases[] = {{12.5f, 10}, {13.4f, 15}, {7.5f, 10}, {2.5f, 0},
                                           {1.5f, 0},   {17.5f, 20}, {-3.0f, 0}, {-7.0f, -5},
                                           {22.0f, 20}, {23.0f, 25}, {0.0f, 0}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(Board::ConvertToNearestMultipleOf5(value), expected) << value;
}

TEST_F(Generator, DayFactorRisesThroughTheWeekUnlessFixed) {
    // The values follow 0.2 + day * 2 / 7, from about 0.486 on day 1 to 2.2 on day 7.
    const float expected[] = {0.4857143f, 0.7714286f, 1.057143f, 1.342857f, 1.628572f, 1.914286f, 2.2f};
    for (int d = 1; d <= 7; ++d) EXPECT_NEAR(Board::DayFactor(d) + 1.0f, expected[d - 1], 1e-5f) << d;
    Tovo::Firebase_RemoteConfig::FakeBoards_FixedValue = 1.0f;
    for (int d = 1; d <= 7; ++d) EXPECT_FLOAT_EQ(Board::DayFactor(d) + 1.0f, 2.0f);
}

TEST_F(Generator, ClassPlaceAndRewardTables) {
    struct Case {
        int tier, place, coins, stars;
    };
    // Tier and place count from 0. Tier 0 has its own prizes, the higher tier numbers listed share
    // a smaller set, and places after the third get the last prize. Out of range, tier -1 pays
    // like tier 0 and place -1 like the last prize.
    const Case cases[] = {{0, 0, 2000, 500}, {0, 1, 1000, 250}, {0, 2, 500, 100},   {0, 3, 250, 50},
                          {0, 99, 250, 50},  {1, 0, 100, 50},   {3, 7, 10, 5},      {10, 0, 100, 50},
                          {5, 1, 50, 25},    {5, 2, 25, 10},    {-1, 0, 2000, 500}, {4, -1, 10, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(Board::GetRewardCoinsForTier(c.tier, c.place), c.coins) << c.tier << "/" << c.place;
        EXPECT_EQ(Board::GetRewardStarsForTier(c.tier, c.place), c.stars) << c.tier << "/" << c.place;
    }
    // The tier is the global rank divided by 100 and the local rank is the remainder: 237 gives 2
    // and 37. Rank 1000, one past the board, gives tier 10.
    const std::pair<int, std::pair<int, int>> ranks[] = {
        {0, {0, 0}}, {237, {2, 37}}, {999, {9, 99}}, {1000, {10, 0}}};
    for (auto [g, expected] : ranks) {
        EXPECT_EQ(Board::GetPlayerTier(g), expected.first) << g;
        EXPECT_EQ(Board::GetLocalRankFromGlobal(g), expected.second) << g;
    }
    Tovo::Firebase_RemoteConfig::WReward_D_Coins_C = 77;
    // Third place in these tiers pays 25 by default, as the {5, 2} row shows, so 77 proves that
    // the remote value is read at call time.
    EXPECT_EQ(Board::GetRewardCoinsForTier(6, 2), 77);
}

struct WeeklyBoard : BoardsFixture {
    /// The player's row of a weekly request, and its index.
    static std::pair<Glyphor::LeaderboardRow, int> Me(const Glyphor::LeaderboardRows& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->IsUser) return {rows[i], static_cast<int>(i)};
        return {nullptr, -1};
    }
};

TEST_F(WeeklyBoard, ThePlayerIsPlacedByScoreInTheRightClass) {
    PlayerProfile::SetNickname("Me");
    // This first request makes the board; the scores to test are then taken from its rows.
    Board::GetDataWeekly();
    const Glyphor::LeaderboardRows& board = Board::Board();
    const int top = board.front()->Score;
    const int mid = board[437]->Score;
    for (int score : {0, 1, 5, 6, mid, mid + 1, top, top + 1}) {
        PlayerProfile::SetWeeklyScore(score);
        const Glyphor::LeaderboardRows rows = Board::GetDataWeekly();
        ASSERT_EQ(rows.size(), 100u) << score;
        auto [me, index] = Me(rows);
        ASSERT_TRUE(me) << score;
        EXPECT_EQ(me->Rank, index + 1);
        EXPECT_EQ(me->Score, score);
        EXPECT_EQ(me->Nickname, "Me");
        const int g = Board::GetPlayerTotalRank();
        // The global rank counts from 0, and the cap keeps any rank past the 1000 rows in class
        // 10.
        EXPECT_EQ(Board::GetPlayerTier(), std::min(g, 1000) / 100) << score;
        // Everybody above scores at least as much, everybody below less.
        for (int i = 0; i < index; ++i) EXPECT_GE(rows[i]->Score, score) << score;
        for (std::size_t i = index + 1; i < rows.size(); ++i) EXPECT_LT(rows[i]->Score, score) << score;
    }
    PlayerProfile::SetWeeklyScore(0);
    EXPECT_EQ(Me(Board::GetDataWeekly()).first->Rank, 100) << "a score of 0 ranks last of the last class";
    EXPECT_EQ(Board::GetPlayerTier(), 10);
    PlayerProfile::SetWeeklyScore(top + 1);
    EXPECT_EQ(Me(Board::GetDataWeekly()).first->Rank, 1);
    EXPECT_EQ(Board::GetPlayerTier(), 0);
    // Rank 2 also relies on a single row holding the top score, because each equal row would push
    // the player one place down.
    PlayerProfile::SetWeeklyScore(top);
    EXPECT_EQ(Me(Board::GetDataWeekly()).first->Rank, 2) << "an equal score stays above the player";
}

TEST_F(WeeklyBoard, TheBoardIsMadeAgainOnlyAfterAnHour) {
    Board::GetDataWeekly();
    const Glyphor::LeaderboardRow first = Board::Board().front();
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(59 * 60));
    Board::GetDataWeekly();
    // Compares the row handles, not their contents, so a board made again with equal values would
    // still be noticed.
    EXPECT_EQ(Board::Board().front(), first);
    // Brings the board's age to 120 minutes, and the time since the last request to 61.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(61 * 60));
    Board::GetDataWeekly();
    EXPECT_NE(Board::Board().front(), first);
}

TEST_F(WeeklyBoard, TwoContextsAreTwoBoards) {
    Board::GetDataWeekly();
    const Glyphor::LeaderboardRow mine = Board::Board().front();
    {
        // The new host becomes the current context until the end of this block; afterwards the
        // fixture's context and its board are current again.
        engine::TestHost other;
        EXPECT_TRUE(Board::Board().empty()) << "a second device has no board yet";
    }
    EXPECT_EQ(Board::Board().front(), mine);
}

}  // namespace
}  // namespace boards_test
