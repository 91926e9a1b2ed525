/*
 * Checks the typed player values that sit on top of the save store: their defaults, their limits
 * and when they save. Tests write through the profile and read back, or write raw values into the
 * store to see how the profile treats them. Some counters are cached, so a raw write to those
 * shows only after RefreshSaves.
 */
#include "game/saves/PlayerProfile.h"

#include <limits>

#include "tests/game/saves/SaveFixture.h"

namespace {

class PlayerProfileTest : public SaveFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, since it prepares the dir_ that Init loads from.
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
    }
};

TEST_F(PlayerProfileTest, CoinsFollowTheRemoteStartingCoinsUntilFirstWritten) {
    EXPECT_EQ(PlayerProfile::Coins(), 500);
    // The default is looked up at each read, so a changed remote value shows at once. Once
    // SetCoins has stored 40, a later change to 700 has no effect.
    Tovo::Firebase_RemoteConfig::StartingCoins = 650;
    EXPECT_EQ(PlayerProfile::Coins(), 650);
    PlayerProfile::SetCoins(40);
    Tovo::Firebase_RemoteConfig::StartingCoins = 700;
    EXPECT_EQ(PlayerProfile::Coins(), 40);
}

TEST_F(PlayerProfileTest, CoinArithmeticStaysWithinZeroAndTheLargestInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int balance, subtract, expected;
    };
    // Subtracting a negative amount adds coins: kMax - 5 minus -10 would be kMax + 5 and stops at
    // kMax. Taking kMin from 10 would overflow an int as well, while 50 - 80 stops at 0.
    const Case cases[] = {
        {50, 80, 0}, {50, 20, 30}, {kMax - 5, -10, kMax}, {10, kMin, kMax}, {0, kMax, 0},
    };
    for (const auto& c : cases) {
        PlayerProfile::SetCoins(c.balance);
        PlayerProfile::SubtractCoins(c.subtract);
        EXPECT_EQ(PlayerProfile::Coins(), c.expected) << c.balance << " - " << c.subtract;
    }
    EXPECT_EQ(PlayerProfile::CoinSum(kMax, kMax), kMax);
    EXPECT_EQ(PlayerProfile::CoinSum(kMax - 1, 1), kMax);
    EXPECT_EQ(PlayerProfile::CoinSum(100, 25), 125);
}

TEST_F(PlayerProfileTest, StoredValuesAreClampedToWhatTheyCanMean) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* key;
        int stored;
        int (*read)();
        int expected;
    };
    const Case cases[] = {
        {"maxlevel", kMin, &PlayerProfile::MaxLevel, 0},
        {"maxlevel", kMax, &PlayerProfile::MaxLevel, PlayerProfile::MaxLevelBound},
        {"maxlevel", 41, &PlayerProfile::MaxLevel, 41},
        {"coins", -5, &PlayerProfile::Coins, 0},
        {"coins", kMax, &PlayerProfile::Coins, kMax},
        {"globalScore", kMin, &PlayerProfile::GlobalScore, 0},
        {"hintsUsed", kMax, &PlayerProfile::HintsUsed, PlayerProfile::CounterBound},
        {"wordsfound", -3, &PlayerProfile::WordsFound, 0},
        {"extraWords", kMax, &PlayerProfile::ExtraWordsFound, PlayerProfile::CounterBound},
    };
    for (const Case& c : cases) {
        PlayerPrefsTovo::SetInt(c.key, c.stored);
        // The word counters are cached, so without this the raw value just stored would not reach
        // the getter.
        PlayerProfile::RefreshSaves();
        EXPECT_EQ(c.read(), c.expected) << c.key << " = " << c.stored;
    }
    // Arithmetic on what was read cannot overflow.
    PlayerPrefsTovo::SetInt("maxlevel", kMax);
    // No refresh is needed here, because the level is read from the store. The bound lies below
    // the largest int, which leaves room for the + 1.
    EXPECT_EQ(PlayerProfile::MaxLevel() + 1, PlayerProfile::MaxLevelBound + 1);
}

TEST_F(PlayerProfileTest, MissingNicknameIsGeneratedOnceAndAnnounced) {
    int generated = 0;
    int announced = 0;
    PlayerProfile::SetNameGenerator([&] { return "Ava " + std::to_string(++generated); });
    PlayerProfile::OnNicknameChanged.Add(&announced, [&] { ++announced; });
    EXPECT_EQ(PlayerProfile::Nickname(), "Ava 1");
    // The generator counts its calls, so generating again would give Ava 2. The first read stored
    // the name.
    EXPECT_EQ(PlayerProfile::Nickname(), "Ava 1");
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(PlayerPrefsTovo::HasKey("nickname"));
}

TEST_F(PlayerProfileTest, OnlyMaxLevelChangesSave) {
    PlayerProfile::SetMaxLevel(12);
    ASSERT_EQ(uploads_, 1);
    PlayerProfile::SetMaxLevel(13);
    EXPECT_EQ(uploads_, 2);
    // These setters change memory only; the upload count staying at 2 shows that they did not
    // save.
    PlayerProfile::SetCoins(99);
    PlayerProfile::SetGlobalScore(5);
    PlayerProfile::SetAvatar("avatar_cat");
    EXPECT_EQ(uploads_, 2);
}

TEST_F(PlayerProfileTest, WordCountersStayCachedUntilRefreshed) {
    PlayerProfile::SetExtraWordsFound(4);
    PlayerProfile::SetWordsFound(9);
    PlayerPrefsTovo::SetInt("extraWords", 40);  // as a cloud copy replacing the store would
    PlayerPrefsTovo::SetInt("wordsfound", 90);
    EXPECT_EQ(PlayerProfile::ExtraWordsFound(), 4);
    PlayerProfile::RefreshSaves();
    EXPECT_EQ(PlayerProfile::ExtraWordsFound(), 40);
    EXPECT_EQ(PlayerProfile::WordsFound(), 90);
}

}  // namespace
