#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glyphor {

/// One day of the daily calendar.
struct DailyPuzzleDay {
    /// Position in the calendar, 0 to 29.
    int DayIndex = 0;
    bool Completed = false;
    /// 0 none, 1 small reward, 2 bag, 3 big reward.
    int Reward = 0;
    /// Index of the level in the language's daily word list (wrapped over the list when played).
    int LevelIndex = 0;
    bool CollectedReward = false;

    bool operator==(const DailyPuzzleDay&) const = default;
};

/// The calendar: days in order, played one per local date, each reward day waiting for its claim.
/// A plain value: generation takes its draws from the caller.
struct DailyPuzzleDays {
    static constexpr int CalendarLength = 30;
    /// Uniform integer in [min, maxExclusive).
    using RangeDraw = std::function<int(int, int)>;

    std::vector<DailyPuzzleDay> dailyPuzzleDays;

    /// The current day: the first not completed, or completed with a reward not yet collected;
    /// -1 when every day is completed and collected.
    int MaxLevel() const;
    /// The first completed day whose reward is not collected, else -1.
    int GetRewardIndexToCollect() const;
    /// Whether every day is completed.
    bool AllCompleted() const;
    /// The word-list index after the highest one the calendar uses (0 for an empty one).
    int NextLevelFileIndex() const;

    /// {"dailyPuzzleDays":[{"DayIndex":0,"Completed":false,...}, ...]}
    std::string ToJson() const;
    /// The calendar in that text; nullopt for text that is not one, or holds no day.
    static std::optional<DailyPuzzleDays> FromJson(std::string_view text);

    /// A new calendar of `amount` days using the word list from `firstLevelIndex` on. A normal one
    /// draws its three small-reward days and two bag days with `draw` (in that order) and ends on
    /// the big reward; a bonus one has fixed, richer rewards.
    static DailyPuzzleDays GenerateDays(int amount, bool bonusRound, int firstLevelIndex,
                                        const RangeDraw& draw);
};

}  // namespace Glyphor
