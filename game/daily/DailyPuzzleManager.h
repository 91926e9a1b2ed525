#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "game/daily/DailyPuzzleDay.h"
#include "game/framework/SingletonComponent.h"
#include "game/puzzle/GameplayEvents.h"

namespace engine {
class GameObject;
}

namespace Glyphor {

class LevelData;
class PackInfo;

/// The daily challenge: a calendar of 30 daily levels, one playable per local date, kept in the
/// key/value store. Starts the current day's level through the game controller and marks the
/// day done when the controller reports a completed daily level.
class DailyPuzzleManager : public SingletonComponent<DailyPuzzleManager> {
public:
    // Scene values.
    /// Development aid: days up to this one start completed and collected.
    int CheatLevel = 0;
    std::string backgroundBundleName = "bgevent_0";
    int imageCount = 5;
    /// The daily chapter with its one landmark (made at creation when the scene sets none).
    std::unique_ptr<PackInfo> packInfo;
    /// The daily level is always playable.
    bool ForceAvailable = false;
    /// The home screen's daily button.
    engine::Ref<engine::GameObject> mainScreenButton;
    /// The first word-list index of the next generated calendar; taken from the stored calendar.
    int lastUsedLevelFileIndex = 0;

    DailyPuzzleManager();
    ~DailyPuzzleManager() override;

    /// The calendar, or null.
    const DailyPuzzleDays* DailyPuzzleDaysList() const {
        return dailyPuzzleDays ? &*dailyPuzzleDays : nullptr;
    }
    /// The current day; -1 when every day is completed and collected; 0 without a calendar.
    int MaxLevel() const;
    int GetMaxCompletedLevel() const { return MaxLevel(); }
    float GetPercentComplete() const { return static_cast<float>(MaxLevel()) / 30.0f; }
    /// Whether today's level may be played: no daily level was completed on today's local date.
    bool CanPlayLevel() const;
    /// From now to the next local midnight.
    engine::TimeSpan GetTimeForNextLevel() const;
    int GetRewardIndexToCollect() const;
    /// Marks the waiting reward collected and saves.
    void OnRewardCollected();
    /// The day at that position, or null.
    DailyPuzzleDay* GetLevelByIndex(int index);
    /// Starts the current day's level; nothing when there is no current day or no level text.
    void StartLevel() { StartLevel(MaxLevel()); }
    void StartLevel(int index);
    /// Replaces the calendar with a new one (bonus or normal); not saved here.
    void OnCreateNewEvent(bool isBonus);
    void CreateNewEventDays() { OnCreateNewEvent(false); }
    void LoadDailyPuzzleDays();
    void SaveDailyPuzzleDays();
    /// A language change: the word-list offset goes back one calendar and an unfinished running
    /// daily level starts again from the new language's list.
    void LocalizationChanged();
    void OnGameEvent(GameplayEvents message, const std::any& target);
    /// Hides the home screen's button below the unlock level; the first time it shows, the intro popup.
    void CheckMainScreenButton();

    static int completedDaysTotal();
    static int TotalCompletedDays() { return completedDaysTotal(); }
    static int completedMonthsTotal();
    int backgroundIndex() const { return imageCount > 0 ? completedMonthsTotal() % imageCount : 0; }
    static engine::DateTime LastCompletedLevelDate();
    static std::string GetEventDisplayName() { return "Daily Event"; }
    static std::string GetLevelsBundleName();
    /// The first date from today (included) on that weekday.
    static engine::DateTime GetNextDayOfWeek(engine::DayOfWeek day);

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<LevelData> CreateLevelData(DailyPuzzleDay& day);

    std::optional<DailyPuzzleDays> dailyPuzzleDays;
    /// The running daily level's record and the one before it (the controller may still read it).
    std::vector<std::unique_ptr<LevelData>> levels_;
    /// The day whose level was started last, or -1.
    int runningDay_ = -1;
};

}  // namespace Glyphor
