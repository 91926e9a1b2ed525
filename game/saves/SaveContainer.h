#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

/// Type a key is read and written with.
enum class SaveKeyType { Int, Long, Float, Bool, String, IntArray };

/// Default marker: the owner tests the key's presence instead of reading a default.
struct SaveDefaultPresence {};
/// Default marker: the owner passes the current value of the named remote setting.
struct SaveDefaultRemote {
    std::string_view setting;
};
/// Default marker: the owner works the default out when it first reads the key.
struct SaveDefaultComputed {};
/// Default of an int-array key: an array of this many zeros.
struct SaveDefaultZeros {
    int size;
};

/// What a key's owner passes as the default when reading it.
using SaveKeyDefault =
    std::variant<SaveDefaultPresence, SaveDefaultRemote, SaveDefaultComputed, SaveDefaultZeros, std::int32_t,
                 std::int64_t, float, bool, std::string_view>;

/// One key of the store: its field name, key text, type and the owners' default.
struct SaveKeyInfo {
    std::string_view field;
    std::string_view key;
    SaveKeyType type;
    SaveKeyDefault fallback;
};

/// The key texts under which the subsystems keep their values in `PlayerPrefsTovo`. The texts
/// are the vocabulary of the save file and the cloud copy: never change one.
struct SaveContainer {
    static constexpr std::string_view Notification_Permission = "localnotp";
    static constexpr std::string_view RateApp_LastDate = "lastDateRate";
    static constexpr std::string_view RateApp_HasRated = "hasRated";
    static constexpr std::string_view Avatar_LastSeenAvatar = "lastSeenAvatars";
    /// A format: "{0}" is an avatar's object-template name.
    static constexpr std::string_view Avatar_ID = "avatar_{0}";
    static constexpr std::string_view BoardEvent_Day0 = "Run_Day_0";
    static constexpr std::string_view BoardEvent_NextEndDate = "nextEndDate";
    static constexpr std::string_view Ranking_LastRank = "lastdrank";
    static constexpr std::string_view Ranking_LastTier = "lastdtier";
    static constexpr std::string_view Ranking_LastRankGlobal = "lastgrank";
    static constexpr std::string_view Ranking_MaxTierReached = "maxTierReached";
    static constexpr std::string_view Ranking_Tutorial = "hasseenboardtutorials";
    static constexpr std::string_view DailyPuzzle_CompletedMonths = "dcMonthsTotal";
    static constexpr std::string_view DailyPuzzle_CompletedDays = "dcDaysTotal";
    static constexpr std::string_view DailyPuzzle_LastCompletedLevelDate = "lastCompletedDaily";
    static constexpr std::string_view DailyPuzzle_ShowDailyInfo = "showndailyinfo";
    static constexpr std::string_view DailyPuzzle_ChalengeJSON = "dailyChallengeDays";
    static constexpr std::string_view DailyPuzzle_IsFirstFlip = "isFirstFlip";
    static constexpr std::string_view DailyReward_DailyTries = "dailytries";
    static constexpr std::string_view DailyReward_LastCaimedDate = "LastClaimedDate";
    static constexpr std::string_view DailyReward_LastAdSeen = "dateDailyAd";
    static constexpr std::string_view EyeCandy_Enabled = "eyecandy";
    static constexpr std::string_view DOTSECO_INBOX = "certificateList";
    static constexpr std::string_view DOTSECO_NAME = "vuzoNameOnCertificate";
    static constexpr std::string_view DOTSECO_EMAIL = "vuzoEmailOnCertificate";
    static constexpr std::string_view DOTSECO_ACTIVE = "vuzoActive";
    static constexpr std::string_view DOTSECO_TimesCompleted = "vuzoTimesCompleted";
    static constexpr std::string_view DOTSECO_BottlesByType = "vuzoCoinsbytype";
    static constexpr std::string_view DOTSECO_TotalImpacts = "vuzoImpactsTotal";
    static constexpr std::string_view DOTSECO_TutorialShown = "shownVuzoInfo";
    static constexpr std::string_view Tovo_InstallDate = "InstallDate";
    static constexpr std::string_view Tovo_TimesOpened = "TimesAppOpened";
    static constexpr std::string_view Tovo_UpdateI2Loc = "i2locupdates";
    static constexpr std::string_view RemoteConfig_AudienceSet = "hassetaudience";
    static constexpr std::string_view Game_TimeEllapsedLevel = "gameTimeEllapsed";
    static constexpr std::string_view Game_TutorialDone = "hasDoneTutorial";
    static constexpr std::string_view AdsManager_TotalRevenue = "strTotalAdRevenue";
    static constexpr std::string_view AdsManager_RevEvent10 = "sent10Event";
    static constexpr std::string_view AdsManager_RevEvent05 = "sent05Event";
    static constexpr std::string_view AdsManager_RevEvent03 = "sent03Event";
    static constexpr std::string_view AdsManager_RevEvent02 = "sent02Event";
    static constexpr std::string_view AdsManager_RevEvent01 = "sent01Event";
    static constexpr std::string_view AdsManager_RevEvent005 = "sent005Event";
    static constexpr std::string_view AdsManager_RevEvent004 = "sent004Event";
    static constexpr std::string_view AdsManager_RevEvent003 = "sent003Event";
    static constexpr std::string_view AdsManager_RevEvent002 = "sent002Event";
    static constexpr std::string_view AdsManager_RevEvent001 = "sent001Event";
    static constexpr std::string_view AdsManager_AdsTotals = "adTotals";
    static constexpr std::string_view AdsManager_LastSavedAd = "lastSentAdValue";
    static constexpr std::string_view VersionComponent_LastVersion = "lastVersion";
    static constexpr std::string_view UIController_GamesStarted = "mgs";
    static constexpr std::string_view UIController_FirstRun = "fruicontrollers";
    static constexpr std::string_view Satistics_EventEllapsed = "timeEllapsedEvent";
    static constexpr std::string_view Satistics_ChapterEllapsed = "timeEllapsedChapter";
    static constexpr std::string_view Satistics_AvgSizeCompleteEvents = "eventAVGSize";
    static constexpr std::string_view Satistics_AvgTimeCompleteEvents = "eventAVG";
    static constexpr std::string_view Satistics_AvgSizeCompleteChapters = "levelAVGSize";
    static constexpr std::string_view Satistics_AvgTimeCompleteChapters = "levelAVG";
    static constexpr std::string_view Profile_Name = "nickname";
    static constexpr std::string_view Profile_Avatar = "avatar";
    static constexpr std::string_view Profile_Coins = "coins";
    static constexpr std::string_view Profile_MaxLevel = "maxlevel";
    static constexpr std::string_view Profile_GlobalScore = "globalScore";
    static constexpr std::string_view Profile_WeeklyScore = "weeklyScore";
    static constexpr std::string_view Profile_WeeklyRank = "weeklyRank";
    static constexpr std::string_view Profile_WeeklyTierCurrent = "WeeklyTierCurrent";
    static constexpr std::string_view Profile_WeeklyScoreLast = "weeklyScorelast";
    static constexpr std::string_view Profile_WeeklyRankLast = "weeklyRanklast";
    static constexpr std::string_view Profile_AdConsent = "hasAdConsent";
    static constexpr std::string_view Profile_ExtraWords = "extraWords";
    static constexpr std::string_view Profile_WordsFound = "wordsfound";
    static constexpr std::string_view Profile_HintsUsed = "hintsUsed";
    static constexpr std::string_view Profile_SavedLanguage = "SavedLanguage";

    /// Every key above with its type and default, in declaration order.
    static std::span<const SaveKeyInfo> Keys();
};
