#pragma once

#include <optional>

#include "game/content/ActiveLevel.h"
#include "game/framework/Popup.h"

namespace Glyphor {

/// The twelve values a level's completion hands to the level-complete popups, read back.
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

    /// The values in their order; nothing (logged) when there are not twelve of the right kinds or
    /// the level has no record.
    static std::optional<LevelCompletePopupInput> Read(const zentu::PopupData& inData);
    /// The progress bar's fill for a fraction: never looks empty.
    static float ProgressFill(float fraction);
};

}  // namespace Glyphor
