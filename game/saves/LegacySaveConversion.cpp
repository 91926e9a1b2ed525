/*
 * Copies the values of an earlier version out of the engine's preference store into
 * PlayerPrefsTovo, once. The table below and the numbered avatar flags say which keys to look for
 * and how each was stored; ReadOld turns those found into typed entries, and Write stores each in
 * the type its key has now, converting where the two differ. One entry that does not fit is
 * skipped without stopping the rest. A marker key in the new store ends the work for good, so
 * PlayerPrefsTovo::Init has to run before ConvertSaves: until then the store is memory-only, and
 * Init would drop both the values and the marker.
 */
#include "game/saves/LegacySaveConversion.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/data/NumberText.h"
#include "game/saves/PlayerPrefsTovo.h"

namespace {

// How a value was laid out in the preference store, which decides how ReadOld fetches it: a Bool
// is an int where 1 means true, a Long is split over two int keys, and an IntArray is Base64 text.
// It is separate from SaveKeyType, the type the key has today.
enum class Old { Bool, Long, Int, Float, String, IntArray };

struct OldKey {
    Old type;
    // A view only: table entries point at literals, and a key built at run time has to outlive the
    // ReadOld call it is passed to.
    std::string_view key;
};

// The earlier version's keys in their conversion order, with the types they had then.
constexpr std::array kOldKeys = {
    OldKey{Old::Bool, "localnotp"},
    OldKey{Old::Long, "lastDateRate"},
    OldKey{Old::Int, "hasRated"},
    OldKey{Old::Int, "lastSeenAvatars"},
    OldKey{Old::Long, "Run_Day_0"},
    OldKey{Old::Long, "nextEndDate"},
    OldKey{Old::Int, "lastdrank"},
    OldKey{Old::Int, "lastdtier"},
    OldKey{Old::Int, "lastgrank"},
    OldKey{Old::Int, "maxTierReached"},
    OldKey{Old::Bool, "hasseenboardtutorials"},
    OldKey{Old::Int, "dcMonthsTotal"},
    OldKey{Old::Int, "dcDaysTotal"},
    OldKey{Old::Long, "lastCompletedDaily"},
    OldKey{Old::Bool, "showndailyinfo"},
    OldKey{Old::String, "dailyChallengeDays"},
    OldKey{Old::Bool, "isFirstFlip"},
    OldKey{Old::Int, "dailytries"},
    OldKey{Old::Long, "LastClaimedDate"},
    OldKey{Old::Long, "dateDailyAd"},
    OldKey{Old::Bool, "eyecandy"},
    OldKey{Old::String, "certificateList"},
    OldKey{Old::String, "vuzoNameOnCertificate"},
    OldKey{Old::String, "vuzoEmailOnCertificate"},
    OldKey{Old::Bool, "vuzoActive"},
    OldKey{Old::Int, "vuzoTimesCompleted"},
    OldKey{Old::IntArray, "vuzoCoinsbytype"},
    OldKey{Old::Int, "vuzoImpactsTotal"},
    OldKey{Old::Bool, "shownVuzoInfo"},
    OldKey{Old::String, "InstallDate"},
    OldKey{Old::Int, "TimesAppOpened"},
    OldKey{Old::Int, "i2locupdates"},
    OldKey{Old::Int, "hassetaudience"},
    OldKey{Old::Float, "gameTimeEllapsed"},
    OldKey{Old::Bool, "hasDoneTutorial"},
    OldKey{Old::String, "strTotalAdRevenue"},
    OldKey{Old::Bool, "sent10Event"},
    OldKey{Old::Bool, "sent05Event"},
    OldKey{Old::Bool, "sent03Event"},
    OldKey{Old::Bool, "sent02Event"},
    OldKey{Old::Bool, "sent01Event"},
    OldKey{Old::Bool, "sent005Event"},
    OldKey{Old::Bool, "sent004Event"},
    OldKey{Old::Bool, "sent003Event"},
    OldKey{Old::Bool, "sent002Event"},
    OldKey{Old::Bool, "sent001Event"},
    OldKey{Old::String, "adTotals"},
    OldKey{Old::String, "lastSentAdValue"},
    OldKey{Old::String, "lastVersion"},
    OldKey{Old::Int, "mgs"},
    OldKey{Old::Bool, "fruicontrollers"},
    OldKey{Old::Float, "timeEllapsedEvent"},
    OldKey{Old::Float, "timeEllapsedChapter"},
    OldKey{Old::Int, "eventAVGSize"},
    OldKey{Old::Float, "eventAVG"},
    OldKey{Old::Int, "levelAVGSize"},
    OldKey{Old::Float, "levelAVG"},
    OldKey{Old::String, "nickname"},
    OldKey{Old::Int, "avatar"},
    OldKey{Old::Int, "coins"},
    OldKey{Old::Int, "maxlevel"},
    OldKey{Old::Int, "globalScore"},
    OldKey{Old::Int, "weeklyScore"},
    OldKey{Old::Int, "weeklyRank"},
    OldKey{Old::Int, "WeeklyTierCurrent"},
    OldKey{Old::Int, "weeklyScorelast"},
    OldKey{Old::Int, "weeklyRanklast"},
    OldKey{Old::Bool, "hasAdConsent"},
    OldKey{Old::Int, "extraWords"},
    OldKey{Old::Int, "wordsfound"},
    OldKey{Old::Int, "hintsUsed"},
    OldKey{Old::String, "SavedLanguage"},
};
// The flags avatar_0 to avatar_99 are probed one by one, as they are not listed in the table
// above.
constexpr int kAvatarFlags = 100;
// Upper limit in characters (1,048,576) for one encoded array, checked before anything is decoded.
constexpr std::size_t kMaxArrayText = 1 << 20;

// Strict decoder: the length must be a multiple of four, and a character outside the alphabet,
// line breaks included, refuses the whole text. Empty text gives an empty vector, not nullopt, so
// the caller has to check for that itself.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
    if (text.size() > kMaxArrayText || text.size() % 4 != 0) return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int values[4];
        int padding = 0;
        for (int j = 0; j < 4; ++j) {
            const char c = text[i + static_cast<std::size_t>(j)];
            const bool last = i + 4 == text.size();
            // Padding counts only as the third or fourth character of the final group; an equals
            // sign elsewhere goes on to fail, either as a digit or by the check below.
            if (c == '=' && last && j >= 2) {
                values[j] = 0;
                ++padding;
                continue;
            }
            if (padding > 0) return std::nullopt;  // a digit after padding
            values[j] = digit(c);
            if (values[j] < 0) return std::nullopt;
        }
        // Four 6-bit digits make 24 bits, read back as three bytes. "AQUA" has the digits 0, 16,
        // 20, 0, which gives 0x010500 and so the bytes 1, 5, 0.
        const unsigned triple = (unsigned(values[0]) << 18) | (unsigned(values[1]) << 12) |
                                (unsigned(values[2]) << 6) | unsigned(values[3]);
        bytes.push_back(static_cast<unsigned char>(triple >> 16));
        // Each padding character takes one byte off the end: "AAA=" yields two bytes and "AA=="
        // one.
        if (padding < 2) bytes.push_back(static_cast<unsigned char>(triple >> 8));
        if (padding < 1) bytes.push_back(static_cast<unsigned char>(triple));
    }
    return bytes;
}

