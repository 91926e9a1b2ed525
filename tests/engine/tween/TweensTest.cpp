/*
 * Runs tweens through the engine's frame loop on real game objects, where the manager-only tests
 * step time by hand. A test host supplies the context and its frames; shortcut functions start
 * tweens on transforms and UI components, which become the targets for kills and liveness. The
 * tests then advance frames and read the components back. The host must exist before objects or
 * tweens are made, and its end takes the tweens and their time scale with it.
 */
#include "engine/tween/Tweens.h"

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::GameObject;
using engine::TestHost;
using engine::TweenHandle;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

// Records when a routine gets past its wait. The -1 start value tells a routine that never resumed
// from one that resumed at time 0.
class Awaiter : public engine::Behaviour {
public:
    engine::Routine WaitFor(TweenHandle tween) {
        co_await tween.WaitForCompletion();
        resumedAt = engine::Time::time();
    }
    double resumedAt = -1.0;
};

TEST(Tweens, ScaledTweensHoldAtTimeScaleZeroWhileUnscaledOnesRun) {
    TestHost host;
    engine::Transform* scaled = GameObject::Create("scaled")->transform();
    engine::Transform* unscaled = GameObject::Create("unscaled")->transform();
    engine::TweenMove(*scaled, {4, 0, 0}, 1.0f).SetEase(engine::Ease::Linear);
    engine::TweenMove(*unscaled, {4, 0, 0}, 1.0f).SetEase(engine::Ease::Linear).SetUnscaledTime();
    engine::Time::SetTimeScale(0.0f);
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(scaled->position(), (Vector3{0, 0, 0}));
    // Two frames of 0.25 s are half of the 1 s duration, so x is 2 of 4 while the scaled tween has
    // not left its start.
    EXPECT_FLOAT_EQ(unscaled->position().x, 2.0f);
    engine::Time::SetTimeScale(1.0f);
    host.RunFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(scaled->position().x, 2.0f);
    EXPECT_EQ(unscaled->position(), (Vector3{4, 0, 0}));
}

