/*
 * Drives the two UIAnimation classes with fixed frames of a quarter second and reads the animated
 * properties after known frame counts. A factory call sets up a tween on an object, Play starts
 * it, frames move it through its delay and its legs, and a one-shot tween then reports its end and
 * removes itself. Looping tweens never report an end. Most cases use the Glyphor class; a typed
 * suite repeats the shared behaviour for both classes, and the text swap is tested on the zentu
 * one.
 */
#include "game/framework/zentu/UIAnimation.h"
#include "game/framework/glyphor/UIAnimation.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using Anim = Glyphor::UIAnimation;
using Type = Anim::Type;

constexpr float kDt = 0.25f;  // exact in binary, so cycle ends land on frames

// Initialised in declaration order: the object needs the host, and the rect transform needs the
// object.
struct UIAnimationTest : ::testing::Test {
    engine::TestHost host;
    GameObject* go = GameObject::Create("Box");
    RectTransform* rt = go->AddComponent<RectTransform>();

    // Each frame lasts kDt, so a tween of one second takes 4 frames and one of half a second takes
    // 2.
    void Frames(int n) { host.RunFrames(n, kDt); }
};

struct TypeCase {
    Type type;
    std::function<float(RectTransform&)> read;
    std::function<float(RectTransform&)> other;  // a neighbouring value that must stay
};

TEST_F(UIAnimationTest, EveryTypeMovesItsOwnPropertyOnly) {
    const std::vector<TypeCase> cases = {
        {Type::PositionX, [](RectTransform& r) { return r.anchoredPosition().x; },
         [](RectTransform& r) { return r.anchoredPosition().y; }},
        {Type::PositionY, [](RectTransform& r) { return r.anchoredPosition().y; },
         [](RectTransform& r) { return r.anchoredPosition().x; }},
        {Type::ScaleX, [](RectTransform& r) { return r.localScale().x; },
         [](RectTransform& r) { return r.localScale().y; }},
        {Type::ScaleY, [](RectTransform& r) { return r.localScale().y; },
         [](RectTransform& r) { return r.localScale().x; }},
        {Type::RotationZ, [](RectTransform& r) { return r.localEulerAngles().z; },
         [](RectTransform& r) { return r.localScale().x; }},
        {Type::Width, [](RectTransform& r) { return r.sizeDelta().x; },
         [](RectTransform& r) { return r.sizeDelta().y; }},
        {Type::Height, [](RectTransform& r) { return r.sizeDelta().y; },
         [](RectTransform& r) { return r.sizeDelta().x; }},
        {Type::Alpha, [](RectTransform& r) { return r.GetComponent<engine::CanvasGroup>()->GetAlpha(); },
         [](RectTransform& r) { return r.anchoredPosition().x; }},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(Anim::TypeName(c.type));
        // A host of its own for each case, so no earlier tween or changed value can affect this
        // one.
        engine::TestHost h;
        GameObject* g = GameObject::Create("Box");
        auto* r = g->AddComponent<RectTransform>();
        // Position and size get values that differ from each other and from zero, so a tween
        // writing to the wrong axis shows up in the neighbour check.
        r->SetAnchoredPosition({3, 4});
        r->SetSizeDelta({50, 60});
        const float before = c.other(*r);
        // Alpha gets its own numbers because it runs from 0 to 1, while 20 to 40 suits the other
        // types.
        const float to = c.type == Type::Alpha ? 0.2f : 40.0f;
        const float from = c.type == Type::Alpha ? 1.0f : 20.0f;
        Anim* a = Anim::CreateAnimation(c.type, g, false, from, to, 1.0f);
        // Keeps the component after the end. For Alpha this is needed: a finished tween takes the
        // canvas group it added with it, and the read after the last frame would then find none.
        a->destroyOnFinish = false;
        a->Play();
        h.RunFrames(2, kDt);
        // Two frames are half of the second: 20 + (40 - 20) x 0.5 = 30, and for alpha 1 + (0.2 -
        // 1) x 0.5 = 0.6.
        EXPECT_NEAR(c.read(*r), c.type == Type::Alpha ? 0.6f : 30.0f, 1e-3f);
        h.RunFrames(2, kDt);
        EXPECT_NEAR(c.read(*r), to, 1e-3f);
        EXPECT_NEAR(c.other(*r), before, 1e-4f);
    }
}