// The type a key has in the current store, or nothing for a key the container does not list.
// Avatar flags are recognised by their prefix, whatever number follows.
std::optional<SaveKeyType> CurrentType(std::string_view key) {
    if (key.starts_with("avatar_")) return SaveKeyType::Bool;
    for (const SaveKeyInfo& info : SaveContainer::Keys())
        if (info.key == key) return info.type;
    return std::nullopt;
}

// Reads one old value in its old type; nothing when the key is absent, so absent keys produce no
// entry and the new store keeps its own defaults for them.
std::optional<LegacySaveConversion::Value> ReadOld(engine::PreferenceStore& old, const OldKey& entry) {
    const std::string key(entry.key);
    if (entry.type == Old::Long) {
        // A long is kept as two ints beside the key, never under the key itself.
        const std::string low = key + "_lowBits";
        const std::string high = key + "_highBits";
        // One half is enough for the value to count as present.
        if (!old.HasKey(low) && !old.HasKey(high)) return std::nullopt;
        // Going through uint32_t keeps a negative low half from spreading its sign over the high
        // half. With low -1 and high 1 the result is 0x1FFFFFFFF, or 8589934591.
        const auto lowBits = static_cast<std::uint32_t>(old.GetInt(low));
        const auto highBits = static_cast<std::uint32_t>(old.GetInt(high));
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(highBits) << 32) | lowBits);
    }
    if (!old.HasKey(key)) return std::nullopt;
    switch (entry.type) {
        case Old::Bool:
            // Any stored int other than 1 reads as false.
            return old.GetInt(key) == 1;
        case Old::Int:
            return old.GetInt(key);
        case Old::Float:
            return old.GetFloat(key);
        case Old::String:
            return old.GetString(key);
        case Old::IntArray:
            // An array that cannot be decoded becomes an empty one here, so the key still yields
            // an entry and Write stores an empty array for it.
            return LegacySaveConversion::DecodeIntArray(key, old.GetString(key)).value_or(std::vector<int>{});
        // Longs have returned above; the case only keeps the switch complete.
        case Old::Long:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<int>> LegacySaveConversion::DecodeIntArray(std::string_view key,
                                                                     std::string_view base64) {
    const std::optional<std::vector<unsigned char>> bytes = DecodeBase64(base64);
    // After the type byte the length must be a whole number of 4-byte elements: 1 byte is an empty
    // array, 5 bytes hold one element, 6 are refused. The empty check comes first because size() -
    // 1 would wrap around on zero.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        engine::Log::Error("Corrupt preference file for " + std::string(key));
        return std::nullopt;
    }
    if ((*bytes)[0] != 1) {
        engine::Log::Error(std::string(key) + " is not a int array");
        return std::nullopt;
    }
    std::vector<int> values;
    // Starts behind the type byte. The bytes 1, 5, 0, 0, 0 (text "AQUAAAA=") give the single
    // element 5.
    for (std::size_t i = 1; i + 3 < bytes->size(); i += 4) {
        // The lowest byte comes first: 0x2C, 0x01, 0, 0 is 300. Shifting as unsigned lets the top
        // byte fill the sign bit, so four 0xFF bytes end up as -1.
        const std::uint32_t v = std::uint32_t((*bytes)[i]) | (std::uint32_t((*bytes)[i + 1]) << 8) |
                                (std::uint32_t((*bytes)[i + 2]) << 16) |
                                (std::uint32_t((*bytes)[i + 3]) << 24);
        values.push_back(static_cast<int>(v));
    }
    return values;
}

