/*
 * Turns the facts of one completion into a record of rewards; nothing is saved or credited here.
 * Both entry points fill a fresh outcome, so a reward that doesn't apply keeps its zero default.
 * Coin rewards pass through one helper that updates a local running balance, which makes the
 * second reward count on from the first.
 */
#include "game/puzzle/LevelRewards.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Rounding.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

namespace {

// Notes the balance around one award and returns the amount to credit now.
int Award(int amount, bool creditNow, int& coins, int& before, int& after) {
    before = coins;
    // Without an immediate credit the balance stays put, so before and after are equal and the
    // returned credit is 0.
    if (creditNow) coins = PlayerProfile::CoinSum(coins, amount);
    after = coins;
    return creditNow ? amount : 0;
}

}  // namespace

int LevelRewards::WeeklyPoints(int wheelLetters, int gameLevelNumber) {
    // Negative levels are clamped to 0, since the square root of a negative number is NaN.
    const float root = std::sqrt(static_cast<float>(std::max(gameLevelNumber, 0)));
    // The root is rounded before the multiplication: 5 letters at level 12 give 5 * 3 = 15, not
    // 17.
    return wheelLetters * engine::RoundHalfEvenToInt(root);
}

LevelCompletionOutcome LevelRewards::Chapter(const LevelCompletionInput& in) {
    LevelCompletionOutcome out;
    out.alreadyCompleted = in.gameLevelNumber <= in.lastCompletedBefore;
    // The maximum keeps a replay of an old level from lowering the progress.
    out.newLastCompleted = std::max(in.lastCompletedBefore, in.gameLevelNumber);
    out.pointsBefore = in.gamePoints;
    out.isLastLevel = in.isLastLevel;
    if (out.alreadyCompleted) return out;

    out.pointsAwarded = 1;
    out.weeklyAwarded = WeeklyPoints(in.wheelLetters, in.gameLevelNumber) + in.extraWordsFound;
    int coins = in.coins;
    if (in.landmarkCompleted) {
        out.landmarkCoins = in.landmarkCoins;
        // With the double flow on, landmarkCoins still holds the full amount while the credit is
        // 0.
        out.landmarkCredit = Award(in.landmarkCoins, !in.rewardFlowDouble, coins, out.landmarkCoinsBefore,
                                   out.landmarkCoinsAfter);
    }
    if (in.extraWordsFound >= 1) {
        out.extraCoins = in.rewardPerExtraWord * in.extraWordsFound;
        out.extraCredit =
            Award(out.extraCoins, !in.rewardFlowDouble, coins, out.extraCoinsBefore, out.extraCoinsAfter);
    }
    return out;
}

LevelCompletionOutcome LevelRewards::Daily(const LevelCompletionInput& in) {
    LevelCompletionOutcome out;
    out.newLastCompleted = in.lastCompletedBefore;
    out.pointsBefore = in.gamePoints;
    if (in.extraWordsFound > 0) {
        int coins = in.coins;
        out.extraCoins = in.extraWordsFound * in.rewardPerExtraWord;
        // The credit flag is fixed to true, so rewardFlowDouble has no effect on a daily level.
        out.extraCredit = Award(out.extraCoins, true, coins, out.extraCoinsBefore, out.extraCoinsAfter);
    }
    return out;
}

}  // namespace Glyphor
