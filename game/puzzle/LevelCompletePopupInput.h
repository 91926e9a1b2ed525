#pragma once

#include <optional>

#include "game/content/ActiveLevel.h"
#include "game/framework/Popup.h"
#include "game/puzzle/LevelRewards.h"

namespace Glyphor {

/// The twelve values a level's completion hands to the level-complete popups: packed and read back
/// here only, so the order is written once.
struct LevelCompletePopupInput {
    ActiveLevel level;
    bool alreadyCompleted = false;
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

    /// The completed level and what its completion came to.
    static LevelCompletePopupInput From(const ActiveLevel& level, const LevelCompletionOutcome& outcome);
    /// The values in their order, as the popups' input.
    zentu::PopupData Pack() const;
    /// The values in their order; nothing (logged) when there are not twelve of the right kinds or
    /// the level has no record.
    static std::optional<LevelCompletePopupInput> Read(const zentu::PopupData& inData);
    /// The progress bar's fill for a fraction: never looks empty.
    static float ProgressFill(float fraction);
};

}  // namespace Glyphor
