/*
 * Runs several engine contexts in one process and checks that state reached through static names
 * belongs to whichever context is current. Building a TestHost makes it current, and MakeCurrent
 * switches back to an earlier one. The first test gives two contexts different values and compares
 * a snapshot of each. The second follows a posted task, which stays tied to the context its poster
 * was taken in, whatever is current when it is posted or run.
 */
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "game/framework/SingletonComponent.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/RemoteConfigValuesAds.h"
#include "game/services/ServiceKits.h"

namespace {

using Glyphor::GameplayEvents;
using Glyphor::GameplayEventStream;
using Tovo::AnalyticsController;
using Tovo::Firebase_RemoteConfig;

class Manager : public Glyphor::SingletonComponent<Manager> {};

/// What one device's player has, read through the game's static names.
struct Seen {
    int coins;
    int maxLevel;
    int priceHint;
    std::string bannerUnit;
    std::size_t queuedEvents;
    Manager* manager;
    // Compares every field, so a single EXPECT_EQ covers the whole device.
    bool operator==(const Seen&) const = default;
};

// Takes no host: the answer depends on which context is current at the call. The values are listed
// in the field order of Seen.
Seen Look() {
    return {PlayerProfile::Coins(),
            PlayerProfile::MaxLevel(),
            Firebase_RemoteConfig::PRICE_HINT,
            Tovo::RemoteConfigValuesAds::ANDROID_BANNER_ID,
            AnalyticsController::PendingEvents().size(),
            Manager::Instance()};
}

TEST(TwoDevices, TwoEngineContextsHoldTwoPlayersThatNeverSeeEachOther) {
    engine::TestHost first;
    PlayerPrefsTovo::Init(first.dataDir());
    Manager* firstManager = engine::GameObject::Create("Manager")->AddComponent<Manager>();
    int firstEvents = 0;
    GameplayEventStream::OnGameplayAction.Add(&firstEvents,
                                              [&](GameplayEvents, const std::any&) { ++firstEvents; });
    PlayerProfile::SetCoins(900);
    PlayerProfile::SetMaxLevel(12);
    Firebase_RemoteConfig::PRICE_HINT = 75;
    Tovo::RemoteConfigValuesAds::ANDROID_BANNER_ID = "1111";
    AnalyticsController::CustomEvent("FIRST_DEVICE_ONLY");

    engine::TestHost second;  // now current: a fresh device
    PlayerPrefsTovo::Init(second.dataDir());
    // These are the defaults of an untouched context. A 900, 12, 75 or "1111" here would mean that
    // the first player's values leaked through a static.
    EXPECT_EQ(Look(), (Seen{500, 0, 50, "c7a1e5930d2b8f46", 0, nullptr}));
    int secondEvents = 0;
    GameplayEventStream::OnGameplayAction.Add(&secondEvents,
                                              [&](GameplayEvents, const std::any&) { ++secondEvents; });
    // Sent while the second context is current, so only its listener counts it. The event sent
    // after the switch is counted by the first alone, which leaves both counters at 1.
    GameplayEventStream::SendGameplayEvent(GameplayEvents::WORD_FOUND);
    Manager* secondManager = engine::GameObject::Create("Manager")->AddComponent<Manager>();
    PlayerProfile::SetCoins(10);
    EXPECT_EQ(Manager::Instance(), secondManager);

    first.engine().MakeCurrent();
    // The one queued event is the custom event sent before the second context existed.
    EXPECT_EQ(Look(), (Seen{900, 12, 75, "1111", 1, firstManager}));
    GameplayEventStream::SendGameplayEvent(GameplayEvents::GAME_COMPLETE);
    EXPECT_EQ(firstEvents, 1);
    EXPECT_EQ(secondEvents, 1);

    second.engine().MakeCurrent();
    EXPECT_EQ(Look(), (Seen{10, 0, 50, "c7a1e5930d2b8f46", 0, secondManager}));
}

TEST(TwoDevices, ACompletionLandsInTheContextThatStartedItAndNowhereElse) {
    engine::TestHost first;
    PlayerPrefsTovo::Init(first.dataDir());
    std::vector<int> coinsSeen;
    // Taken while the first context is current, and this ties the poster to it.
    const Tovo::ServiceKits::Poster toFirst = Tovo::ServiceKits::MainThreadPoster();
    PlayerProfile::SetCoins(700);

    engine::TestHost second;
    PlayerPrefsTovo::Init(second.dataDir());
    // Posted with the second context current. The task waits for a frame of the first, and then
    // reads the first player's 700 coins.
    toFirst([&] { coinsSeen.push_back(PlayerProfile::Coins()); });
    second.RunFrames(3);
    EXPECT_TRUE(coinsSeen.empty()) << "the other device's frames do not run it";
    first.RunFrame();  // while the second context is current
    EXPECT_EQ(coinsSeen, std::vector<int>{700});

    // A replacement main thread (as the tests' own queue) still keeps to the context; an ended
    // context's completion is dropped.
    std::vector<std::function<void()>> handed;
    std::vector<int> levelsSeen;
    Tovo::ServiceKits::Poster toThird;
    {
        engine::TestHost third;
        PlayerPrefsTovo::Init(third.dataDir());
        // The hook only stores the task, so the test decides when it runs and which context is
        // current at that moment.
        Tovo::ServiceKits::Current().postToMainThread = [&](std::function<void()> task) {
            handed.push_back(std::move(task));
        };
        toThird = Tovo::ServiceKits::MainThreadPoster();
        PlayerProfile::SetMaxLevel(3);
        toThird([&] { levelsSeen.push_back(PlayerProfile::MaxLevel()); });
        second.engine().MakeCurrent();
        // The second context is current here. The task still sees level 3 of the third, and
        // afterwards the second's level 0 is back in place.
        handed.back()();
        EXPECT_EQ(levelsSeen, std::vector<int>{3}) << "run with its own context current";
        EXPECT_EQ(PlayerProfile::MaxLevel(), 0) << "and the current one restored after";
    }
    // The third context has ended, so nothing may run on its behalf. Calling the last stored entry
    // has to add nothing, and the list stays at the single 3.
    toThird([&] { levelsSeen.push_back(-1); });
    handed.back()();
    EXPECT_EQ(levelsSeen, std::vector<int>{3});
}

}  // namespace
