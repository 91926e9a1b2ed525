/*
 * Runs the coin counter and the coin spawner together through simulated frames and checks which
 * texts the counter shows, when they change and which sounds are asked for. The fixture places
 * both on one kit, hands them a coin template and a label, and lets them start before a test body
 * runs. Tests set the balance through PlayerProfile, launch a burst, then step time in small
 * frames, because the counter moves only as coins land. A last test checks the short number format
 * on its own, without frames.
 */
#include "game/puzzle/CoinController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/puzzle/PathMoverComponent.h"
#include "game/puzzle/PathMoverSpawner.h"
#include "tests/game/puzzle/PuzzleViewKit.h"

namespace Glyphor {
namespace {

// The image pointer is set inside the build function, so each coin made from the template points
// at its own child and not at one shared between coins.
engine::Prefab CoinTemplate() {
    return {"flying_coin", [](engine::GameObject& go) {
                go.AddComponent<engine::RectTransform>();
                auto* mover = go.AddComponent<PathMoverComponent>();
                engine::GameObject* image = engine::GameObject::Create("image", go.transform());
                image->AddComponent<engine::RectTransform>();
                mover->coinImage = image->transform();
            }};
}

// Members are initialised in the order they are declared: the kit must come first because the
// rects are made by it, and each component needs its rect.
struct CoinFixture : ::testing::Test {
    puzzle_test::PuzzleViewKit kit;
    engine::RectTransform& spawnerRect = kit.Rect("spawner", {}, {1080, 1920});
    PathMoverSpawner& spawner = *spawnerRect.gameObject()->AddComponent<PathMoverSpawner>();
    engine::RectTransform& counterRect = kit.Rect("counter", {400, 900}, {200, 80});
    CoinController& coins = *counterRect.gameObject()->AddComponent<CoinController>();
    engine::Text& label = *counterRect.gameObject()->AddComponent<engine::Text>();
    std::vector<std::string> sounds;

    CoinFixture() {
        // The template and the references have to be in place before the frame at the end, in
        // which both components start.
        spawner._moverTemplate = CoinTemplate();
        coins.coinsText = &label;
        coins.animateTo = &counterRect;
        coins.playSound = [this](const std::string& id) { sounds.push_back(id); };
        kit.Frame();  // both start and subscribe to landings
    }

    /// Every new counter text, with the game time it appeared at, over `seconds`.
    std::vector<std::pair<std::string, float>> Watch(float seconds) {
        std::vector<std::pair<std::string, float>> shown;
        const float dt = 0.01f;
        // The text already on show is the baseline, so what AnimateCoins writes at the call itself
        // is not reported, nor is a landing that leaves the text as it was.
        std::string last = label.GetText();
        for (float t = 0.0f; t < seconds; t += dt) {
            kit.Frame(dt);
            if (label.GetText() != last) {
                last = label.GetText();
                shown.emplace_back(last, t);
            }
        }
        return shown;
    }

