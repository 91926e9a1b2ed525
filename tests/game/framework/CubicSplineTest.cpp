/*
 * Checks a cubic spline and a tridiagonal solver with small inputs whose answers can be worked out
 * by hand. A spline is fitted first, by constructor or Fit, and then evaluated for values or
 * slopes at ascending positions; the static calls do the whole job at once. Computed floats are
 * compared with a tolerance.
 */
#include "game/framework/CubicSpline.h"
#include "game/framework/TriDiagonalMatrixF.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using Glyphor::CubicSpline;
using Glyphor::TriDiagonalMatrixF;

TEST(CubicSplineTest, FreeEndsPassThroughTheKnots) {
    const std::vector<float> x{0, 1, 2}, y{0, 1, 0};
    const std::vector<float> v = CubicSpline::Compute(x, y, {0, 1, 2});
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(v[i], y[i], 1e-5f);
    CubicSpline s(x, y);
    const std::vector<float> slope = s.EvalSlope({1.0f});
    EXPECT_NEAR(slope[0], 0.0f, 1e-5f);  // symmetric peak
    const std::vector<float> mid = s.Eval({0.5f, 1.5f});
    EXPECT_NEAR(mid[0], mid[1], 1e-5f);
    EXPECT_GT(mid[0], 0.5f);  // curved above the chord
}

TEST(CubicSplineTest, DebugWritesEachEvaluation) {
    engine::LogCapture log;
    CubicSpline s({0, 1, 2}, {0, 1, 0});
    s.Eval({0.5f, 1.5f}, true);
    s.EvalSlope({1.5f}, true);
    // j is the interval and t the share of it covered: 1.5 lies half way through interval 1. The
    // line with [0] must come from EvalSlope, since 1.5 was the second item given to Eval.
    EXPECT_TRUE(log.Contains("xs = 0.5, j = 0, t = 0.5"));
    EXPECT_TRUE(log.Contains("xs = 1.5, j = 1, t = 0.5"));
    EXPECT_TRUE(log.Contains("[0]: xs = 1.5, j = 1, t = 0.5"));
}

TEST(CubicSplineTest, GivenSlopesAreKept) {
    // The points lie on a line of slope 1, so 3 and -1 at the ends can only come from the
    // arguments.
    CubicSpline s({0, 1, 2}, {0, 1, 2}, 3.0f, -1.0f);
    const std::vector<float> slopes = s.EvalSlope({0.0f, 2.0f});
    EXPECT_NEAR(slopes[0], 3.0f, 1e-4f);
    EXPECT_NEAR(slopes[1], -1.0f, 1e-4f);
}

TEST(CubicSplineTest, MisuseIsReported) {
    CubicSpline s;
    EXPECT_THROW(s.Eval({0.0f}), std::logic_error);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(s.Fit({0, 1}, {0, 1}, inf), std::invalid_argument);
    EXPECT_THROW(s.Fit({0}, {0}), std::invalid_argument);
    s.Fit({0, 1, 2}, {0, 1, 0});
    EXPECT_THROW(s.Eval({1.5f, 0.5f}), std::invalid_argument);
    float dx = 0, dy = 0;
    EXPECT_THROW(CubicSpline::NormalizeVector(dx, dy), std::invalid_argument);
    // A zero length is refused, but a NaN gets past that check and spreads to both parts.
    dx = 3;
    dy = std::nanf("");
    CubicSpline::NormalizeVector(dx, dy);
    EXPECT_TRUE(std::isnan(dx) && std::isnan(dy));
}

TEST(CubicSplineTest, ParametricResampleKeepsTheEndsAndEvenSpacing) {
    std::vector<float> xs, ys;
    // A length of 20 with 5 points makes 4 gaps of 5.
    CubicSpline::FitParametric({0, 10, 20}, {0, 0, 0}, 5, xs, ys);
    ASSERT_EQ(xs.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(xs[i], 5.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(ys[i], 0.0f, 1e-5f);
    }
}

TEST(CubicSplineTest, TriDiagonalSolveAndCells) {
    TriDiagonalMatrixF m(3);
    m.Set(0, 0, 2);
    m.Set(0, 1, 1);
    m.Set(1, 0, 1);
    m.Set(1, 1, 2);
    m.Set(1, 2, 1);
    m.Set(2, 1, 1);
    m.Set(2, 2, 2);
    // Cells more than one step off the diagonal cannot be written, yet they can be read and give
    // 0.
    EXPECT_THROW(m.Set(0, 2, 1), std::invalid_argument);
    EXPECT_EQ(m(0, 2), 0.0f);
    // M (1, 2, 3) = (4, 8, 8)
    const std::vector<float> x = m.Solve({4, 8, 8});
    EXPECT_NEAR(x[0], 1.0f, 1e-5f);
    EXPECT_NEAR(x[1], 2.0f, 1e-5f);
    EXPECT_NEAR(x[2], 3.0f, 1e-5f);
    EXPECT_THROW(m.Solve({1, 2}), std::invalid_argument);
    EXPECT_EQ(m.ToDisplayString("0.0", "> "), "> 2.0, 1.0, 0.0\n> 1.0, 2.0, 1.0\n> 0.0, 1.0, 2.0\n");
    EXPECT_EQ(TriDiagonalMatrixF(0).ToDisplayString(), "0x0 Matrix");
}

}  // namespace
