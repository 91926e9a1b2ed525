/*
 * Evaluates keyframe curves and compares them with values worked out by hand. The tests cover
 * interpolation between keys through their tangents, the order and uniqueness of keys, and how
 * times outside the key range are mapped back into it.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AnimationCurve;
using engine::CurveWrap;

TEST(AnimationCurve, HermiteThroughKeysWithTangents) {
    // A curve without keys evaluates to 0, and one with a single key returns that key's value at
    // any time.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{2.0f, 7.0f}}).Evaluate(-3.0f), 7.0f);

    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);

    // Flat tangents give the smooth step 3s^2 - 2s^3; keys are sorted whatever the order given.
    const AnimationCurve smooth({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(1.0f), 1.0f);

    // A steep tangent out of the first key overshoots the next key's value.
    const AnimationCurve overshoot({{0.0f, 0.0f, 0.0f, 6.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The fourth key field is the outgoing tangent. At s = 0.6 the smooth step gives 0.648 and the
    // tangent adds 6 * 0.096 = 0.576, about 1.22 in all.
    EXPECT_GT(overshoot.Evaluate(0.6f), 1.0f);

    // An infinite tangent holds the value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0.0f, 2.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndReplacesSameTime) {
    AnimationCurve curve;
    curve.AddKey({1.0f, 10.0f});
    curve.AddKey({0.0f, 0.0f});
    // A key at an existing time replaces the old one, so two keys remain and the value at 1
    // becomes 20.
    curve.AddKey({1.0f, 20.0f});
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 20.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    // Keys from t = 1 to t = 3, value = t - 1 (0..2).
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    struct Case {
        CurveWrap wrap;
        float time;
        float expected;
    };
    // Loop takes the offset from the first key modulo the length 2: 6.25 gives 5.25, then 1.25.
    // PingPong has a period of 4 and runs backwards in its second half: 3.5 gives offset 2.5,
    // mirrored to 1.5.
    const Case post[] = {
        {CurveWrap::Clamp, 10.0f, 2.0f},   {CurveWrap::Loop, 3.5f, 0.5f},
        {CurveWrap::Loop, 5.0f, 0.0f},     {CurveWrap::Loop, 6.25f, 1.25f},
        {CurveWrap::PingPong, 3.5f, 1.5f}, {CurveWrap::PingPong, 5.0f, 0.0f},
        {CurveWrap::PingPong, 5.5f, 0.5f},
    };
    for (const Case& c : post) {
        curve.postWrap = c.wrap;
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected);
    }
    // Negative offsets must wrap upwards: Loop at -1.5 has offset -2.5, which becomes 1.5.
    // PingPong at 0.5 has offset -0.5, mirrored to 0.5.
    const Case pre[] = {
        {CurveWrap::Clamp, -4.0f, 0.0f},   {CurveWrap::Loop, 0.5f, 1.5f},      {CurveWrap::Loop, -1.5f, 1.5f},
        {CurveWrap::PingPong, 0.5f, 0.5f}, {CurveWrap::PingPong, -1.5f, 1.5f},
    };
    for (const Case& c : pre) {
        curve.preWrap = c.wrap;
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected);
    }
}

}  // namespace
