#pragma once

#include <limits>
#include <vector>

namespace Glyphor {

/// A cubic spline through knots (x strictly increasing), each interval's cubic held as the pair
/// (a, b) over the straight line between its knots; ends are free or given a slope.
class CubicSpline {
public:
    static constexpr float Free = std::numeric_limits<float>::quiet_NaN();

    std::vector<float> a, b;
    /// The knots of the last fit (copied).
    std::vector<float> xOrig, yOrig;
    /// Interval of the last evaluation.
    int _lastIndex = 0;

    CubicSpline() = default;
    /// Fits at construction.
    CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope = Free,
                float endSlope = Free, bool debug = false);

    /// Fits through the knots; a NaN slope leaves that end free. Throws std::invalid_argument on an
    /// infinite slope, fewer than two knots, or x and y of different lengths.
    void Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope = Free,
             float endSlope = Free, bool debug = false);
    /// Values at the given x (not decreasing); past the last knot the last cubic goes on. Throws
    /// std::logic_error before a fit and std::invalid_argument on unsorted x.
    std::vector<float> Eval(const std::vector<float>& x, bool debug = false);
    /// First derivatives at the given x, under the same rules.
    std::vector<float> EvalSlope(const std::vector<float>& x, bool debug = false);
    std::vector<float> FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                  const std::vector<float>& xs, float startSlope = Free,
                                  float endSlope = Free, bool debug = false);
    static std::vector<float> Compute(const std::vector<float>& x, const std::vector<float>& y,
                                      const std::vector<float>& xs, float startSlope = Free,
                                      float endSlope = Free, bool debug = false);
    /// Resamples a polyline as `nOutputPoints` points of a smooth curve over cumulative chord length;
    /// the end directions are free when NaN.
    static void FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                              std::vector<float>& xs, std::vector<float>& ys, float firstDx = Free,
                              float firstDy = Free, float lastDx = Free, float lastDy = Free);
    /// Scales (dx, dy) to length 1; both NaN when either is. Throws std::invalid_argument when the
    /// vector is too short.
    static void NormalizeVector(float& dx, float& dy);

private:
    int Interval(float x);
};

}  // namespace Glyphor
