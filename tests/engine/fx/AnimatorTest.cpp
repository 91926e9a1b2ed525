/*
 * Plays animation states on a small object tree in a headless host, stepping 0.05 s frames and
 * reading the results back from the transform and the Image they drive. Each test builds a fresh
 * Prize and runs one frame so that the first state is under way. It then advances time or calls
 * Play, and checks the pose, the current state or the captured log.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/fx/Animator.h"
#include "engine/ui/Image.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorState;

constexpr float kFrame = 0.05f;

AnimatorState State(float length, bool loop, std::vector<engine::AnimationTrack> tracks) {
    AnimatorState s;
    s.length = length;
    s.loop = loop;
    s.tracks = std::move(tracks);
    return s;
}

struct Prize {
    engine::TestHost host;
    engine::GameObject* go = engine::GameObject::Create("Prize");
    engine::GameObject* glow = nullptr;
    Animator* animator = nullptr;

    Prize() {
        glow = engine::GameObject::Create("Glow", go->transform());
        glow->AddComponent<engine::RectTransform>();
        glow->AddComponent<engine::Image>();
        animator = go->AddComponent<Animator>();
        // An empty track path targets the animator's own object, while "Glow" in the next state
        // names a child. This state is added first, so it is the one that starts without a Play
        // call.
        animator->AddState("Idle", State(1.0f, true, {{"", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90), {}}}));
        animator->AddState("Get reward",
                           State(1.0f, false,
                                 {{"", AnimatedProperty::LocalScale, AnimationCurve::Linear(0, 1, 1, 2), {}},
                                  {"Glow", AnimatedProperty::GraphicAlpha, AnimationCurve::Linear(0, 0, 1, 1), {}}}));
    }
    // Adding 0.5 before the truncating cast rounds to the nearest frame, so a quotient that lands
    // just under 10 for 0.5 s still gives 10 frames.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    float Scale() const { return go->transform()->localScale().x; }
    float Angle() const { return go->transform()->localEulerAngles().z; }
    float GlowAlpha() const { return glow->GetComponent<engine::Image>()->GetColor().a; }
};

TEST(Animator, PlaysTheFirstStateFromStartAndLoopsIt) {
    Prize p;
    p.Run(kFrame);
    EXPECT_EQ(p.animator->currentState(), "Idle");
    // The frame already run is subtracted to make 1.25 s in total: 0.25 s into the second loop,
    // and 0.25 * 90 = 22.5 degrees.
    p.Run(1.25f - kFrame);
    EXPECT_NEAR(p.Angle(), 22.5f, 0.1f) << "a quarter into its second loop";
    EXPECT_TRUE(p.animator->isPlaying());
}

TEST(Animator, AStateDrivesItsTracksOnTheObjectAndBelowAndHoldsItsLastPose) {
    Prize p;
    p.Run(kFrame);
    p.animator->Play("Get reward");
    EXPECT_FLOAT_EQ(p.Scale(), 1.0f) << "the first pose applies at once";
    EXPECT_FLOAT_EQ(p.GlowAlpha(), 0.0f);
    p.Run(0.5f);
    EXPECT_NEAR(p.Scale(), 1.5f, 1e-4f);
    EXPECT_NEAR(p.GlowAlpha(), 0.5f, 1e-4f);
    // This brings the time to 1.5 s, past the state's 1 s length; without looping it stays on the
    // end pose and stops playing.
    p.Run(1.0f);
    EXPECT_FLOAT_EQ(p.Scale(), 2.0f);
    EXPECT_FALSE(p.animator->isPlaying());
    p.animator->Play("Get reward");
    EXPECT_FLOAT_EQ(p.Scale(), 1.0f) << "playing again starts over";
}

TEST(Animator, AnUnknownStateIsReportedAndChangesNothing) {
    Prize p;
    p.Run(kFrame);
    engine::LogCapture log;
    p.animator->Play("Dance");
    EXPECT_EQ(p.animator->currentState(), "Idle");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Dance"));
}

}  // namespace
