#pragma once

#include <cstdint>

namespace Glyphor {

/// What a completed level is worth, before anything is credited.
struct LevelCompletionInput {
    int gameLevelNumber = 0;
    /// Letters on the level's wheel.
    int wheelLetters = 0;
    /// The highest completed level before this completion.
    int lastCompletedBefore = 0;
    int extraWordsFound = 0;
    /// The level's landmark is complete once this level counts as completed.
    bool landmarkCompleted = false;
    /// The landmark's own reward.
    int landmarkCoins = 0;
    int coins = 0;
    int gamePoints = 0;
    /// Landmark and extra-word coins are left to the level-complete popup's claim flow.
    bool rewardFlowDouble = false;
    int rewardPerExtraWord = 10;
    bool isLastLevel = false;
};

/// The rewards of one completion: what to credit and what the level-complete popup shows. The
/// before/after totals are the coin balance around each credit, so the popup can count them up.
struct LevelCompletionOutcome {
    bool alreadyCompleted = false;
    int newLastCompleted = 0;
    int pointsBefore = 0;
    int pointsAwarded = 0;
    int weeklyAwarded = 0;
    int landmarkCoins = 0;
    int landmarkCoinsBefore = 0;
    int landmarkCoinsAfter = 0;
    int extraCoins = 0;
    int extraCoinsBefore = 0;
    int extraCoinsAfter = 0;
    bool isLastLevel = false;
    /// Coins to credit now, in this order (0 when the popup credits them or there are none).
    int landmarkCredit = 0;
    int extraCredit = 0;
};

/// The arithmetic of level completion: points, weekly points and coins.
class LevelRewards {
public:
    /// Letters on the wheel times the square root of the level number, rounded halves to even.
    static int WeeklyPoints(int wheelLetters, int gameLevelNumber);
    /// A chapter level: a first completion earns a point, weekly points and coins; a replay nothing.
    static LevelCompletionOutcome Chapter(const LevelCompletionInput& input);
    /// A daily level: no points; the extra-word coins are always credited at once.
    static LevelCompletionOutcome Daily(const LevelCompletionInput& input);
};

}  // namespace Glyphor
