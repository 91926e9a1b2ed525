/*
 * Pure functions over counts and a bottle size that the caller passes in; LevelsPerBottle supplies
 * that size, and a bottle is full once its count reaches it.
 */
#include "game/eco/VuzoEcoRules.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Rounding.h"
#include "game/content/BundleJsonParser.h"

namespace {
constexpr const char* bottleNames[VuzoEcoRules::BottleTypes] = {"Water", "Wind", "Fire", "Earth", "Love"};
}

// Skipped sizes close up the list: "10,0,20" becomes {10, 20}, so round 0 uses 10 and round 1 and
// later use 20.
int VuzoEcoRules::LevelsPerBottle(std::string_view list, int timesCompleted) {
    std::vector<int32_t> sizes = Glyphor::BundleJsonParser::GetListFromString(list);
    // A bottle of no units would be full before anything was collected.
    if (std::erase_if(sizes, [](int32_t n) { return n < 1; }) > 0)
        engine::Log::Warning("Tovo.VUZO bottle sizes below 1 skipped in \"" + std::string(list) + "\"");
    if (sizes.empty()) return 50;
    const int last = static_cast<int>(sizes.size()) - 1;
    return sizes[static_cast<std::size_t>(std::clamp(timesCompleted, 0, last))];
}

// Takes the first gap, even with fuller bottles behind it: {50, 20, 50, 0, 0} at size 50 gives 1.
int VuzoEcoRules::FilledBottleNumber(const std::vector<int>& counts, int size) {
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] < size) return static_cast<int>(i);
    return BottleTypes - 1;
}

bool VuzoEcoRules::HasAllBottles(const std::vector<int>& counts, int size) {
    return std::all_of(counts.begin(), counts.end(), [size](int c) { return c >= size; });
}

// Ties go to the even number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
std::vector<int> VuzoEcoRules::FilledAmounts(const std::vector<int>& counts, int size) {
    std::vector<int> out;
    out.reserve(counts.size());
    for (int c : counts) {
        const float p = size > 0 ? static_cast<float>(c) / static_cast<float>(size) * 100.0f : 100.0f;
        out.push_back(engine::RoundHalfEvenToInt(p));
    }
    return out;
}

const char* VuzoEcoRules::BottleName(int index) {
    return bottleNames[std::clamp(index, 0, BottleTypes - 1)];
}

// Alpha 0.5 becomes 0.5 + 0.5 x 0.8 = 0.9.
engine::Color VuzoEcoRules::DarkTint(engine::Color c) {
    return {c.r * 0.2f, c.g * 0.2f, c.b * 0.2f, c.a + (1.0f - c.a) * 0.8f};
}
