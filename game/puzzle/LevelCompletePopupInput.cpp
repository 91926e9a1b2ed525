/*
 * Carries a completed level's results through the popup's untyped value list and back. From builds
 * the struct, Pack turns it into the list, and Read checks and restores it. All three go by
 * position, so a new or moved field has to change in each of them and in the struct's declaration
 * together.
 */
#include "game/puzzle/LevelCompletePopupInput.h"

#include <algorithm>
#include <any>

#include "engine/core/Log.h"

namespace Glyphor {

namespace {

// The pointer form of any_cast returns null on a mismatch instead of throwing. The type must match
// exactly: a long in an int's place is refused, and `out` keeps its value.
template <class T>
bool Take(const std::any& value, T& out) {
    const T* read = std::any_cast<T>(&value);
    if (read == nullptr) return false;
    out = *read;
    return true;
}

}  // namespace

LevelCompletePopupInput LevelCompletePopupInput::From(const ActiveLevel& level,
                                                      const LevelCompletionOutcome& o) {
    return {level,           o.alreadyCompleted, o.pointsBefore,        o.pointsAwarded,
            o.weeklyAwarded, o.landmarkCoins,    o.landmarkCoinsBefore, o.landmarkCoinsAfter,
            o.extraCoins,    o.extraCoinsBefore, o.extraCoinsAfter,     o.isLastLevel};
}

zentu::PopupData LevelCompletePopupInput::Pack() const {
    return {level,         alreadyCompleted, pointsBefore,        pointsAwarded,
            weeklyAwarded, landmarkCoins,    landmarkCoinsBefore, landmarkCoinsAfter,
            extraCoins,    extraCoinsBefore, extraCoinsAfter,     isLastLevel};
}

std::optional<LevelCompletePopupInput> LevelCompletePopupInput::Read(const zentu::PopupData& inData) {
    LevelCompletePopupInput in;
    // The size is tested first, and && stops at the first failure, so no index is read past the
    // end of a short list.
    bool ok = inData.size() == 12 && Take(inData[0], in.level) && Take(inData[1], in.alreadyCompleted) &&
              Take(inData[2], in.pointsBefore) && Take(inData[3], in.pointsAwarded) &&
              Take(inData[4], in.weeklyAwarded) && Take(inData[5], in.landmarkCoins) &&
              Take(inData[6], in.landmarkCoinsBefore) && Take(inData[7], in.landmarkCoinsAfter) &&
              Take(inData[8], in.extraCoins) && Take(inData[9], in.extraCoinsBefore) &&
              Take(inData[10], in.extraCoinsAfter) && Take(inData[11], in.isLastLevel);
    ok = ok && in.level.levelData != nullptr;
    if (!ok) {
        engine::Log::Error(
            "[LevelCompletePopup] The popup was opened without the completed level's twelve values");
        return std::nullopt;
    }
    return in;
}

// The fraction is mapped onto 0.095 to 1: 0 gives 0.095, 0.5 gives 0.5475, and 1 or more gives 1.
// A negative fraction, as from a level number of 0, is treated as 0.
float LevelCompletePopupInput::ProgressFill(float fraction) {
    if (fraction < 0.0f) return 0.095f;
    return 0.095f + 0.905f * std::min(fraction, 1.0f);
}

}  // namespace Glyphor
