/*
 * Compares the catalogue of save keys with a hand-written table, so that a changed key text, type,
 * default or position fails a test. Describe turns each default into the short notation used by
 * the table. The same loop then reads every key that has a concrete or remote default from a fresh
 * store, using the getter that fits the default's type. Last, the profile's getters are checked on
 * that same untouched store.
 */
#include "game/saves/SaveContainer.h"

#include <limits>
#include <sstream>

#include "engine/data/SaveFile.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "tests/game/saves/SaveFixture.h"

namespace {

using T = SaveKeyType;

// Spelled out independently of the code: the file's vocabulary must never drift.
struct Row {
    std::string_view key;
    SaveKeyType type;
    std::string_view fallback;  // a value, "presence", "computed", "remote:<setting>" or "zeros:<n>"
};

// Rows are matched with SaveContainer::Keys by position, not by name, so they must stand in the
// same order. A new key needs its row at the same index; one put elsewhere makes the rows between
// fail as well. Changing an existing key text would cut players off from values already saved
// under it.
constexpr Row kExpected[] = {
    {"localnotp", T::Bool, "true"},
    {"lastDateRate", T::Long, "0"},
    {"hasRated", T::Int, "presence"},
    {"lastSeenAvatars", T::Int, "computed"},
    {"avatar_{0}", T::Bool, "false"},
    {"Run_Day_0", T::Long, "presence"},
    {"nextEndDate", T::Long, "0"},
    {"lastdrank", T::Int, "-1"},
    {"lastdtier", T::Int, "-1"},
    {"lastgrank", T::Int, "-1"},
    {"maxTierReached", T::Int, "-1"},
    {"hasseenboardtutorials", T::Bool, "false"},
    {"dcMonthsTotal", T::Int, "0"},
    {"dcDaysTotal", T::Int, "0"},
    {"lastCompletedDaily", T::Long, "0"},
    {"showndailyinfo", T::Bool, "false"},
    {"dailyChallengeDays", T::String, "''"},
    {"isFirstFlip", T::Bool, "true"},
    {"dailytries", T::Int, "remote:DailyBallCountStart"},
    {"LastClaimedDate", T::Long, "0"},
    {"dateDailyAd", T::Long, "0"},
    {"eyecandy", T::Bool, "true"},
    {"certificateList", T::String, "''"},
    {"vuzoNameOnCertificate", T::String, "''"},
    {"vuzoEmailOnCertificate", T::String, "''"},
    {"vuzoActive", T::Bool, "false"},
    {"vuzoTimesCompleted", T::Int, "0"},
    {"vuzoCoinsbytype", T::IntArray, "zeros:5"},
    {"vuzoImpactsTotal", T::Int, "0"},
    {"shownVuzoInfo", T::Bool, "false"},
    {"InstallDate", T::String, "'0'"},
    {"TimesAppOpened", T::Int, "0"},
    {"i2locupdates", T::Int, "0"},
    {"hassetaudience", T::Bool, "false"},
    {"gameTimeEllapsed", T::Float, "0"},
    {"hasDoneTutorial", T::Bool, "false"},
    {"strTotalAdRevenue", T::String, "'0'"},
    {"sent10Event", T::Bool, "false"},
    {"sent05Event", T::Bool, "false"},
    {"sent03Event", T::Bool, "false"},
    {"sent02Event", T::Bool, "false"},
    {"sent01Event", T::Bool, "false"},
    {"sent005Event", T::Bool, "false"},
    {"sent004Event", T::Bool, "false"},
    {"sent003Event", T::Bool, "false"},
    {"sent002Event", T::Bool, "false"},
    {"sent001Event", T::Bool, "false"},
    {"adTotals", T::String, "''"},
    {"lastSentAdValue", T::Int, "0"},
    {"lastVersion", T::String, "'0.0.0'"},
    {"mgs", T::Int, "0"},
    {"fruicontrollers", T::Bool, "true"},
    {"timeEllapsedEvent", T::Float, "0"},
    {"timeEllapsedChapter", T::Float, "0"},
    {"eventAVGSize", T::Int, "0"},
    {"eventAVG", T::Float, "0"},
    {"levelAVGSize", T::Int, "0"},
    {"levelAVG", T::Float, "0"},
    {"nickname", T::String, "computed"},
    {"avatar", T::String, "'0'"},
    {"coins", T::Int, "remote:StartingCoins"},
    {"maxlevel", T::Int, "0"},
    {"globalScore", T::Int, "0"},
    {"weeklyScore", T::Int, "0"},
    {"weeklyRank", T::Int, "0"},
    {"WeeklyTierCurrent", T::Int, "2147483647"},
    {"weeklyScorelast", T::Int, "0"},
    {"weeklyRanklast", T::Int, "0"},
    {"hasAdConsent", T::Bool, "true"},
    {"extraWords", T::Int, "0"},
    {"wordsfound", T::Int, "0"},
    {"hintsUsed", T::Int, "0"},
    {"SavedLanguage", T::String, "''"},
};

// Gives a default the spelling used in the table. Each kind of default needs its own branch,
// because the marker types carry no printable value. Integers and floats share the last branch, so
// an int, a long and a float of zero all read 0, and only the type column tells them apart.
std::string Describe(const SaveKeyDefault& fallback) {
    std::ostringstream text;
    std::visit(
        [&text](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, SaveDefaultPresence>) {
                text << "presence";
            } else if constexpr (std::is_same_v<V, SaveDefaultComputed>) {
                text << "computed";
            } else if constexpr (std::is_same_v<V, SaveDefaultRemote>) {
                text << "remote:" << v.setting;
            } else if constexpr (std::is_same_v<V, SaveDefaultZeros>) {
                text << "zeros:" << v.size;
            } else if constexpr (std::is_same_v<V, std::string_view>) {
                // The quotes keep text apart from numbers: the string '0' differs from the number
                // 0, and an empty default shows as '' and not as nothing.
                text << "'" << v << "'";
            } else if constexpr (std::is_same_v<V, bool>) {
                // Without this branch a bool would be printed as 1 or 0 and look like a number.
                text << (v ? "true" : "false");
            } else {
                text << v;
            }
        },
        fallback);
    return text.str();
}

