/*
 * Checks the rotation, colour and rounding maths against fixed inputs. Rotations are judged by
 * their effect on vectors, since Euler angles are not unique, while colours and rounded integers
 * are compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

#include <utility>

using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Vector3;

TEST(Math, EulerAnglesRoundTripAndRotateVectors) {
    const Vector3 cases[] = {{0, 0, 90}, {0, 0, 270}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {80, 200, 350}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // The same rotation may come back under other angles; compare what it does to vectors.
        for (Vector3 v : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}) {
            Vector3 a = Quaternion::Euler(e) * v;
            Vector3 b = Quaternion::Euler(back) * v;
            EXPECT_NEAR(a.x, b.x, 1e-4f);
            EXPECT_NEAR(a.y, b.y, 1e-4f);
            EXPECT_NEAR(a.z, b.z, 1e-4f);
        }
    }
    Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    // Angles are reported from 0 upwards, so -90 comes back as 270.
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270.0f, 1e-3f);
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(half.eulerAngles().z, 45.0f, 1e-3f);
}

TEST(Math, ColourConversionsRoundAndClamp) {
    // 0.5 * 255 is 127.5 and becomes 128, while the out-of-range 2.0 is held at 255.
    EXPECT_EQ(Color32::FromColor({1.0f, 0.5f, 0.0f, 2.0f}), Color32(255, 128, 0, 255));
    // 0.998 * 255 is about 254.49, so rounding gives 254, and the negative channel is held at 0.
    EXPECT_EQ(Color32::FromColor({-1.0f, 0.2f, 0.998f, 0.0f}), Color32(0, 51, 254, 0));
    EXPECT_EQ(Color32::FromColor(Color32(12, 34, 56, 78).ToColor()), Color32(12, 34, 56, 78));
    // A factor past 1 stops at the end colour instead of extrapolating.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
}

TEST(Math, RoundsHalvesToEven) {
    // A tie goes to the even neighbour: 58.5 gives 58 but 59.5 gives 60. Halves are exact in a
    // float, so these are true ties.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},    {-0.5f, 0}, {-1.5f, -2},
                                           {59.5f, 60}, {58.5f, 58}, {2.4999f, 2}, {-2.6f, -3}};
    for (auto [v, expected] : cases) EXPECT_EQ(engine::Mathf::RoundToInt(v), expected) << v;
}
