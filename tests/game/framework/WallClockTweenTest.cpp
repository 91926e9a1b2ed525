/*
 * Checks tweens that measure progress by a clock in milliseconds instead of adding up frame times.
 * The factory call alone starts a tween, and the first frame only records its start time, so
 * motion shows from the second frame on. One-shot tweens call back and remove themselves, while
 * looping ones stay until removed.
 */
#include "game/framework/WallClockTween.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace {

using Glyphor::Tween;

TEST(WallClockTweenTest, RunsByTheClockLoopsAndRemovesItselfWhenDone) {
    engine::TestHost host;
    auto* go = engine::GameObject::Create("Star");
    auto* rt = go->AddComponent<engine::RectTransform>();
    int cycles = 0;
    Tween::ScaleX(rt, Tween::TweenStyle::Linear, 1.0f, 3.0f, 1000.0f)
        ->SetFinishCallback([&](engine::GameObject* obj) {
            EXPECT_EQ(obj, go);
            ++cycles;
        });
    Tween* pingPong =
        Tween::PositionX(rt, Tween::TweenStyle::Linear, 0.0f, 10.0f, 1000.0f, true, Tween::LoopType::Reverse);
    host.RunFrame(0.25f);  // starts the clocks
    host.RunFrames(2, 0.25f);
    // 500 of 1000 ms have passed: 1 to 3 gives 2, and 0 to 10 gives 5.
    EXPECT_NEAR(rt->localScale().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rt->localPosition().x, 5.0f, 1e-3f);
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(rt->localScale().x, 3.0f);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(Tween::GetTween(go, Tween::TweenType::ScaleX), nullptr);
    host.RunFrames(2, 0.25f);
    EXPECT_NEAR(rt->localPosition().x, 5.0f, 1e-3f);  // on its way back
    // A reversing tween swaps its two ends after each leg, so the start value is now 10.
    EXPECT_EQ(pingPong->fromValue, 10.0f);
    Tween::RemoveAllTweens(go);
    host.RunFrame(0.25f);
    EXPECT_TRUE(go->GetComponents<Tween>().empty());
}

TEST(WallClockTweenTest, TurnsAboutAPointByTheWholeAngleOnce) {
    engine::TestHost host;
    auto* go = engine::GameObject::Create("Orbit");
    go->transform()->SetPosition({10, 0, 0});
    Tween::RotateAround(go->transform(), Tween::TweenStyle::EaseOut, engine::Vector3{0, 0, 0}, {0, 0, 1},
                        90.0f, 500.0f);
    // One frame starts the clock and two cover the 500 ms; the rest would show any turning beyond
    // the end.
    host.RunFrames(6, 0.25f);
    const engine::Vector3 p = go->transform()->position();
    // A quarter turn about the z axis takes (10, 0) to (0, 10).
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 10.0f, 1e-3f);
}

}  // namespace
