/*
 * Runs two UI components on a headless host: a hand that grows, waits and traces a path in a loop,
 * and a listener that passes on one kind of gameplay event. The path test moves simulated time in
 * quarter-second frames, so each check depends on the sum of all frames run before it. The
 * listener test checks that destroying the object also removes its subscription from the shared
 * event stream.
 */
#include "game/framework/UIDoPath.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;
using Glyphor::GameplayEvents;
using Glyphor::GameplayEventStream;

TEST(UIDoPathTest, GrowsWaitsTracesAndStartsAgain) {
    engine::TestHost host;
    auto* hand = GameObject::Create("Hand");
    auto* path = GameObject::Create("Tutorial")->AddComponent<UIDoPath>();
    path->_moveTarget = hand->transform();
    path->DoPath({{0, 0, 0}, {30, 0, 0}, {30, 30, 0}});
    EXPECT_EQ(hand->transform()->localScale(), engine::Vector3::zero());
    // Two frames make 0.5 s, the time the hand takes to grow from zero to full scale.
    host.RunFrames(2, 0.25f);
    EXPECT_NEAR(hand->transform()->localScale().x, 1.0f, 1e-4f);
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(hand->transform()->position(), (engine::Vector3{0, 0, 0}));  // the pause
    host.RunFrames(11, 0.25f);                                             // 3.75 s: on the last leg
    EXPECT_NEAR(hand->transform()->position().x, 30.0f, 1e-3f);
    EXPECT_GT(hand->transform()->position().y, 0.0f);
    // Frames so far are 2 + 2 + 11 = 15, or 3.75 s; this sixteenth one completes the 4 s round.
    host.RunFrame(0.25f);  // 4 s: the round is over and the next one starts at the first point
    EXPECT_EQ(hand->transform()->position(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(hand->transform()->localScale(), engine::Vector3::zero());
    host.RunFrames(2, 0.25f);
    EXPECT_NEAR(hand->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST(UIGameEventListenerTest, RaisesForItsKindOnlyAndIsDroppedWithItsObject) {
    engine::TestHost host;
    auto* go = GameObject::Create("Listener");
    auto* listener = go->AddComponent<UIGameEventListener>();
    listener->_event = GameplayEvents::GAME_COMPLETE;
    int raised = 0;
    listener->OnEventTriggered.AddListener([&] { ++raised; });
    host.RunFrame();
    GameplayEventStream::SendGameplayEvent(GameplayEvents::WORD_FOUND);
    GameplayEventStream::SendGameplayEvent(GameplayEvents::GAME_COMPLETE);
    EXPECT_EQ(raised, 1);
    engine::Destroy(go);
    // The count is read only after another frame, which gives the destroyed object time to
    // unsubscribe.
    host.RunFrame();
    EXPECT_EQ(GameplayEventStream::OnGameplayAction.Count(), 0u);
}

}  // namespace