TEST(Tweens, TransformAndUiShortcutsReachTheirEnds) {
    TestHost host;
    GameObject* go = GameObject::Create("panel");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* image = go->AddComponent<engine::Image>();
    image->SetFillAmount(0.0f);
    rect->SetLocalScale({2, 2, 2});
    engine::TweenAnchorPos(*rect, {10, 20}, 0.5f);
    engine::TweenSize(*rect, {100, 50}, 0.5f);
    engine::TweenRotate(*rect, {0, 0, 90}, 0.5f);
    engine::TweenPunchScale(*rect, {0.5f, 0.5f, 0.5f}, 0.5f, 10.0f, 1.0f);
    engine::TweenFade(*group, 0.0f, 0.5f);
    engine::TweenFill(*image, 1.0f, 0.5f);
    image->SetColor(Color(1, 0, 0, 1));
    // The fade starts from the red set just before and changes alpha alone, so the end colour is
    // still red with alpha 0.25.
    engine::TweenFade(*image, 0.25f, 0.5f);
    auto* tinted = GameObject::Create("tinted")->AddComponent<engine::Image>();
    engine::TweenColor(*tinted, Color(0, 0, 1, 0.5f), 0.5f);
    // The new image starts white, so red falls to 1 - 0.75 = 0.25 and alpha to 1 - 0.5 * 0.75 =
    // 0.625, while blue is 1 at both ends.
    host.RunFrame(0.25f);
    // Half way with the default OutQuad ease is three quarters of the change.
    const Color mid = tinted->GetColor();
    EXPECT_FLOAT_EQ(mid.r, 0.25f);
    EXPECT_FLOAT_EQ(mid.b, 1.0f);
    EXPECT_FLOAT_EQ(mid.a, 0.625f);
    EXPECT_NE(rect->localScale(), (Vector3{2, 2, 2}));  // mid-punch
    host.RunFrame(0.25f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{100, 50}));
    // The angle is compared with a tolerance, unlike the other end values, because it is read back
    // as Euler angles.
    EXPECT_NEAR(rect->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(rect->localScale(), (Vector3{2, 2, 2}));  // the punch settles exactly where it began
    EXPECT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_EQ(image->GetFillAmount(), 1.0f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(tinted->GetColor(), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

TEST(Tweens, KillByTargetAndDestroyedTargetsEndTheirTweens) {
    TestHost host;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int completes = 0;
    TweenHandle onA = engine::TweenScale(*a->transform(), 3.0f, 1.0f).OnComplete([&] { ++completes; });
    engine::SequenceHandle seq = Tweens::CreateSequence();
    seq.Append(engine::TweenLocalMove(*a->transform(), {1, 1, 1}, 1.0f));
    TweenHandle onB = engine::TweenMove(*b->transform(), {5, 0, 0}, 1.0f);
    engine::SequenceHandle other = Tweens::CreateSequence();
    int reached = 0;
    // Both tweens on b will lose their target halfway or earlier, but the callback belongs to the
    // sequence and has no target of its own.
    other.Append(engine::TweenScale(*b->transform(), 2.0f, 0.5f)).AppendCallback([&] { ++reached; });
    host.RunFrame(0.25f);

    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // The two are the scale tween and the sequence that holds the move. Neither completes, so the
    // completion count is still 0 at the end.
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    EXPECT_FALSE(onA.IsPlaying());
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));

    engine::Destroy(b);
    // Four more frames add 1 s, enough for the sequence to pass the callback at 0.5 s.
    host.RunFrames(4, 0.25f);
    EXPECT_FALSE(onB.IsPlaying());
    // The sequence outlives the tween of its destroyed target and still reaches its callback.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

TEST(Tweens, RoutinesAwaitCompletionOrKill) {
    TestHost host;
    GameObject* go = GameObject::Create("waiter");
    auto* waiter = go->AddComponent<Awaiter>();
    auto* killed = go->AddComponent<Awaiter>();
    auto* ended = go->AddComponent<Awaiter>();
    TweenHandle tween = engine::TweenScale(*go->transform(), 2.0f, 0.5f);
    TweenHandle doomed = engine::TweenMove(*go->transform(), {1, 0, 0}, 10.0f);
    waiter->StartRoutine(waiter->WaitFor(tween));
    killed->StartRoutine(killed->WaitFor(doomed));
    // An empty handle does not suspend the routine, so it runs through to its end inside
    // StartRoutine, before any frame.
    ended->StartRoutine(ended->WaitFor(TweenHandle()));
    EXPECT_EQ(ended->resumedAt, 0.0);  // nothing to wait for
    host.RunFrame(0.25f);
    // The kill comes 0.25 s into a 10 s tween. The wait must end on a kill as well as on
    // completion, or this routine would hang.
    doomed.Kill();
    host.RunFrames(4, 0.25f);
    EXPECT_GT(killed->resumedAt, 0.0);
    EXPECT_LE(killed->resumedAt, 0.5);
    // The tween ends in the frame at 0.5 s; the routine resumes on the following frame.
    EXPECT_GE(waiter->resumedAt, 0.5);
    EXPECT_LE(waiter->resumedAt, 0.75);
}

TEST(Tweens, EachContextHasItsOwnManager) {
    {
        // The inner scope destroys the first host before the second is made. The running tween and
        // the halved time scale are left behind to show that neither leaks into the next context.
        TestHost first;
        GameObject* go = GameObject::Create("left over");
        engine::TweenScale(*go->transform(), 2.0f, 10.0f);
        Tweens::SetTimeScale(0.5f);
        first.RunFrame(0.25f);
        EXPECT_EQ(Tweens::Manager().ActiveCount(), 1);
    }  // torn down with a tween still running
    TestHost second;
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
    EXPECT_EQ(Tweens::TimeScale(), 1.0f);
}

}  // namespace
