/*
 * Gives static access to a player's values: a getter reads its key from `PlayerPrefsTovo` and a
 * setter writes it straight back. Readings that later arithmetic depends on are bounded on the way
 * out, so a damaged save cannot push them out of range. The per-context `State` adds what the
 * store does not hold: the launch level, two cached word counters and the nickname source. Setters
 * with an event store first and raise it afterwards, so handlers already read the new value.
 * `RefreshSaves` must follow a replacement of the store's contents, since the cached counters
 * would otherwise keep the old numbers.
 */
#include "game/saves/PlayerProfile.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "game/boards/FakeLeaderboardData.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace {

using K = SaveContainer;

// The value -1 means "not read yet". Readings from the store are clamped to 0 or more, so a real 0
// is not mistaken for an empty cache.
struct State {
    int maxLevelAtLaunch = -1;
    int tempExtraWords = -1;
    int tempWordsFound = -1;
    std::function<std::string()> nameGenerator;
};

State& S() {
    return engine::ContextState<State>();
}

}  // namespace

int PlayerProfile::MaxLevel() {
    // Values from a save are clamped to what they can mean, so that no "+ 1" or "- n" can overflow.
    const int level = std::clamp(PlayerPrefsTovo::GetInt(K::Profile_MaxLevel, 0), 0, MaxLevelBound);
    // Only the first call gets through, as later ones find 0 or more. If the save holds 12 at that
    // moment, the launch level stays 12 after `SetMaxLevel(13)`. A `SetMaxLevel` before the first
    // read would be counted into the launch level.
    if (S().maxLevelAtLaunch < 0) S().maxLevelAtLaunch = level;
    return level;
}

void PlayerProfile::SetMaxLevel(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_MaxLevel, value);
    OnLevelChanged.Invoke();
}

int PlayerProfile::MaxLevelAtLaunch() {
    return S().maxLevelAtLaunch;
}

int PlayerProfile::Coins() {
    // Only the lower end needs a bound, as the upper one is the int range itself: a stored -20
    // reads as 0.
    return std::max(PlayerPrefsTovo::GetInt(K::Profile_Coins, Tovo::Firebase_RemoteConfig::StartingCoins), 0);
}
void PlayerProfile::SetCoins(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_Coins, value);
}

int PlayerProfile::CoinSum(int balance, int amount) {
    // The sum is formed in 64 bits, where two ints cannot overflow, and only then narrowed.
    // 2147483647 + 5 gives 2147483652 and is held at 2147483647; 10 + -25 gives -15 and is held at
    // 0.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void PlayerProfile::SubtractCoins(int amount) {
    // The smallest int has no positive counterpart, so negating it would overflow. The largest int
    // replaces it with the same outcome: the balance is at least 0, so the sum ends at the upper
    // bound either way. A negative amount adds coins.
    SetCoins(CoinSum(Coins(),
                     amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount));
}

int PlayerProfile::GlobalScore() {
    return std::clamp(PlayerPrefsTovo::GetInt(K::Profile_GlobalScore, 0), 0, CounterBound);
}
void PlayerProfile::SetGlobalScore(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_GlobalScore, value);
}
int PlayerProfile::WeeklyScore() {
    return PlayerPrefsTovo::GetInt(K::Profile_WeeklyScore, 0);
}
void PlayerProfile::SetWeeklyScore(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_WeeklyScore, value);
}
int PlayerProfile::WeeklyRank() {
    return PlayerPrefsTovo::GetInt(K::Profile_WeeklyRank, 0);
}
void PlayerProfile::SetWeeklyRank(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_WeeklyRank, value);
}
int PlayerProfile::WeeklyTierCurrent() {
    // With no tier stored the result is the largest int, so callers must not add to it before
    // checking.
    return PlayerPrefsTovo::GetInt(K::Profile_WeeklyTierCurrent, std::numeric_limits<int>::max());
}
void PlayerProfile::SetWeeklyTierCurrent(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_WeeklyTierCurrent, value);
}
int PlayerProfile::WeeklyScore_Last() {
    return PlayerPrefsTovo::GetInt(K::Profile_WeeklyScoreLast, 0);
}
void PlayerProfile::SetWeeklyScore_Last(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_WeeklyScoreLast, value);
}
int PlayerProfile::WeeklyGlobalRank_Last() {
    return PlayerPrefsTovo::GetInt(K::Profile_WeeklyRankLast, 0);
}
void PlayerProfile::SetWeeklyGlobalRank_Last(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_WeeklyRankLast, value);
}
void PlayerProfile::UpdateWeeklyGlobalRank_Last(int value) {
    SetWeeklyGlobalRank_Last(value);
}
bool PlayerProfile::HasAdConsent() {
    return PlayerPrefsTovo::GetBool(K::Profile_AdConsent, true);
}
void PlayerProfile::SetHasAdConsent(bool value) {
    PlayerPrefsTovo::SetBool(K::Profile_AdConsent, value);
}