std::vector<LegacySaveConversion::Entry> LegacySaveConversion::ConvertFromPlayerPrefs(
    engine::PreferenceStore& old) {
    std::vector<Entry> entries;
    for (const OldKey& key : kOldKeys)
        if (std::optional<Value> value = ReadOld(old, key))
            entries.push_back({std::string(key.key), std::move(*value)});
    // These come after the table's entries, in number order; gaps in the numbering are simply
    // passed over.
    for (int i = 0; i < kAvatarFlags; ++i) {
        const std::string key = "avatar_" + std::to_string(i);
        if (std::optional<Value> value = ReadOld(old, {Old::Bool, key}))
            entries.push_back({key, std::move(*value)});
    }
    return entries;
}

bool LegacySaveConversion::Write(const Entry& entry) {
    // The key's current type decides how the value is stored; a key without one is stored in the
    // type the old value has.
    const SaveKeyType type = CurrentType(entry.key).value_or(std::visit(
        [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) return SaveKeyType::Bool;
            if constexpr (std::is_same_v<V, int>) return SaveKeyType::Int;
            if constexpr (std::is_same_v<V, std::int64_t>) return SaveKeyType::Long;
            if constexpr (std::is_same_v<V, float>) return SaveKeyType::Float;
            if constexpr (std::is_same_v<V, std::string>) return SaveKeyType::String;
            return SaveKeyType::IntArray;
        },
        entry.value));
    // Where the key's type changed since, the old value is converted to the new one.
    const auto asText = [](const Value& v) -> std::optional<std::string> {
        // Only strings and ints can become text; a bool, long, float or array gives nothing and
        // the entry is skipped.
        if (const auto* s = std::get_if<std::string>(&v)) return *s;
        if (const auto* i = std::get_if<int>(&v)) return engine::NumberText::Format(*i);
        return std::nullopt;
    };
    // Widens to 64 bits so that one helper serves the Bool, Int and Long targets. A string counts
    // when it parses as a number; floats and arrays do not convert.
    const auto asInt = [&](const Value& v) -> std::optional<std::int64_t> {
        if (const auto* i = std::get_if<int>(&v)) return *i;
        if (const auto* l = std::get_if<std::int64_t>(&v)) return *l;
        if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
        if (const auto* s = std::get_if<std::string>(&v)) {
            std::int64_t parsed = 0;
            if (engine::NumberText::TryParse(*s, parsed)) return parsed;
        }
        return std::nullopt;
    };
    const Value& v = entry.value;
    switch (type) {
        case SaveKeyType::Bool:
            if (const auto i = asInt(v)) {
                // The same rule as for old bools: 1 is true, and 0, 2 or -1 are all false.
                PlayerPrefsTovo::SetBool(entry.key, *i == 1);
                return true;
            }
            break;
        case SaveKeyType::Int:
            // A long or parsed text outside the 32-bit range is skipped rather than cut:
            // 3000000000 falls through to the warning.
            if (const auto i = asInt(v); i && *i >= INT32_MIN && *i <= INT32_MAX) {
                PlayerPrefsTovo::SetInt(entry.key, static_cast<int>(*i));
                return true;
            }
            break;
        case SaveKeyType::Long:
            if (const auto i = asInt(v)) {
                PlayerPrefsTovo::SetLong(entry.key, *i);
                return true;
            }
            break;
        case SaveKeyType::Float:
            // Only an old float is taken; an int is not widened to a float.
            if (const auto* f = std::get_if<float>(&v)) {
                PlayerPrefsTovo::SetFloat(entry.key, *f);
                return true;
            }
            break;
        case SaveKeyType::String:
            if (const auto s = asText(v)) {
                PlayerPrefsTovo::SetString(entry.key, *s);
                return true;
            }
            break;
        case SaveKeyType::IntArray:
            if (const auto* a = std::get_if<std::vector<int>>(&v)) {
                PlayerPrefsTovo::SetIntArray(entry.key, *a);
                return true;
            }
            break;
    }
    engine::Log::Warning("Tovo.SAVES The old value of " + entry.key +
                         " does not fit its current type; skipped");
    return false;
}

bool LegacySaveConversion::ConvertSaves(engine::PreferenceStore& old) {
    // The marker lives in the new store, so the old preferences are left as they are and do not
    // matter once it is set.
    if (PlayerPrefsTovo::HasKey(Marker)) return false;
    const std::vector<Entry> entries = ConvertFromPlayerPrefs(old);
    // Entries that Write refuses are not tried again in a later run, since the marker is set
    // whatever the outcome of single entries.
    for (const Entry& entry : entries) {
        // The values are the player's: only the keys are logged.
        if (Write(entry)) engine::Log::Info("Tovo.SaveData Key: " + entry.key);
    }
    // The values are saved before the marker is even set. If the process ends between the two
    // saves, the file holds no marker and the next start copies everything again, which only
    // writes the same keys anew.
    PlayerPrefsTovo::SaveLocal();
    PlayerPrefsTovo::SetInt(Marker, 1);
    PlayerPrefsTovo::SaveLocal();
    engine::Log::Info("Tovo.SAVES CONVERTED");
    return true;
}
