/*
 * Runs the flare, the smoke puff and the spawner on a headless engine and checks where they put
 * their objects and when. The scripted draws of DailyFixture make the random positions exact: a
 * point in the unit circle comes out as (0, 0.5) and a float as the middle of its range. Time
 * moves only through the host, so each check sees the state after a known stretch of frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/daily/BallMachineEffects.h"
#include "tests/game/daily/DailyFixture.h"

namespace {

using engine::Vector2;

class BallMachineEffectsTest : public DailyFixture {};

TEST_F(BallMachineEffectsTest, AFlareStaysInsideItsCircleAndJumpsElsewhereWhenFadedOut) {
    engine::GameObject* go = Rect("flare");
    go->AddComponent<engine::Image>();
    auto* flare = go->AddComponent<Gizmoria::Flare>();
    flare->maxPositionRadiusVectorLength = 100.0f;
    flare->minMovementSpeed = flare->maxMovementSpeed = 600.0f;
    host->RunFrame();
    auto* rt = go->GetComponent<engine::RectTransform>();
    // Scripted draws: placed at (0, 25), then one frame straight up at 600 units a second.
    EXPECT_NEAR(rt->anchoredPosition().y, 35.0f, 0.5f);
    // Far enough to be sure of meeting the edge: 0.2 s at 600 is 120 units, from 35 to 155 without
    // a limit.
    host->RunFor(0.2f);
    EXPECT_LE(rt->anchoredPosition().magnitude(), 100.0f + 1e-3f) << "pushed past the circle, put back on it";
    EXPECT_LT(flare->movementDirection.y, 0.0f) << "and turned round";

    // One moving inward from outside is left to come back by itself.
    rt->SetAnchoredPosition({0.0f, 150.0f});
    flare->movementDirection = {0.0f, -1.0f};
    host->RunFrame();
    // One frame inward covers about 10 units, from 150 to 140. A flare forced back onto the circle
    // would stand at 100.
    EXPECT_GT(rt->anchoredPosition().y, 100.0f);

    flare->alphaOverLifeTime = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    // About 99 from the centre, still inside the circle, so only the fade can cause the jump.
    rt->SetAnchoredPosition({70.0f, 70.0f});
    host->RunFrame();
    EXPECT_NEAR(rt->anchoredPosition().x, 0.0f, 1e-3f) << "faded out: placed at random again";
}

TEST_F(BallMachineEffectsTest, APuffStartsAtItsRestPlacePlusTheOffsetAndClonesComeOutBehindEachOther) {
    engine::GameObject* holder = Rect("smoke");
    // Differs from the rest place passed below, so a start point taken from the current position
    // would show up.
    holder->transform()->SetLocalPosition({300.0f, 200.0f, 0.0f});
    auto* smoke = holder->AddComponent<Gizmoria::Smoke>();
    smoke->spawnShift = 10.0f;
    // Inside the unit circle (0, 0.5) times half the shift: 2.5 up from the rest place.
    EXPECT_EQ(smoke->StartPoint({40.0f, 60.0f}), (Vector2{40.0f, 62.5f}));

    engine::GameObject* parent = Rect("row");
    engine::GameObject* anchor = Rect("spawner", parent->transform());
    auto* spawner = anchor->AddComponent<Gizmoria::Spawner>();
    int made = 0;
    spawner->spawnPrototype = {"item", [&made](engine::GameObject& go) {
                                   go.AddComponent<engine::RectTransform>();
                                   go.SetName("item" + std::to_string(made++));
                               }};
    spawner->spawnCount = 3;
    spawner->spawnDelay = 0.2f;
    // The first clone comes without waiting for the delay; the later steps of 0.21 s each just
    // pass one delay of 0.2 s.
    host->RunFrames(2);
    EXPECT_EQ(spawner->spawnedObjects.size(), 1u);
    host->RunFor(0.21f);
    EXPECT_EQ(spawner->spawnedObjects.size(), 2u);
    host->RunFor(0.21f);
    ASSERT_EQ(spawner->spawnedObjects.size(), 3u);
    // Clones are placed in the spawner's parent, not under the spawner itself.
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject()->name(), "item2")
        << "the last made is drawn first";
    EXPECT_EQ(parent->transform()->GetChild(2)->gameObject()->name(), "item0");
}

}  // namespace