TEST_F(UIAnimationTest, StylesEaseTheProgress) {
    // The middle key reaches 1.5 at time 0.5, so a custom curve may carry the value past its
    // target: 100 x 1.5 = 150.
    engine::AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    // The expected values at half time follow a cubic ease: 0.5 x 0.5 x 0.5 = 0.125 gives 12.5 for
    // EaseIn, and 1 - 0.125 gives 87.5 for EaseOut.
    const std::vector<std::pair<Anim::Style, float>> cases = {{Anim::Style::Linear, 50.0f},
                                                              {Anim::Style::EaseIn, 12.5f},
                                                              {Anim::Style::EaseOut, 87.5f},
                                                              {Anim::Style::Custom, 150.0f}};
    for (const auto& [style, atHalf] : cases) {
        Anim* a = Anim::PositionX(rt, 0.0f, 100.0f, 1.0f);
        a->style = style;
        // Set for every style, which also shows that the three built-in styles ignore it.
        a->animationCurve = overshoot;
        a->Play();
        Frames(2);
        EXPECT_NEAR(rt->anchoredPosition().x, atHalf, 1e-3f) << static_cast<int>(style);
        // Stopped halfway, so it doesn't run on into the pass for the next style.
        a->Stop();
    }
}

TEST_F(UIAnimationTest, ZeroDurationEndsOnTheFirstFrameAndRemovesItself) {
    int finished = 0;
    // With a duration of 0, progress can't be found by dividing by it. One frame has to land
    // exactly on 7, report once and remove the component.
    Anim* a = Anim::PositionY(rt, 0.0f, 7.0f, 0.0f);
    a->OnAnimationFinished.AddListener([&](GameObject* obj) {
        EXPECT_EQ(obj, go);
        ++finished;
    });
    a->Play();
    Frames(1);
    EXPECT_EQ(rt->anchoredPosition().y, 7.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Anim::GetAnimation(go, Type::PositionY), nullptr);
    // The next factory call makes a fresh component.
    Anim* b = Anim::PositionY(rt, 1.0f, 0.5f);
    EXPECT_NE(b, nullptr);
    // An empty listener list shows that this is a new component. Comparing pointers with the old
    // one would prove little, as a freed address can be used again.
    EXPECT_FALSE(b->OnAnimationFinished.ListenerCount() > 0);
}

TEST_F(UIAnimationTest, FactoryReusesTheRunningTweenAndKeepsItsSettings) {
    int finished = 0;
    Anim* a = Anim::ScaleX(rt, 1.0f, 3.0f, 1.0f);
    a->style = Anim::Style::EaseIn;
    a->OnAnimationFinished.AddListener([&](GameObject*) { ++finished; });
    a->Play();
    Frames(2);
    // This form takes only a target and a duration, and starts from the current value. The running
    // tween is retargeted, so its style and listeners stay.
    Anim* b = Anim::ScaleX(rt, 5.0f, 1.0f);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->style, Anim::Style::EaseIn);
    // EaseIn at half time gives 1 + 2 x 0.125 = 1.25. The linear run from there passes 1.25 + 3.75
    // x 0.5 = 3.125 after two frames.
    const float from = rt->localScale().x;
    b->style = Anim::Style::Linear;
    b->Play();
    EXPECT_EQ(b->elapsedTime, 0.0f);
    Frames(2);
    EXPECT_NEAR(rt->localScale().x, from + (5.0f - from) * 0.5f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(rt->localScale().x, 5.0f, 1e-4f);
    EXPECT_EQ(finished, 1);  // the handler added before the retarget is still there
    // Only one component was ever involved, and it removed itself on finishing.
    EXPECT_EQ(go->GetComponents<Anim>().size(), 0u);
}

TEST_F(UIAnimationTest, RepeatWithCurrentFromStaysAtTheEndAfterTheFirstCycle) {
    // No start value is given, so each cycle begins where the property is. The first goes from 0
    // to 10, and later ones from 10 to 10.
    Anim* a = Anim::PositionX(rt, 10.0f, 0.5f);
    a->loopType = Anim::LoopType::Repeat;
    a->Play();
    Frames(2);
    EXPECT_NEAR(rt->anchoredPosition().x, 10.0f, 1e-4f);
    // An odd count on purpose: 5 frames end in the middle of a 2-frame cycle, where a tween with a
    // fixed start at 0 would show 5.
    Frames(5);
    EXPECT_NEAR(rt->anchoredPosition().x, 10.0f, 1e-4f);
    EXPECT_TRUE(a->IsAlive());
}

TEST_F(UIAnimationTest, ReversePingPongsWithTheDelayBeforeEveryLegAndNeverFinishes) {
    int finished = 0;
    Anim* a = Anim::PositionX(rt, 0.0f, 8.0f, 0.5f);
    a->loopType = Anim::LoopType::Reverse;
    // As long as the leg itself, so each leg takes 4 frames, two waiting and two moving, and 12
    // frames cover up, down and up again.
    a->startDelay = 0.5f;
    a->OnAnimationFinished.AddListener([&](GameObject*) { ++finished; });
    a->Play();
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        xs.push_back(rt->anchoredPosition().x);
    }
    // delay, delay, leg up; delay, delay, leg down; ...
    const std::vector<float> expected = {0, 0, 4, 8, 8, 8, 4, 0, 0, 0, 4, 8};
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(a->IsAlive());
}

