#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutJumpsAtTheEnds) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(engine::EaseName(ease));
        EXPECT_EQ(engine::EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::EaseValue(ease, 1.0f), 1.0f);
        // The formula itself must meet the ends, or a tween would jump on its first or last frame.
        EXPECT_NEAR(engine::EaseValue(ease, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(engine::EaseValue(ease, 1.0f - 1e-4f), 1.0f, 0.02f);
        // Progress outside 0..1 is held at the ends.
        EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::EaseValue(ease, 2.0f), 1.0f);
    }
}

TEST(Ease, ShapesOfTheFamilies) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InOutQuint, 0.5f, 0.5f},     {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.5f, 0.5f},      {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},   {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EaseName(c.ease));
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
    // Each Out ease is its In ease mirrored.
    for (int i = 1; i + 1 < engine::kEaseCount; i += 3) {
        const Ease in = static_cast<Ease>(i);
        const Ease out = static_cast<Ease>(i + 1);
        SCOPED_TRACE(engine::EaseName(in));
        for (float t : {0.1f, 0.3f, 0.7f}) {
            EXPECT_NEAR(engine::EaseValue(out, t), 1.0f - engine::EaseValue(in, 1.0f - t), 1e-5f);
        }
    }
    // Back overshoots below 0 going in and above 1 coming out.
    EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.8f), 1.0f);
}

}  // namespace
