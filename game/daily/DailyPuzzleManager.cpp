/*
 * Runs the daily challenge from stored calendar to finished level. Start loads the calendar or
 * generates one, StartLevel turns a day into a level record and hands it to the game controller,
 * and OnGameEvent marks the day done when the completion event comes back. Changes to the calendar
 * are written to the key/value store as JSON, next to separate entries for the last completion
 * date and the running totals. The date decides whether today's level is open, and the calendar
 * decides which day is current. OnAwake must have run before a level starts, because it prepares
 * the pack that StartLevel fills in.
 */
#include "game/daily/DailyPuzzleManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/CSVLevelParser.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/PackInfo.h"
#include "game/daily/DailyRandom.h"
#include "game/framework/PopupManager.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {
using Keys = SaveContainer;
}

DailyPuzzleManager::DailyPuzzleManager() = default;
DailyPuzzleManager::~DailyPuzzleManager() = default;

void DailyPuzzleManager::OnAwake() {
    if (!packInfo) {
        packInfo = std::make_unique<PackInfo>();
        packInfo->IsEvent = true;
    }
    // StartLevel takes the front category without checking, so there must be at least one.
    if (packInfo->categoryInfos.empty()) packInfo->categoryInfos.push_back(std::make_unique<CategoryInfo>());
}

void DailyPuzzleManager::Start() {
    // Removing first keeps the handler registered once even if Start runs again; a double
    // registration would deliver each event twice.
    GameplayEventStream::OnGameplayAction.Remove(this, &DailyPuzzleManager::OnGameEvent);
    GameplayEventStream::OnGameplayAction.Add(this, &DailyPuzzleManager::OnGameEvent);
    LoadDailyPuzzleDays();
    // Reached both when nothing was stored and when the stored text could not be read.
    if (!dailyPuzzleDays) {
        CreateNewEventDays();
        SaveDailyPuzzleDays();
    }
    if (CheatLevel > 0) {
        for (DailyPuzzleDay& d : dailyPuzzleDays->dailyPuzzleDays) {
            // Days after the cheat level are reset too: a value of 3 completes days 0 to 3 and
            // clears day 4 onwards, whatever was stored.
            const bool done = d.DayIndex <= CheatLevel;
            d.Completed = done;
            d.CollectedReward = done;
        }
        SaveDailyPuzzleDays();
    }
}

void DailyPuzzleManager::OnDestroy() {
    GameplayEventStream::OnGameplayAction.Remove(this, &DailyPuzzleManager::OnGameEvent);
}

int DailyPuzzleManager::MaxLevel() const {
    return dailyPuzzleDays ? dailyPuzzleDays->MaxLevel() : 0;
}

bool DailyPuzzleManager::CanPlayLevel() const {
    if (ForceAvailable) return true;
    // With no date stored the ticks are 0, which is never today, so a new player can play at once.
    return LastCompletedLevelDate().Date() != engine::Clock::Today();
}

engine::TimeSpan DailyPuzzleManager::GetTimeForNextLevel() const {
    const engine::DateTime now = engine::Clock::Now();
    // At 22:30 this gives one hour and thirty minutes; at midnight exactly, a full day.
    return now.Date().AddDays(1) - now;
}

int DailyPuzzleManager::GetRewardIndexToCollect() const {
    return dailyPuzzleDays ? dailyPuzzleDays->GetRewardIndexToCollect() : -1;
}

void DailyPuzzleManager::OnRewardCollected() {
    // With no reward waiting the index is -1, for which GetLevelByIndex returns null, and nothing
    // is saved.
    DailyPuzzleDay* day = GetLevelByIndex(GetRewardIndexToCollect());
    if (day == nullptr) return;
    day->CollectedReward = true;
    SaveDailyPuzzleDays();
}

DailyPuzzleDay* DailyPuzzleManager::GetLevelByIndex(int index) {
    if (index < 0 || !dailyPuzzleDays || index >= static_cast<int>(dailyPuzzleDays->dailyPuzzleDays.size()))
        return nullptr;
    // Points into the calendar's own vector, so the result must not be kept across a load or a new
    // calendar.
    return &dailyPuzzleDays->dailyPuzzleDays[static_cast<std::size_t>(index)];
}