TEST_F(UIAnimationTest, TweenStoppedDuringItsDelayNeverStarts) {
    Anim* a = Anim::PositionX(rt, 0.0f, 8.0f, 0.5f);
    a->startDelay = 0.5f;
    a->Play();
    Frames(1);
    // One frame into a delay of two. The 8 frames that follow would be enough for the whole tween
    // if the stop hadn't cancelled the wait.
    a->Stop();
    Frames(8);
    EXPECT_EQ(rt->anchoredPosition().x, 0.0f);
    EXPECT_FALSE(a->IsPlaying());
    // Stopping isn't finishing, so the component stays on the object.
    EXPECT_TRUE(a->IsAlive());
}

TEST_F(UIAnimationTest, StartOnFirstFrameShowsTheStartDuringTheDelay) {
    // Far from both ends of the tween, so the 5 read right after Play must have been written by
    // it.
    rt->SetAnchoredPosition({99, 0});
    Anim* a = Anim::PositionX(rt, 5.0f, 8.0f, 0.5f);
    a->startDelay = 0.5f;
    a->startOnFirstFrame = true;
    a->Play();
    EXPECT_EQ(rt->anchoredPosition().x, 5.0f);
    // During the delay the start value is already shown, but the tween doesn't count as playing
    // yet.
    EXPECT_FALSE(a->IsPlaying());
    Frames(2);
    EXPECT_EQ(rt->anchoredPosition().x, 5.0f);
    Frames(2);
    EXPECT_NEAR(rt->anchoredPosition().x, 8.0f, 1e-4f);
}