class SaveContainerTest : public SaveFixture {};

TEST_F(SaveContainerTest, EveryKeyHasItsTextTypeAndDefaultAndAFreshStoreReadsTheDefault) {
    const auto keys = SaveContainer::Keys();
    // This has to stop the test on a mismatch, since the loop uses one index for both lists and
    // would run past the end of a shorter table.
    ASSERT_EQ(keys.size(), std::size(kExpected));
    PlayerPrefsTovo::Init(dir_);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const SaveKeyInfo& info = keys[i];
        const Row& row = kExpected[i];
        SCOPED_TRACE(std::string(info.field));
        EXPECT_EQ(info.key, row.key);
        EXPECT_EQ(info.type, row.type);
        EXPECT_EQ(Describe(info.fallback), row.fallback);
        // The key must be absent for the reads below to mean anything: a value already in the
        // store would be returned in place of the default.
        EXPECT_FALSE(PlayerPrefsTovo::HasKey(info.key));

        // What an owner reading with this default gets from the fresh store.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The branch follows the type of the default, and that picks the getter. Presence
                // and computed defaults match no branch, so nothing is read for them: they hold no
                // value that could be passed along.
                if constexpr (std::is_same_v<V, std::int32_t>) {
                    EXPECT_EQ(PlayerPrefsTovo::GetInt(info.key, v), v);
                } else if constexpr (std::is_same_v<V, std::int64_t>) {
                    EXPECT_EQ(PlayerPrefsTovo::GetLong(info.key, v), v);
                } else if constexpr (std::is_same_v<V, float>) {
                    EXPECT_EQ(PlayerPrefsTovo::GetFloat(info.key, v), v);
                } else if constexpr (std::is_same_v<V, bool>) {
                    EXPECT_EQ(PlayerPrefsTovo::GetBool(info.key, v), v);
                } else if constexpr (std::is_same_v<V, std::string_view>) {
                    EXPECT_EQ(PlayerPrefsTovo::GetString(info.key, v), v);
                } else if constexpr (std::is_same_v<V, SaveDefaultZeros>) {
                    // An empty array is passed on purpose, so the zeros can only come from the
                    // size, such as five for vuzoCoinsbytype.
                    EXPECT_EQ(PlayerPrefsTovo::GetIntArray(info.key, {}, v.size),
                              std::vector<int>(v.size, 0));
                } else if constexpr (std::is_same_v<V, SaveDefaultRemote>) {
                    // Without this flag a misspelt setting name would match nothing, the loop
                    // would end without a single check, and the key would pass.
                    bool found = false;
                    for (const auto& setting : Tovo::Firebase_RemoteConfig::Settings()) {
                        if (setting.key != v.setting) continue;
                        found = true;
                        // Target points to the variable that holds the setting's live value, which
                        // is what game code passes as the default. Comparing it with the setting's
                        // fallback also shows that the variable still has its initial value at
                        // this point.
                        EXPECT_EQ(PlayerPrefsTovo::GetInt(info.key, *std::get<int*>(setting.Target())),
                                  std::get<int>(setting.fallback));
                    }
                    EXPECT_TRUE(found) << v.setting;
                }
            },
            info.fallback);
    }

    // The profile's own getters, as the other subsystems see them.
    EXPECT_EQ(PlayerProfile::Coins(), 500);
    EXPECT_EQ(PlayerProfile::WeeklyTierCurrent(), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerProfile::Avatar(), "0");
    EXPECT_EQ(PlayerProfile::SavedLanguage(), "");
    EXPECT_TRUE(PlayerProfile::HasAdConsent());
    // The key is text with the default '0', but the profile hands it out as a number, so the
    // expected value is a plain 0.
    EXPECT_EQ(PlayerProfile::InstallDate(), 0);
    EXPECT_EQ(PlayerProfile::TimesAppOpened(), 0);
    EXPECT_EQ(PlayerProfile::MaxLevel(), 0);
}

}  // namespace