std::unique_ptr<LevelData> DailyPuzzleManager::CreateLevelData(DailyPuzzleDay& day) {
    CSVLevelParser* parser = CSVLevelParser::Instance();
    if (parser == nullptr) return nullptr;
    const int count = static_cast<int>(parser->GetLevels(FileGameMode::DAILYCHALLENGE).size());
    if (count <= 0) {
        engine::Log::Error("Missing Day for level Index");
        return nullptr;
    }
    // Later calendars run on past the end of the list and start it again.
    if (day.LevelIndex < 0) engine::Log::Error("Missing Day for level Index");
    // Adding count before the second remainder keeps the result from 0 to count - 1 even for a
    // negative index. With 50 levels, 60 becomes 10 and -1 becomes 49. The parser call below takes
    // the number counted from 1, hence index + 1.
    const int index = ((day.LevelIndex % count) + count) % count;
    std::string text = parser->GetLevelFromFileIndex(index + 1, FileGameMode::DAILYCHALLENGE);
    if (text.empty()) return nullptr;
    auto record = std::make_unique<LevelData>(std::move(text));
    record->PackIndex = -1;
    record->CategoryIndex = -1;
    record->PackLevelNumber = -1;
    record->LevelIndex = day.DayIndex;
    record->CategoryLevelNumber = day.DayIndex;
    // The game number counts from 1 while the indices above count from 0, so day 4 is level 5.
    record->GameLevelNumber = day.DayIndex + 1;
    return record;
}

void DailyPuzzleManager::StartLevel(int index) {
    DailyPuzzleDay* day = GetLevelByIndex(index);
    if (day == nullptr) {
        engine::Log::Warning("Tovo.Daily. No current day to start: " + std::to_string(index));
        return;
    }
    std::unique_ptr<LevelData> record = CreateLevelData(*day);
    // Leaves before anything is changed, so runningDay_ and the pack keep the values of the last
    // level that did start.
    if (!record || !GameController::Exists()) return;
    packInfo->bundleName = backgroundBundleName;
    CategoryInfo& landmark = *packInfo->categoryInfos.front();
    landmark.bundleName = backgroundBundleName;
    // The picture follows the number of completed calendars: with 5 images and 7 calendars done,
    // it is image 2.
    landmark.imageFileName = std::to_string(backgroundIndex());
    runningDay_ = index;
    // Taken before the record is moved into levels_. It stays valid there, because the vector
    // holds owning pointers and its growth does not move the record itself.
    LevelData* level = record.get();
    // The old records are trimmed only after the controller has been given the new one, so the
    // previous level's record is still alive during the switch.
    levels_.push_back(std::move(record));
    GameController::Instance()->StartLevelCustom(level, packInfo.get(), GameTypes::DailyChallenge);
    while (levels_.size() > 2) levels_.erase(levels_.begin());
}

void DailyPuzzleManager::OnCreateNewEvent(bool isBonus) {
    const DailyPuzzleDays::RangeDraw draw = [](int min, int max) { return DailyRandom::Range(min, max); };
    dailyPuzzleDays =
        DailyPuzzleDays::GenerateDays(DailyPuzzleDays::CalendarLength, isBonus, lastUsedLevelFileIndex, draw);
    // Advances only after generation has used the old value. Starting from 0, the first calendar
    // takes levels 0 to 29 and the next one begins at 30.
    lastUsedLevelFileIndex += DailyPuzzleDays::CalendarLength;
}

void DailyPuzzleManager::LoadDailyPuzzleDays() {
    const std::string text = PlayerPrefsTovo::GetString(Keys::DailyPuzzle_ChalengeJSON, "");
    if (text.empty()) return;
    // Text that cannot be read leaves the calendar empty, and Start then generates a new one.
    dailyPuzzleDays = DailyPuzzleDays::FromJson(text);
    if (!dailyPuzzleDays) {
        engine::Log::Error("Failed loading daily challenge.");
        return;
    }
    // The next calendar goes on from the stored one, so a restart does not replay its levels.
    lastUsedLevelFileIndex = std::max(lastUsedLevelFileIndex, dailyPuzzleDays->NextLevelFileIndex());
}

void DailyPuzzleManager::SaveDailyPuzzleDays() {
    if (dailyPuzzleDays)
        PlayerPrefsTovo::SetString(Keys::DailyPuzzle_ChalengeJSON, dailyPuzzleDays->ToJson());
}