TEST_F(UIAnimationTest, AlphaAddsANonBlockingGroupThatGoesWithTheTween) {
    Anim* a = Anim::Alpha(go, 0.0f, 0.5f);
    a->Play();
    auto* cg = go->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(cg, nullptr);
    // The group is there for fading only, and must not start catching input meant for what lies
    // behind it.
    EXPECT_FALSE(cg->blocksRaycasts);
    // Two frames cover the half second. One more is run before checking that the group has gone as
    // well.
    Frames(3);
    EXPECT_EQ(go->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(UIAnimationTest, MissingComponentIsReportedAndNothingPlays) {
    // Has no RectTransform, which Width needs. The factory still returns a tween; the problem is
    // reported by Play, naming the type and the object.
    GameObject* plain = GameObject::Create("Plain");
    engine::LogCapture log;
    Anim* a = Anim::Width(plain->transform(), 10.0f, 1.0f);
    a->Play();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[UIAnimation]"));
    EXPECT_TRUE(log.Contains("Width"));
    EXPECT_TRUE(log.Contains("Plain"));
    Anim* c = Anim::CreateColorAnimation(plain, true, engine::Color::white(), engine::Color::red(), 1.0f);
    // Drops the earlier error, so the match below can only come from the colour tween, which needs
    // a Graphic.
    log.Clear();
    c->Play();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Graphic"));
}

TEST_F(UIAnimationTest, ColourChannelsAreClampedAndToOnlyStartsFromTheCurrentColour) {
    auto* img = go->AddComponent<engine::Image>();
    img->SetColor({0, 0, 0, 1});
    Anim* a = Anim::Color(img, engine::Color{1, 1, 1, 1}, 1.0f);
    a->style = Anim::Style::Custom;
    // Rises to 2, so progress doubles: half time gives exactly 1.0, and three quarters would give
    // 1.5, above what a channel may hold.
    a->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    a->Play();
    Frames(2);
    EXPECT_NEAR(img->GetColor().r, 1.0f, 1e-4f);  // 0 + 1 x 1.0
    Frames(1);
    EXPECT_EQ(img->GetColor().g, 1.0f);  // would be 1.5 unclamped
}

TEST_F(UIAnimationTest, PlayAndStopById) {
    Anim* a = go->AddComponent<Anim>();
    a->id = "intro";
    a->type = Type::PositionX;
    a->toValue = 4.0f;
    a->duration = 1.0f;
    // Keeps this tween from finishing by itself, so only the stop by id can end it.
    a->loopType = Anim::LoopType::Repeat;
    Anim* b = go->AddComponent<Anim>();
    b->id = "other";
    b->type = Type::PositionY;
    b->toValue = 4.0f;
    b->duration = 1.0f;
    Anim::PlayAllById(go, "intro");
    EXPECT_TRUE(a->IsPlaying());
    // Shares the object with the first tween but has another id, so playing "intro" must leave it
    // alone.
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_EQ(Anim::GetAnimationsById(go, "intro"), std::vector<Anim*>{a});
    Anim::StopAllById(go, "intro");
    EXPECT_FALSE(a->IsPlaying());
    Anim::DestroyAllAnimations(go);
    // Both are marked destroyed at once, while the components leave the object only with the next
    // frame.
    EXPECT_TRUE(a->isDestroyed && b->isDestroyed);
    Frames(1);
    EXPECT_TRUE(go->GetComponents<Anim>().empty());
}

// Both names share one design: the same factories, loops, finish events and removal.
template <class A>
struct BothAnimationsTest : ::testing::Test {};
using BothAnimations = ::testing::Types<Glyphor::UIAnimation, zentu::UIAnimation>;
// Runs the suite once for each class, with TypeParam naming the class under test.
TYPED_TEST_SUITE(BothAnimationsTest, BothAnimations);

TYPED_TEST(BothAnimationsTest, LoopsNeverFinishAndOneShotsFinishOnceAndGo) {
    engine::TestHost host;
    GameObject* go = GameObject::Create("Box");
    auto* rt = go->AddComponent<RectTransform>();
    int finished = 0;
    // The one-shot and the loop use different types on the same object, so both run side by side.
    // They share one counter, and any finish reported by the loop would push it past 1.
    TypeParam* once = TypeParam::Height(rt, 10.0f, 20.0f, 0.5f);
    once->OnAnimationFinished.AddListener([&](GameObject*) { ++finished; });
    once->Play();
    TypeParam* loop = TypeParam::ScaleY(rt, 1.0f, 2.0f, 0.5f);
    loop->loopType = TypeParam::LoopType::Repeat;
    loop->OnAnimationFinished.AddListener([&](GameObject*) { ++finished; });
    loop->Play();
    host.RunFrames(2, kDt);
    EXPECT_EQ(rt->sizeDelta().y, 20.0f);
    EXPECT_EQ(finished, 1);
    host.RunFrame(kDt);
    EXPECT_EQ(TypeParam::GetAnimation(go, TypeParam::Type::Height), nullptr);
    EXPECT_NEAR(rt->localScale().y, 1.5f, 1e-4f);  // the repeat restarted from its fixed start
    // Ten frames in all make five cycles of the loop, and the counter still holds only the
    // one-shot's finish.
    host.RunFrames(7, kDt);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(loop->IsPlaying());
}

struct SwapTextTest : UIAnimationTest {
    // Uses go from the base fixture, which is complete before this initialiser runs.
    engine::Text* label = go->AddComponent<engine::Text>();
};

TEST_F(SwapTextTest, FadesOutSwapsAndFadesBackToOpaque) {
    label->SetText("old");
    // Starts half transparent to show that the fade back ends at full opacity, not at the alpha
    // the label had before.
    label->SetColor({1, 1, 1, 0.5f});
    zentu::UIAnimation::SwapText(label, "new", 1.0f);
    // The duration covers both halves: 0.5 s out and 0.5 s in. The text changes at the turning
    // point, where alpha is exactly 0 and the change can't be seen.
    Frames(2);
    EXPECT_EQ(label->GetText(), "new");
    EXPECT_EQ(label->GetColor().a, 0.0f);
    Frames(2);
    EXPECT_EQ(label->GetText(), "new");
    EXPECT_EQ(label->GetColor().a, 1.0f);
}

TEST_F(SwapTextTest, SecondSwapDuringTheFadeOutRestartsItAndItsTextWins) {
    label->SetText("old");
    std::vector<std::string> shown;
    zentu::UIAnimation::SwapText(label, "first", 1.0f);
    // Halfway through the first fade out, with "first" not shown yet.
    Frames(1);
    EXPECT_LT(label->GetColor().a, 1.0f);
    zentu::UIAnimation::SwapText(label, "second", 1.0f);
    // The second call takes over the running tween. Two at once would fight over the same alpha.
    EXPECT_EQ(go->GetComponents<zentu::UIAnimation>().size(), 1u);
    // Without a restart the first fade out would reach 0 on this frame. The restarted one is only
    // halfway and gets there a frame later, with "second" as the text.
    Frames(1);
    EXPECT_GT(label->GetColor().a, 0.0f);  // restarted from full opacity
    Frames(1);
    EXPECT_EQ(label->GetText(), "second");
    EXPECT_EQ(label->GetColor().a, 0.0f);
    Frames(2);
    EXPECT_EQ(label->GetText(), "second");
    EXPECT_EQ(label->GetColor().a, 1.0f);
    // Extra frames after the fade in, so that the finished tween has time to remove itself.
    Frames(2);
    EXPECT_TRUE(go->GetComponents<zentu::UIAnimation>().empty());
}

}  // namespace
