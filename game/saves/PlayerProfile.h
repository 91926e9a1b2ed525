#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"

/// What `PlayerProfile` keeps per engine context (its static names read the current one).
struct PlayerProfileState {
    engine::Event<> OnAvatarChanged;
    engine::Event<> OnNicknameChanged;
    engine::Event<> OnLevelChanged;
    engine::Event<> OnCoinsChanged;
    engine::Event<> OnCoinsMax;
};

/// The player's own values (coins, progress, scores, weekly standing, word counters, language,
/// avatar, nickname), each read from and written to one key of `PlayerPrefsTovo`. Changing the
/// max level saves the whole store. Main thread only.
class PlayerProfile {
public:
    static constexpr engine::ContextField<&PlayerProfileState::OnAvatarChanged> OnAvatarChanged{};
    static constexpr engine::ContextField<&PlayerProfileState::OnNicknameChanged> OnNicknameChanged{};
    /// Raised by `SetMaxLevel`; the store saves on it.
    static constexpr engine::ContextField<&PlayerProfileState::OnLevelChanged> OnLevelChanged{};
    /// Nothing raises it; the store saves on it.
    static constexpr engine::ContextField<&PlayerProfileState::OnCoinsChanged> OnCoinsChanged{};
    static constexpr engine::ContextField<&PlayerProfileState::OnCoinsMax> OnCoinsMax{};

    /// Highest level number a save may hold: far above the catalogue, far below int overflow.
    static constexpr int MaxLevelBound = 10'000'000;
    /// Highest value of a counter (points, words, hints) read from a save.
    static constexpr int CounterBound = 1'000'000'000;

    /// The last completed level number; the first read in the process fixes `MaxLevelAtLaunch`.
    static int MaxLevel();
    /// Stores the level, then raises `OnLevelChanged` (which saves).
    static void SetMaxLevel(int value);
    /// The max level first read in this process; -1 before any read.
    static int MaxLevelAtLaunch();

    /// The balance; before the first write, the remote starting coins as they are now.
    static int Coins();
    /// Stores the balance only (no event, no save).
    static void SetCoins(int value);
    /// Takes `amount` off the balance, never below 0.
    static void SubtractCoins(int amount);
    /// `balance` + `amount`, held within 0 and the largest int instead of overflowing.
    static int CoinSum(int balance, int amount);

    // The remaining values read and write their key with the defaults of the save keys; only the
    // setters named below raise an event.

    static int GlobalScore();
    static void SetGlobalScore(int value);
    static int WeeklyScore();
    static void SetWeeklyScore(int value);
    static int WeeklyRank();
    static void SetWeeklyRank(int value);
    static int WeeklyTierCurrent();
    static void SetWeeklyTierCurrent(int value);
    static int WeeklyScore_Last();
    static void SetWeeklyScore_Last(int value);
    static int WeeklyGlobalRank_Last();
    static void SetWeeklyGlobalRank_Last(int value);
    static void UpdateWeeklyGlobalRank_Last(int value);
    static bool HasAdConsent();
    static void SetHasAdConsent(bool value);
    /// Cached after the first read.
    static int ExtraWordsFound();
    static void SetExtraWordsFound(int value);
    /// Cached after the first read.
    static int WordsFound();
    static void SetWordsFound(int value);
    static int HintsUsed();
    static void SetHintsUsed(int value);
    static std::string SavedLanguage();
    static void SetSavedLanguage(const std::string& value);
    static std::string Avatar();
    /// Stores the avatar, then raises `OnAvatarChanged`.
    static void SetAvatar(const std::string& value);
    /// The stored nickname; when there is none, a generated name is stored (raising
    /// `OnNicknameChanged`) and returned.
    static std::string Nickname();
    /// Stores the nickname, then raises `OnNicknameChanged`.
    static void SetNickname(const std::string& value);
    static void UpdateNickname(const std::string& value);
    /// Install date in ticks; the minimum date-time (0) when nothing valid is stored.
    static std::int64_t InstallDate();
    static int TimesAppOpened();

    /// Reloads both word-counter caches from the store (after a cloud copy replaced it).
    static void RefreshSaves();
    static bool IsiOS() { return false; }
    static bool IsDEBUG() { return false; }

    /// Where a missing nickname comes from; unset, the weekly boards' random opponent name.
    static void SetNameGenerator(std::function<std::string()> generator);
    /// Back to the start-of-process state: no launch level, empty caches, no subscribers.
    static void Reset();
};
