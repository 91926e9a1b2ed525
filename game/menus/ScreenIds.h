#pragma once

/// The ids the game scene's screens and popups are registered and shown under, with one owner each:
/// the game code that shows them and the scene that builds them both read them here.
namespace Glyphor {

namespace ScreenIds {
inline constexpr const char* Home = "main";
inline constexpr const char* Pack = "pack";
inline constexpr const char* Level = "level";
inline constexpr const char* Game = "game";
inline constexpr const char* Daily = "daily";
}  // namespace ScreenIds

namespace PopupIds {
// Play.
inline constexpr const char* LevelComplete = "level_complete";
inline constexpr const char* LevelCompleteDaily = "level_complete_daily";
inline constexpr const char* ExtraWords = "extrawords";
inline constexpr const char* NotEnoughCoins = "not_enough_coins";
inline constexpr const char* DoubleRewards = "DoubleRewardsPopup";
// Menus and device services.
inline constexpr const char* Languages = "languages";
inline constexpr const char* Settings = "settings";
inline constexpr const char* Cloud = "cloud";
inline constexpr const char* RateApp = "rateapp";
// Daily challenge and reward.
inline constexpr const char* DailyReward = "dailyreward";
inline constexpr const char* DailyChallengeInfo = "dailychallenge_info";
// Weekly boards and profile.
inline constexpr const char* Leaderboard = "leaderboard";
inline constexpr const char* Profile = "profile";
inline constexpr const char* WeekRewards = "weekRewards";
inline constexpr const char* TierRewards = "tierRewards";
inline constexpr const char* LeaderboardTutorial = "leaderboardTutorial";
// Eco-impact event.
inline constexpr const char* EcoIntro = "vuzoIntro";
inline constexpr const char* EcoThanks = "vuzoThanks";
inline constexpr const char* EcoEvent = "dotsecoEvent";
inline constexpr const char* EcoCertificateForm = "dotsecoCertificateInput";
inline constexpr const char* EcoInbox = "dotsecoInbox";
}  // namespace PopupIds

}  // namespace Glyphor
