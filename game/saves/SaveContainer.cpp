/*
 * Holds a compile-time table that describes the save keys, one row per key, and hands it out as a
 * read-only view. A row ties the constant's name to its key text, the type it is accessed with and
 * the fallback its owner passes. The table only describes: `PlayerProfile`, for one, passes its
 * own fallbacks, so a changed default must be changed in both places. Numbers are spelled with
 * their exact type, such as `std::int32_t{0}` or `std::int64_t{0}`, because that selects the
 * variant alternative a reader finds. The array takes its length from the rows, so the compiler
 * does not notice a key left out.
 */
#include "game/saves/SaveContainer.h"

#include <array>

namespace {

using S = SaveContainer;
using T = SaveKeyType;

// Defaults are what the owners pass when they read; "computed" ones are worked out by the owner
// (the avatar count at the first test, a generated nickname stored on first read).
constexpr std::array kKeys = {
    SaveKeyInfo{"Notification_Permission", S::Notification_Permission, T::Bool, true},
    SaveKeyInfo{"RateApp_LastDate", S::RateApp_LastDate, T::Long, std::int64_t{0}},
    SaveKeyInfo{"RateApp_HasRated", S::RateApp_HasRated, T::Int, SaveDefaultPresence{}},
    SaveKeyInfo{"Avatar_LastSeenAvatar", S::Avatar_LastSeenAvatar, T::Int, SaveDefaultComputed{}},
    SaveKeyInfo{"Avatar_ID", S::Avatar_ID, T::Bool, false},
    SaveKeyInfo{"BoardEvent_Day0", S::BoardEvent_Day0, T::Long, SaveDefaultPresence{}},
    SaveKeyInfo{"BoardEvent_NextEndDate", S::BoardEvent_NextEndDate, T::Long, std::int64_t{0}},
    SaveKeyInfo{"Ranking_LastRank", S::Ranking_LastRank, T::Int, std::int32_t{-1}},
    SaveKeyInfo{"Ranking_LastTier", S::Ranking_LastTier, T::Int, std::int32_t{-1}},
    SaveKeyInfo{"Ranking_LastRankGlobal", S::Ranking_LastRankGlobal, T::Int, std::int32_t{-1}},
    SaveKeyInfo{"Ranking_MaxTierReached", S::Ranking_MaxTierReached, T::Int, std::int32_t{-1}},
    SaveKeyInfo{"Ranking_Tutorial", S::Ranking_Tutorial, T::Bool, false},
    SaveKeyInfo{"DailyPuzzle_CompletedMonths", S::DailyPuzzle_CompletedMonths, T::Int, std::int32_t{0}},
    SaveKeyInfo{"DailyPuzzle_CompletedDays", S::DailyPuzzle_CompletedDays, T::Int, std::int32_t{0}},
    SaveKeyInfo{"DailyPuzzle_LastCompletedLevelDate", S::DailyPuzzle_LastCompletedLevelDate, T::Long,
                std::int64_t{0}},
    SaveKeyInfo{"DailyPuzzle_ShowDailyInfo", S::DailyPuzzle_ShowDailyInfo, T::Bool, false},
    SaveKeyInfo{"DailyPuzzle_ChalengeJSON", S::DailyPuzzle_ChalengeJSON, T::String, std::string_view("")},
    SaveKeyInfo{"DailyPuzzle_IsFirstFlip", S::DailyPuzzle_IsFirstFlip, T::Bool, true},
    SaveKeyInfo{"DailyReward_DailyTries", S::DailyReward_DailyTries, T::Int,
                SaveDefaultRemote{"DailyBallCountStart"}},
    SaveKeyInfo{"DailyReward_LastCaimedDate", S::DailyReward_LastCaimedDate, T::Long, std::int64_t{0}},
    SaveKeyInfo{"DailyReward_LastAdSeen", S::DailyReward_LastAdSeen, T::Long, std::int64_t{0}},
    SaveKeyInfo{"EyeCandy_Enabled", S::EyeCandy_Enabled, T::Bool, true},
    SaveKeyInfo{"DOTSECO_INBOX", S::DOTSECO_INBOX, T::String, std::string_view("")},
    SaveKeyInfo{"DOTSECO_NAME", S::DOTSECO_NAME, T::String, std::string_view("")},
    SaveKeyInfo{"DOTSECO_EMAIL", S::DOTSECO_EMAIL, T::String, std::string_view("")},
    SaveKeyInfo{"DOTSECO_ACTIVE", S::DOTSECO_ACTIVE, T::Bool, false},
    SaveKeyInfo{"DOTSECO_TimesCompleted", S::DOTSECO_TimesCompleted, T::Int, std::int32_t{0}},
    SaveKeyInfo{"DOTSECO_BottlesByType", S::DOTSECO_BottlesByType, T::IntArray, SaveDefaultZeros{5}},
    SaveKeyInfo{"DOTSECO_TotalImpacts", S::DOTSECO_TotalImpacts, T::Int, std::int32_t{0}},
    SaveKeyInfo{"DOTSECO_TutorialShown", S::DOTSECO_TutorialShown, T::Bool, false},
    SaveKeyInfo{"Tovo_InstallDate", S::Tovo_InstallDate, T::String, std::string_view("0")},
    SaveKeyInfo{"Tovo_TimesOpened", S::Tovo_TimesOpened, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Tovo_UpdateI2Loc", S::Tovo_UpdateI2Loc, T::Int, std::int32_t{0}},
    SaveKeyInfo{"RemoteConfig_AudienceSet", S::RemoteConfig_AudienceSet, T::Bool, false},
    SaveKeyInfo{"Game_TimeEllapsedLevel", S::Game_TimeEllapsedLevel, T::Float, 0.0f},
    SaveKeyInfo{"Game_TutorialDone", S::Game_TutorialDone, T::Bool, false},
    SaveKeyInfo{"AdsManager_TotalRevenue", S::AdsManager_TotalRevenue, T::String, std::string_view("0")},
    SaveKeyInfo{"AdsManager_RevEvent10", S::AdsManager_RevEvent10, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent05", S::AdsManager_RevEvent05, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent03", S::AdsManager_RevEvent03, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent02", S::AdsManager_RevEvent02, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent01", S::AdsManager_RevEvent01, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent005", S::AdsManager_RevEvent005, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent004", S::AdsManager_RevEvent004, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent003", S::AdsManager_RevEvent003, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent002", S::AdsManager_RevEvent002, T::Bool, false},
    SaveKeyInfo{"AdsManager_RevEvent001", S::AdsManager_RevEvent001, T::Bool, false},
    SaveKeyInfo{"AdsManager_AdsTotals", S::AdsManager_AdsTotals, T::String, std::string_view("")},
    SaveKeyInfo{"AdsManager_LastSavedAd", S::AdsManager_LastSavedAd, T::Int, std::int32_t{0}},
    SaveKeyInfo{"VersionComponent_LastVersion", S::VersionComponent_LastVersion, T::String,
                std::string_view("0.0.0")},
    SaveKeyInfo{"UIController_GamesStarted", S::UIController_GamesStarted, T::Int, std::int32_t{0}},
    SaveKeyInfo{"UIController_FirstRun", S::UIController_FirstRun, T::Bool, true},
    SaveKeyInfo{"Satistics_EventEllapsed", S::Satistics_EventEllapsed, T::Float, 0.0f},
    SaveKeyInfo{"Satistics_ChapterEllapsed", S::Satistics_ChapterEllapsed, T::Float, 0.0f},
    SaveKeyInfo{"Satistics_AvgSizeCompleteEvents", S::Satistics_AvgSizeCompleteEvents, T::Int,
                std::int32_t{0}},
    SaveKeyInfo{"Satistics_AvgTimeCompleteEvents", S::Satistics_AvgTimeCompleteEvents, T::Float, 0.0f},
    SaveKeyInfo{"Satistics_AvgSizeCompleteChapters", S::Satistics_AvgSizeCompleteChapters, T::Int,
                std::int32_t{0}},
    SaveKeyInfo{"Satistics_AvgTimeCompleteChapters", S::Satistics_AvgTimeCompleteChapters, T::Float, 0.0f},
    SaveKeyInfo{"Profile_Name", S::Profile_Name, T::String, SaveDefaultComputed{}},
    SaveKeyInfo{"Profile_Avatar", S::Profile_Avatar, T::String, std::string_view("0")},
    SaveKeyInfo{"Profile_Coins", S::Profile_Coins, T::Int, SaveDefaultRemote{"StartingCoins"}},
    SaveKeyInfo{"Profile_MaxLevel", S::Profile_MaxLevel, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_GlobalScore", S::Profile_GlobalScore, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_WeeklyScore", S::Profile_WeeklyScore, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_WeeklyRank", S::Profile_WeeklyRank, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_WeeklyTierCurrent", S::Profile_WeeklyTierCurrent, T::Int, std::int32_t{2147483647}},
    SaveKeyInfo{"Profile_WeeklyScoreLast", S::Profile_WeeklyScoreLast, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_WeeklyRankLast", S::Profile_WeeklyRankLast, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_AdConsent", S::Profile_AdConsent, T::Bool, true},
    SaveKeyInfo{"Profile_ExtraWords", S::Profile_ExtraWords, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_WordsFound", S::Profile_WordsFound, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_HintsUsed", S::Profile_HintsUsed, T::Int, std::int32_t{0}},
    SaveKeyInfo{"Profile_SavedLanguage", S::Profile_SavedLanguage, T::String, std::string_view("")},
};

}  // namespace

// Returns a view of the constant table without copying it; the table and its texts last as long as
// the program, so callers may keep the span. Check which alternative `fallback` holds before
// reading it, as the type alone does not tell: `Profile_Coins` and `Profile_MaxLevel` are both
// Int, but the first carries the setting name "StartingCoins" and the second the number 0. The
// `Avatar_ID` row carries the pattern "avatar_{0}", not a finished key, so looking that text up in
// the store does not find the entry of a particular avatar.
std::span<const SaveKeyInfo> SaveContainer::Keys() {
    return kKeys;
}