void DailyPuzzleManager::LocalizationChanged() {
    // Lets the next calendar reuse one calendar's worth of indices in the new language: 60 goes
    // back to 30, and anything below 30 stops at 0. The current calendar keeps its own indices.
    lastUsedLevelFileIndex = std::max(0, lastUsedLevelFileIndex - DailyPuzzleDays::CalendarLength);
    if (GameplayEventStream::GAMETYPE != GameTypes::DailyChallenge) return;
    // Only an unfinished running day starts again: a finished one would be counted twice, and the
    // day after it is not today's to play.
    const DailyPuzzleDay* day = GetLevelByIndex(runningDay_);
    // The running day must also still be the current one, because completion is credited to
    // MaxLevel() and not to runningDay_.
    if (day != nullptr && !day->Completed && runningDay_ == MaxLevel()) StartLevel(runningDay_);
}

void DailyPuzzleManager::OnGameEvent(GameplayEvents message, const std::any&) {
    // The event stream is shared with other game types, so their completions are ignored here.
    if (message != GameplayEvents::GAME_COMPLETE ||
        GameplayEventStream::GAMETYPE != GameTypes::DailyChallenge)
        return;
    DailyPuzzleDay* day = GetLevelByIndex(MaxLevel());
    // A completed day stays current while its reward waits; this check keeps a repeated event from
    // counting it again.
    if (day == nullptr || day->Completed) return;
    day->Completed = true;
    SaveDailyPuzzleDays();
    // Stores today's date without the time, which closes CanPlayLevel until the date changes.
    PlayerPrefsTovo::SetLong(Keys::DailyPuzzle_LastCompletedLevelDate, engine::Clock::Today().ticks);
    PlayerPrefsTovo::SetInt(Keys::DailyPuzzle_CompletedDays, completedDaysTotal() + 1);
    // Can hold only once per calendar, when its last open day is completed, since completed days
    // have already returned above. The new total also moves backgroundIndex on.
    if (dailyPuzzleDays->AllCompleted())
        PlayerPrefsTovo::SetInt(Keys::DailyPuzzle_CompletedMonths, completedMonthsTotal() + 1);
}

void DailyPuzzleManager::CheckMainScreenButton() {
    const int threshold = Tovo::Firebase_RemoteConfig::DailyChallenge_Show_Level;
    engine::Log::Info("Firebase_RemoteConfig. CheckMainScreenButton 1 " + std::to_string(threshold));
    engine::Log::Info("Firebase_RemoteConfig. CheckMainScreenButton 2 " +
                      std::to_string(PlayerProfile::TimesAppOpened()));
    if (PlayerProfile::MaxLevel() < threshold) {
        if (mainScreenButton) mainScreenButton->SetActive(false);
        return;
    }
    if (mainScreenButton) mainScreenButton->SetActive(true);
    // The flag is stored before the popup is looked up, so later calls skip this block.
    if (!PlayerPrefsTovo::GetBool(Keys::DailyPuzzle_ShowDailyInfo, false)) {
        PlayerPrefsTovo::SetBool(Keys::DailyPuzzle_ShowDailyInfo, true);
        zentu::PopupManager* popups = zentu::PopupManager::Instance();
        if (popups != nullptr && popups->GetPopupById(Glyphor::PopupIds::DailyChallengeInfo) != nullptr)
            popups->Show(Glyphor::PopupIds::DailyChallengeInfo);
    }
}

int DailyPuzzleManager::completedDaysTotal() {
    return PlayerPrefsTovo::GetInt(Keys::DailyPuzzle_CompletedDays, 0);
}

int DailyPuzzleManager::completedMonthsTotal() {
    return PlayerPrefsTovo::GetInt(Keys::DailyPuzzle_CompletedMonths, 0);
}

engine::DateTime DailyPuzzleManager::LastCompletedLevelDate() {
    return engine::DateTime::FromTicks(PlayerPrefsTovo::GetLong(Keys::DailyPuzzle_LastCompletedLevelDate, 0));
}

std::string DailyPuzzleManager::GetLevelsBundleName() {
    std::string lang = PlayerProfile::SavedLanguage();
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(lang.begin(), lang.end(), lang.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "loc_daily_" + lang;
}

engine::DateTime DailyPuzzleManager::GetNextDayOfWeek(engine::DayOfWeek day) {
    engine::DateTime d = engine::Clock::Today();
    // Today itself counts: asking for Friday on a Friday returns today, and asking on a Saturday
    // moves six days on, the longest step.
    for (int i = 0; i < 7 && d.DayOfWeek() != day; ++i) d = d.AddDays(1);
    return d;
}

}  // namespace Glyphor
