#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// The eco event's bottle arithmetic, without the store or the scene: how many units fill a bottle
/// in a round, which bottle is being filled, and the fill percentages the views show.
struct VuzoEcoRules {
    /// Five bottles, in order.
    static constexpr int BottleTypes = 5;

    /// Units per bottle: the integers of the comma list (other pieces skipped) at index
    /// min(timesCompleted, count - 1); 50 when the list holds none.
    static int LevelsPerBottle(std::string_view list, int timesCompleted);
    /// Index of the first bottle below `size`; the last index when all are full.
    static int FilledBottleNumber(const std::vector<int>& counts, int size);
    static bool HasAllBottles(const std::vector<int>& counts, int size);
    /// count / size x 100 in single precision, rounded half to even, per bottle.
    static std::vector<int> FilledAmounts(const std::vector<int>& counts, int size);
    /// The bottle's name; indexes below 0 give the first, past the end the last.
    static const char* BottleName(int index);
    /// The colour moved 80 % towards opaque black.
    static engine::Color DarkTint(engine::Color c);
};
