/*
 * Turns a global rank into the week's reward, decides whether the victory board animates a climb
 * and pays for a new class, and builds the class title. No state is kept here: the places and
 * classes shown last come in as arguments.
 */
#include "game/boards/WeeklyBoardRules.h"

#include "game/boards/FakeLeaderboardDataController.h"
#include "game/boards/LeaderboardPopup.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace Glyphor {

using Board = FakeLeaderboardDataController;

std::optional<WeekReward> WeeklyBoardRules::WeekRewardFor(int globalRank) {
    if (globalRank < 0 || globalRank >= Board::boardSize) return std::nullopt;
    WeekReward reward;
    reward.tier = Board::GetPlayerTier(globalRank);
    reward.place = Board::GetLocalRankFromGlobal(globalRank);
    reward.coins = Board::GetRewardCoinsForTier(reward.tier, reward.place);
    reward.stars = Board::GetRewardStarsForTier(reward.tier, reward.place);
    return reward;
}

ClimbDecision WeeklyBoardRules::DecideClimb(int lastRank, int lastTier, int bestTier, int tier, int to) {
    ClimbDecision d;
    if (lastRank < 0) {
        d.animate = true;
        return d;
    }
    // Lower numbers are better. Within one class, going from place 12 to 7 animates from 12, while
    // staying at 12 or falling to 15 does not animate.
    if (tier == lastTier) {
        if (to < lastRank) {
            d.animate = true;
            d.from = lastRank;
        }
        return d;
    }
    // After a class change from stays -1, because the old place belongs to another list. With last
    // class 3 and best class 2, reaching 2 pays nothing and reaching 1 pays.
    d.animate = true;
    d.tierChanged = true;
    // A drop, or a class already reached and left again, pays nothing.
    d.payTier = tier < lastTier && (bestTier < 0 || tier < bestTier);
    return d;
}

std::string WeeklyBoardRules::ClassTitle(const engine::Localization* localization, int tier) {
    if (tier <= 0) return "TOP CLASS";
    return TranslateTerm(localization, "Boards/boards.class") + " " + LeaderboardPopup::int_to_Roman(tier);
}

}  // namespace Glyphor
