/*
 * Times the levels being played and turns the times into analytics events and stored averages.
 * `Update` adds frame time to one of two counters, chosen by the current game type; the start of a
 * level clears its counter unless a chapter level is being resumed, and completion reports it. The
 * counters are saved when the application loses focus and read back in `Start`, so a resumed level
 * can keep its earlier time.
 */
#include "game/services/StatisticsReporter.h"

#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/data/Rounding.h"
#include "game/content/LevelSaveData.h"
#include "game/framework/ScreenManager.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"

namespace Tovo {
namespace {

using Glyphor::GameplayEventStream;
using Glyphor::GameTypes;

// Halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
std::string Rounded(float value) {
    return std::to_string(engine::RoundHalfEven(value));
}

bool OnGameScreen() {
    if (!zentu::ScreenManager::Exists()) return false;
    std::string id = zentu::ScreenManager::Instance()->CurrentScreenId();
    // Lowers ASCII letters only, whatever the locale. Just the screen's id is lowered, so
    // `ScreenIds::Game` must itself be lower case to match.
    for (char& c : id) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return id == Glyphor::ScreenIds::Game;
}

// Updates one kind's average in the store and reports it, then the level's own time.
void Report(float seconds, std::string_view sizeKey, std::string_view averageKey, const char* averageEvent,
            const std::string& levelEvent) {
    // Keys not stored yet read as an average of 0 over 0 levels, which `With` treats as a fresh
    // start.
    PlayTimeAverage current{PlayerPrefsTovo::GetFloat(averageKey, 0.0f), PlayerPrefsTovo::GetInt(sizeKey, 0)};
    const PlayTimeAverage next = current.With(seconds);
    PlayerPrefsTovo::SetInt(sizeKey, next.count);
    PlayerPrefsTovo::SetFloat(averageKey, next.average);
    // Only the reported text is rounded; the store keeps the full average, so rounding errors do
    // not build up from level to level.
    AnalyticsController::CustomEvent(averageEvent, "Value", Rounded(next.average));
    AnalyticsController::CustomEvent(levelEvent, "Value", Rounded(seconds));
}

}  // namespace

// Updates the mean without keeping a sum: an average of 40 over 3 levels and a new time of 60 give
// 40 + 20 / 4 = 45 over 4. With a count of 0 the old average is ignored.
PlayTimeAverage PlayTimeAverage::With(float seconds) const {
    if (count == 0) return {seconds, 1};
    const int n = count + 1;
    return {average + (seconds - average) / static_cast<float>(n), n};
}

void StatisticsReporter::Start() {
    timeEllapsedChapter = PlayerPrefsTovo::GetFloat(SaveContainer::Satistics_ChapterEllapsed, 0.0f);
    timeEllapsedEvent = PlayerPrefsTovo::GetFloat(SaveContainer::Satistics_EventEllapsed, 0.0f);
    GameplayEventStream::OnGameplayAction.Remove(this, &StatisticsReporter::GamePlayAction);
    GameplayEventStream::OnGameplayAction.Add(this, &StatisticsReporter::GamePlayAction);
}

void StatisticsReporter::OnDestroy() {
    GameplayEventStream::OnGameplayAction.Remove(this, &StatisticsReporter::GamePlayAction);
}

void StatisticsReporter::Update() {
    // Time on other screens is not counted.
    if (!OnGameScreen()) return;
    if (GameplayEventStream::GAMETYPE == GameTypes::DailyChallenge) {
        timeEllapsedEvent += engine::Time::deltaTime();
    } else {
        timeEllapsedChapter += engine::Time::deltaTime();
    }
}

void StatisticsReporter::OnApplicationFocus(bool focused) {
    if (focused) return;
    PlayerPrefsTovo::SetFloat(SaveContainer::Satistics_ChapterEllapsed, timeEllapsedChapter);
    PlayerPrefsTovo::SetFloat(SaveContainer::Satistics_EventEllapsed, timeEllapsedEvent);
}

void StatisticsReporter::GamePlayAction(Glyphor::GameplayEvents event, const std::any&) {
    if (event == Glyphor::GameplayEvents::GAME_STARTED) GameStarted();
    if (event == Glyphor::GameplayEvents::GAME_COMPLETE) GameCompleted();
}

// A daily challenge begins again from zero each time, while a chapter level keeps its counter when
// its save data shows changes.
void StatisticsReporter::GameStarted() {
    if (GameplayEventStream::GAMETYPE == GameTypes::DailyChallenge) {
        timeEllapsedEvent = 0.0f;
        return;
    }
    const Glyphor::GameController* game =
        Glyphor::GameController::Exists() ? Glyphor::GameController::Instance() : nullptr;
    // The tests run left to right, so each pointer is checked before it is used. A missing
    // controller, level or save data counts as a new level and clears the time.
    const bool resumed = game != nullptr && game->CurrentActiveLevel &&
                         game->CurrentActiveLevel->levelSaveData != nullptr &&
                         game->CurrentActiveLevel->levelSaveData->HasChanged();
    if (!resumed) timeEllapsedChapter = 0.0f;
}

void StatisticsReporter::GameCompleted() {
    if (GameplayEventStream::GAMETYPE == GameTypes::DailyChallenge) {
        CompletedEvent();
    } else {
        CompletedChapter();
    }
}

void StatisticsReporter::CompletedChapter() {
    // The closing "1" is appended as text, not added: level 12 gives `TIME_LEVEL_121`.
    const std::string name =
        "TIME_LEVEL_" + std::to_string(Glyphor::GameController::LastCompletedLevelNumber()) + "1";
    Report(timeEllapsedChapter, SaveContainer::Satistics_AvgSizeCompleteChapters,
           SaveContainer::Satistics_AvgTimeCompleteChapters, "AVG_CHAPTERS", name);
}

void StatisticsReporter::CompletedEvent() {
    // Calling an empty `std::function` throws, so the stored count stands in until a callback is
    // set. A count of 7 gives the event `TIME_EVENT_7`.
    const int days = completedDailyDays
                         ? completedDailyDays()
                         : PlayerPrefsTovo::GetInt(SaveContainer::DailyPuzzle_CompletedDays, 0);
    Report(timeEllapsedEvent, SaveContainer::Satistics_AvgSizeCompleteEvents,
           SaveContainer::Satistics_AvgTimeCompleteEvents, "AVG_DAILY", "TIME_EVENT_" + std::to_string(days));
}

}  // namespace Tovo
