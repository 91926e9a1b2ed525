/*
 * Models the calendar as plain data with no clock, store or random source of its own. GenerateDays
 * builds a fresh one from the caller's draws, and ToJson and FromJson carry it to and from text.
 * The query methods scan the days from the front, so the order of the vector is the order of play.
 * Progress is not stored separately but derived from the Completed, Reward and CollectedReward
 * fields each time.
 */
#include "game/daily/DailyPuzzleDay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/JsonBounds.h"

namespace Glyphor {

int DailyPuzzleDays::MaxLevel() const {
    for (std::size_t i = 0; i < dailyPuzzleDays.size(); ++i) {
        const DailyPuzzleDay& d = dailyPuzzleDays[i];
        // An unclaimed reward holds the calendar on its day: with days 0 to 4 completed and day
        // 4's reward still waiting, the result is 4, and it becomes 5 after the claim.
        if (!d.Completed || (d.Reward > 0 && !d.CollectedReward)) return static_cast<int>(i);
    }
    return -1;
}

int DailyPuzzleDays::GetRewardIndexToCollect() const {
    for (std::size_t i = 0; i < dailyPuzzleDays.size(); ++i) {
        const DailyPuzzleDay& d = dailyPuzzleDays[i];
        if (d.Completed && d.Reward > 0 && !d.CollectedReward) return static_cast<int>(i);
    }
    return -1;
}

bool DailyPuzzleDays::AllCompleted() const {
    // True for an empty calendar as well, since all_of finds no day that fails.
    return std::all_of(dailyPuzzleDays.begin(), dailyPuzzleDays.end(),
                       [](const DailyPuzzleDay& d) { return d.Completed; });
}

int DailyPuzzleDays::NextLevelFileIndex() const {
    int next = 0;
    for (const DailyPuzzleDay& d : dailyPuzzleDays) next = std::max(next, d.LevelIndex + 1);
    return next;
}

std::string DailyPuzzleDays::ToJson() const {
    // The ordered variant writes keys in insertion order; the plain json type would sort them.
    nlohmann::ordered_json days = nlohmann::ordered_json::array();
    for (const DailyPuzzleDay& d : dailyPuzzleDays) {
        days.push_back({{"DayIndex", d.DayIndex},
                        {"Completed", d.Completed},
                        {"Reward", d.Reward},
                        {"LevelIndex", d.LevelIndex},
                        {"CollectedReward", d.CollectedReward}});
    }
    nlohmann::ordered_json root;
    root["dailyPuzzleDays"] = std::move(days);
    return root.dump();
}

std::optional<DailyPuzzleDays> DailyPuzzleDays::FromJson(std::string_view text) {
    const nlohmann::json root = engine::ParseBoundedJson<nlohmann::json>(text);
    if (!root.is_object()) return std::nullopt;
    const auto list = root.find("dailyPuzzleDays");
    if (list == root.end() || !list->is_array() || list->empty()) return std::nullopt;
    DailyPuzzleDays out;
    for (const nlohmann::json& item : *list) {
        if (!item.is_object()) return std::nullopt;
        DailyPuzzleDay d;
        auto readInt = [&item](const char* key, int& into) {
            const auto it = item.find(key);
            // A missing key or a value of another type leaves the field at its default instead of
            // rejecting the calendar.
            if (it != item.end() && it->is_number_integer()) into = it->get<int>();
        };
        auto readBool = [&item](const char* key, bool& into) {
            const auto it = item.find(key);
            if (it != item.end() && it->is_boolean()) into = it->get<bool>();
        };
        readInt("DayIndex", d.DayIndex);
        readBool("Completed", d.Completed);
        readInt("Reward", d.Reward);
        readInt("LevelIndex", d.LevelIndex);
        readBool("CollectedReward", d.CollectedReward);
        out.dailyPuzzleDays.push_back(d);
    }
    return out;
}

DailyPuzzleDays DailyPuzzleDays::GenerateDays(int amount, bool bonusRound, int firstLevelIndex,
                                              const RangeDraw& draw) {
    // The -1 entries match no day, because d starts at 0.
    int small[3] = {-1, -1, -1};
    int bags[2] = {-1, -1};
    if (!bonusRound) {
        // The upper bound is exclusive, so this gives day 4, 5 or 6. The five ranges do not
        // overlap, so no day is drawn twice.
        small[0] = draw(4, 7);
        small[1] = draw(10, 15);
        small[2] = draw(16, 20);
        bags[0] = draw(21, 25);
        bags[1] = draw(26, 28);
    }
    DailyPuzzleDays out;
    for (int d = 0; d < amount; ++d) {
        DailyPuzzleDay day;
        day.DayIndex = d;
        day.LevelIndex = d + firstLevelIndex;
        if (bonusRound) {
            // With 30 days: 0 to 4 carry nothing, 5 to 20 carry 1, 21 to 26 carry 2, and 27 to 29
            // carry 3.
            day.Reward = d > amount - 4 ? 3 : d > amount - 10 ? 2 : d > 4 ? 1 : 0;
        } else if (d == amount - 1) {
            day.Reward = 3;
        } else if (std::find(std::begin(bags), std::end(bags), d) != std::end(bags)) {
            day.Reward = 2;
        } else if (std::find(std::begin(small), std::end(small), d) != std::end(small)) {
            day.Reward = 1;
        }
        out.dailyPuzzleDays.push_back(day);
    }
    return out;
}

}  // namespace Glyphor