int PlayerProfile::ExtraWordsFound() {
    // The store is read only while the cache is negative. After that, a change made to the key
    // without `SetExtraWordsFound` stays unseen until `RefreshSaves`.
    if (S().tempExtraWords < 0) S().tempExtraWords = std::clamp(PlayerPrefsTovo::GetInt(K::Profile_ExtraWords, 0), 0, CounterBound);
    return S().tempExtraWords;
}
void PlayerProfile::SetExtraWordsFound(int value) {
    // Cache and store are written together, so the next read agrees with the save without going
    // back to it.
    S().tempExtraWords = value;
    PlayerPrefsTovo::SetInt(K::Profile_ExtraWords, value);
}
int PlayerProfile::WordsFound() {
    if (S().tempWordsFound < 0) S().tempWordsFound = std::clamp(PlayerPrefsTovo::GetInt(K::Profile_WordsFound, 0), 0, CounterBound);
    return S().tempWordsFound;
}
void PlayerProfile::SetWordsFound(int value) {
    S().tempWordsFound = value;
    PlayerPrefsTovo::SetInt(K::Profile_WordsFound, value);
}

int PlayerProfile::HintsUsed() {
    return std::clamp(PlayerPrefsTovo::GetInt(K::Profile_HintsUsed, 0), 0, CounterBound);
}
void PlayerProfile::SetHintsUsed(int value) {
    PlayerPrefsTovo::SetInt(K::Profile_HintsUsed, value);
}
std::string PlayerProfile::SavedLanguage() {
    return PlayerPrefsTovo::GetString(K::Profile_SavedLanguage, "");
}
void PlayerProfile::SetSavedLanguage(const std::string& value) {
    PlayerPrefsTovo::SetString(K::Profile_SavedLanguage, value);
}

std::string PlayerProfile::Avatar() {
    return PlayerPrefsTovo::GetString(K::Profile_Avatar, "0");
}
void PlayerProfile::SetAvatar(const std::string& value) {
    PlayerPrefsTovo::SetString(K::Profile_Avatar, value);
    OnAvatarChanged.Invoke();
}

std::string PlayerProfile::Nickname() {
    std::string name = PlayerPrefsTovo::GetString(K::Profile_Name, "");
    if (!name.empty()) return name;
    // A generator that has been set takes precedence over the leaderboard names. Should it return
    // an empty name, the next read generates again.
    name = S().nameGenerator ? S().nameGenerator() : Glyphor::FakeLeaderboardData::GetRandomName();
    // Storing the name keeps it the same on later reads. It also means this getter can run
    // `OnNicknameChanged` handlers; they find the name already stored.
    SetNickname(name);
    return name;
}
void PlayerProfile::SetNickname(const std::string& value) {
    PlayerPrefsTovo::SetString(K::Profile_Name, value);
    OnNicknameChanged.Invoke();
}
void PlayerProfile::UpdateNickname(const std::string& value) {
    SetNickname(value);
}

std::int64_t PlayerProfile::InstallDate() {
    const std::string text = PlayerPrefsTovo::GetString(K::Tovo_InstallDate, "0");
    std::int64_t ticks = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a non-negative number. "12a" parses as 12 but stops before the "a",
    // so it is rejected, as are an empty text and "-5". The default "0" passes and returns 0
    // without a warning.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || ticks < 0) {
        engine::Log::Warning("Tovo.PlayerProfile. Unreadable install date \"" + text + "\"");
        return 0;
    }
    return ticks;
}

int PlayerProfile::TimesAppOpened() {
    return PlayerPrefsTovo::GetInt(K::Tovo_TimesOpened, 0);
}

void PlayerProfile::RefreshSaves() {
    // Overwrites the caches even when they are already filled, which the getters would not do.
    S().tempExtraWords = std::clamp(PlayerPrefsTovo::GetInt(K::Profile_ExtraWords, 0), 0, CounterBound);
    S().tempWordsFound = std::clamp(PlayerPrefsTovo::GetInt(K::Profile_WordsFound, 0), 0, CounterBound);
}

void PlayerProfile::SetNameGenerator(std::function<std::string()> generator) {
    S().nameGenerator = std::move(generator);
}

void PlayerProfile::Reset() {
    if (!engine::HasContext()) return;  // a new context starts afresh anyway
    // Drops the name generator along with the caches; the values in the store are not touched.
    S() = State();
    OnAvatarChanged.Clear();
    OnNicknameChanged.Clear();
    OnLevelChanged.Clear();
    OnCoinsChanged.Clear();
    OnCoinsMax.Clear();
}
