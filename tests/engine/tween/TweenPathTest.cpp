#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::PathType;
using engine::TweenPath;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(TweenPath, MovesAtEvenSpeedAlongItsLength) {
    const TweenPath line({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}, PathType::Linear);
    EXPECT_EQ(line.Points().size(), 3u);  // the repeated point is dropped
    EXPECT_FLOAT_EQ(line.Length(), 20.0f);
    ExpectNear(line.Evaluate(0.25f), {5, 0, 0}, 1e-4f);
    ExpectNear(line.Evaluate(0.75f), {10, 5, 0}, 1e-4f);
    EXPECT_EQ(line.Evaluate(1.0f), (Vector3{10, 10, 0}));

    // A curve passes through its points; this one is symmetric, so its middle point is half way along.
    const TweenPath curve({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, PathType::CatmullRom, 10);
    EXPECT_GT(curve.Length(), 2.0f * std::sqrt(200.0f));
    ExpectNear(curve.Evaluate(0.5f), {10, 10, 0}, 0.05f);
    EXPECT_EQ(curve.Evaluate(0.0f), (Vector3{0, 0, 0}));
    EXPECT_EQ(curve.Evaluate(1.0f), (Vector3{20, 0, 0}));
    // Equal steps along the curve cover (nearly) equal distances, on the flank as over the top.
    auto arc = [&](float from, float to) {
        float sum = 0.0f;
        for (int i = 0; i < 20; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / 20.0f;
            const float b = from + (to - from) * static_cast<float>(i + 1) / 20.0f;
            sum += Vector3::Distance(curve.Evaluate(a), curve.Evaluate(b));
        }
        return sum;
    };
    EXPECT_NEAR(arc(0.1f, 0.2f), 0.1f * curve.Length(), 0.03f * curve.Length() * 0.1f);
    EXPECT_NEAR(arc(0.45f, 0.55f), 0.1f * curve.Length(), 0.03f * curve.Length() * 0.1f);

    // A path whose points all coincide stays at that point.
    const TweenPath collapsed({{3, 4, 5}, {3, 4, 5}, {3, 4, 5}}, PathType::CatmullRom);
    EXPECT_EQ(collapsed.Length(), 0.0f);
    EXPECT_EQ(collapsed.Evaluate(0.5f), (Vector3{3, 4, 5}));
}

TEST(PathTween, StartsWhereTheTargetIsAndEndsOnTheLastPoint) {
    engine::TweenManager m;
    Vector3 position{0, 0, 7};
    auto tween = std::make_unique<engine::PathTween>(
        [&] { return position; }, [&](const Vector3& v) { position = v; },
        std::vector<Vector3>{{10, 0, -3}, {10, 10, 99}}, 2.0f, PathType::Linear, engine::PathMode::Plane2D);
    m.Add(std::move(tween)).SetEase(engine::Ease::Linear);
    m.Update(1.0f, 1.0f);
    ExpectNear(position, {10, 0, 7}, 1e-4f);  // z stays in the plane of the start
    m.Update(1.0f, 1.0f);
    EXPECT_EQ(position, (Vector3{10, 10, 7}));
    EXPECT_EQ(m.ActiveCount(), 0);
}

}  // namespace