    static std::vector<std::string> Texts(const std::vector<std::pair<std::string, float>>& shown) {
        std::vector<std::string> out;
        for (const auto& s : shown) out.push_back(s.first);
        return out;
    }
};

TEST_F(CoinFixture, CounterStepsUpAsCoinsLandAndEndsOnTheBalanceReadAtTheCall) {
    // Each landing adds an equal share of the balance minus the start amount: 0 to 50 over five
    // coins goes up in tens. The last value is the balance itself, so rounding cannot leave the
    // counter off: 0 to 3 over two coins shows 2, then 3.
    struct Case {
        int from;
        int balance;
        int sources;
        std::vector<std::string> shown;
    } cases[] = {
        {100, 105, 5, {"101", "102", "103", "104", "105"}},
        {0, 50, 5, {"10", "20", "30", "40", "50"}},
        {0, 3, 2, {"2", "3"}},  // 1.5 rounds to the even 2
    };
    // The cases run on one fixture without a reset, so values left in the queue by one would show
    // up in the next. That is why the queue must be empty at the end of each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        PlayerProfile::SetCoins(c.balance);
        std::vector<engine::Vector3> from(static_cast<std::size_t>(c.sources),
                                          engine::Vector3{-300, -500, 0});
        coins.AnimateCoins(c.from, 99999, from, 1.0f, 1.0f);  // the second amount is not read
        // Half a second per coin plus a margin for the flight: five coins are watched for 4
        // seconds, two for 2.5.
        const auto shown = Watch(c.sources * 0.5f + 1.5f);
        EXPECT_EQ(Texts(shown), c.shown);
        // Coins land half a second apart. The tolerance of 0.03 is three frames of the watch, and
        // only differences count, so the time of the first landing is not fixed here.
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_NEAR(shown[i].second - shown[i - 1].second, 0.5f, 0.03f);
        EXPECT_TRUE(coins.newCoinValues.empty());
    }
    // One sound for each burst, not for each coin: three cases leave three entries.
    EXPECT_EQ(sounds, (std::vector<std::string>(3, "coins-awarded")));
}

TEST_F(CoinFixture, CoinsSpentWhileCoinsFlyLeaveTheCounterOnTheRealBalance) {
    PlayerProfile::SetCoins(105);
    coins.AnimateCoins(100, 105, std::vector<engine::Vector3>(5, engine::Vector3{0, -500, 0}), 1.0f, 1.0f);
    auto shown = Watch(1.8f);  // two coins have landed
    ASSERT_EQ(Texts(shown), (std::vector<std::string>{"101", "102"}));
    // Three coins are still to land, and their planned steps of 103, 104 and 105 would now
    // overstate the balance.
    PlayerProfile::SetCoins(2);  // a hint bought meanwhile
    shown = Watch(3.0f);
    for (const auto& s : shown) EXPECT_LE(std::stoi(s.first), 2) << "never above the balance";
    EXPECT_EQ(label.GetText(), "2");
}

TEST_F(CoinFixture, NoSourcesFlyNothingAndShowTheBalance) {
    PlayerProfile::SetCoins(42);
    coins.AnimateCoins(40, 42, std::vector<engine::Vector3>{}, 1.0f, 1.0f);
    // With no source there is no landing to move the counter, so the balance must show at the
    // call, before any frame runs.
    EXPECT_EQ(label.GetText(), "42");
    EXPECT_TRUE(coins.newCoinValues.empty());
    kit.Frames(30);
    // The pool may well hold coins by now, so the check is that none is active, not that there are
    // none.
    for (const auto& ref : spawner.spawnedItems) EXPECT_FALSE(ref->gameObject()->activeSelf());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CoinFixture, OverlappingBurstsShareOneQueueInLandingOrder) {
    PlayerProfile::SetCoins(102);
    coins.AnimateCoins(100, 0, std::vector<engine::Vector3>(2, engine::Vector3{0, -500, 0}), 1.0f, 1.0f);
    kit.RunFor(0.25f, 0.01f);  // the second burst's coins land between the first's
    PlayerProfile::SetCoins(112);
    coins.AnimateCoins(102, 0, std::vector<engine::Vector3>(2, engine::Vector3{0, -500, 0}), 1.0f, 1.0f);
    // The bursts plan 101, 102 and 107, 112, but their coins land alternately. Values are taken
    // from the queue by landing and not by coin; if each coin kept its own, the counter would run
    // 101, 107, 102, 112 and step backwards.
    EXPECT_EQ(Texts(Watch(3.0f)), (std::vector<std::string>{"101", "102", "107", "112"}));
}

TEST_F(CoinFixture, AwardCreditsFirstThenFliesFromOnePlace) {
    PlayerProfile::SetCoins(10);
    coins.AwardCoins(30, {0, 0, 0}, 3);
    // The whole award is in the profile before a coin lands. The counter still climbs from the old
    // 10 in steps of 30 / 3.
    EXPECT_EQ(PlayerProfile::Coins(), 40);
    EXPECT_EQ(Texts(Watch(3.5f)), (std::vector<std::string>{"20", "30", "40"}));
}

TEST_F(CoinFixture, CoinsLandOnTheTargetAndThePoolFillsAhead) {
    kit.Frames(12);
    EXPECT_EQ(spawner.spawnedItems.size(), static_cast<std::size_t>(PathMoverSpawner::kPooledCoins));
    int landed = 0;
    engine::Vector2 where;
    // The event is static and the handler holds references to locals, so it has to be removed
    // before the test returns; the spawner's address serves as the key for that.
    PathMoverComponent::OnCoinFinishedPath.Add(&spawner, [&](engine::Vector2 at) {
        ++landed;
        where = at;
    });
    const engine::Vector3 target = counterRect.position();
    // One flight bent to a side, and one whose start is the target (no direction at all).
    spawner.BurstSpawnTimed({engine::Vector3{-300, -600, 0}, target}, target, 2, 1.0f, 2.0f);
    Watch(2.0f);
    EXPECT_EQ(landed, 2);
    EXPECT_NEAR(where.x, target.x, 0.5f);
    EXPECT_NEAR(where.y, target.y, 0.5f);
    // The count has not grown, so both flights used coins that were already pooled.
    EXPECT_EQ(spawner.spawnedItems.size(), static_cast<std::size_t>(PathMoverSpawner::kPooledCoins));
    PathMoverComponent::OnCoinFinishedPath.RemoveAll(&spawner);
}

TEST_F(CoinFixture, LandingPunchesTheIconAndPlaysTheEffectsAndSound) {
    engine::RectTransform& icon = kit.Rect("icon", {}, {50, 50}, &counterRect);
    auto effect = [&](const char* name, engine::RectTransform& parent) {
        auto* emitter =
            kit.Rect(name, {}, {10, 10}, &parent).gameObject()->AddComponent<engine::ParticleEmitter>();
        // Emitters are silenced and stopped first, so that a later isEmitting can only come from
        // the spawner.
        emitter->playOnAwake = false;
        emitter->looping = false;
        emitter->Stop(true, true);
        return emitter;
    };
    engine::ParticleEmitter* landing = effect("landing", counterRect);
    // The start effect gets a parent of its own, because it is this holder that must be found at
    // the coin's start position.
    engine::RectTransform& holder = kit.Rect("spawn_holder", {}, {10, 10});
    engine::ParticleEmitter* start = effect("spawn", holder);
    spawner._coinIcon = &icon;
    spawner._coinVFX = landing;
    spawner._spawnVFX = start;
    spawner._coinImpactSound = "coin-impact";
    spawner.playSound = [this](const std::string& id) { sounds.push_back(id); };

    const engine::Vector3 from{-200, -700, 0};
    spawner.BurstSpawnTimed({from}, counterRect.position(), 1, 1.0f, 1.0f);
    EXPECT_TRUE(start->isEmitting());
    EXPECT_NEAR(holder.position().x, from.x, 0.01f);
    EXPECT_NEAR(holder.position().y, from.y, 0.01f);
    EXPECT_FALSE(landing->isEmitting());
    // Just past the one second of flight, so the coin has landed but the punch has barely begun.
    kit.RunFor(1.05f, 0.01f);
    EXPECT_TRUE(landing->isEmitting());
    EXPECT_EQ(sounds, (std::vector<std::string>{"coin-impact"}));
    kit.RunFor(0.1f, 0.01f);
    EXPECT_NE(icon.localScale().x, 1.0f) << "punched";
    kit.RunFor(0.6f, 0.01f);
    // The scale must return to exactly 1, or repeated landings would slowly change the icon's
    // size.
    EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f) << "and settled";
}

TEST(CoinControllerFormat, CounterFormat) {
    // Numbers stay whole below 100000. Above that the unit is chosen first and the rest rounded to
    // four digits without trailing zeros: 1234567 gives 1.235M, while 999999 stays in thousands
    // and rounds to 1000k. The last value does not fit a 32-bit int, hence the wide type.
    struct Case {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},           {99999, "99999"},   {100000, "100k"},
        {123456, "123.5k"}, {999999, "1000k"},  {1234567, "1.235M"},
        {1000000, "1M"},    {2000000000, "2B"}, {2500000000, "2.5B"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoinController::FormatCoins(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace Glyphor
