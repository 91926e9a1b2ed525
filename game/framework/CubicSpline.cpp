/*
 * Fits a smooth curve through knots by solving a tridiagonal system for the slope at each knot,
 * then storing two coefficients per interval that bend the straight line between neighbouring
 * knots. Evaluation needs an earlier fit and walks the intervals from left to right with one
 * cursor, _lastIndex. Both evaluators reset and move that cursor, so one object can't run two
 * evaluations at the same time. The parametric form fits x and y separately against the distance
 * along the polyline.
 */
#include "game/framework/CubicSpline.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/framework/TriDiagonalMatrixF.h"

namespace Glyphor {
namespace {

// Shortest text that reads back as the same number ("0.5", "2").
std::string Num(float v) {
    // to_chars writes no terminating zero, so the string is built up to the end pointer it
    // returns.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

CubicSpline::CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                         float endSlope, bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
}

// Solves for the knot slopes k, then derives a and b from them. Knots (0,0), (1,1), (2,0) with
// free ends give the rows 2 1 0, 1 4 1 and 0 1 2 with right side 3, 0, -3. The slopes are then
// 1.5, 0, -1.5, which makes a = {0.5, 1} and b = {1, 0.5}.
void CubicSpline::Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope,
                      float endSlope, bool) {
    if (std::isinf(startSlope) || std::isinf(endSlope))
        throw std::invalid_argument("startSlope and endSlope cannot be infinity.");
    if (x.size() != y.size()) throw std::invalid_argument("x and y must have the same length.");
    if (x.size() < 2) throw std::invalid_argument("At least two knots are needed to fit a spline.");
    // The argument checks come before the first write, so a call they reject leaves the previous
    // fit usable.
    xOrig = x;
    yOrig = y;
    const int n = static_cast<int>(x.size());
    TriDiagonalMatrixF m(n);
    std::vector<float> r(static_cast<std::size_t>(n));
    auto at = [](const std::vector<float>& v, int i) { return v[static_cast<std::size_t>(i)]; };
    // A free end asks for a zero second derivative there; a given slope reduces the row to k[0] =
    // startSlope.
    if (std::isnan(startSlope)) {
        const float dx = at(x, 1) - at(x, 0);
        m.C[0] = 1.0f / dx;
        m.B[0] = 2.0f * m.C[0];
        r[0] = 3.0f * (at(y, 1) - at(y, 0)) / (dx * dx);
    } else {
        m.B[0] = 1.0f;
        r[0] = startSlope;
    }
    // Each inner row makes the second derivatives of the two cubics meeting at knot i equal. With
    // two knots the loop doesn't run and the end rows alone decide the curve.
    for (int i = 1; i < n - 1; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const float dx1 = at(x, i) - at(x, i - 1);
        const float dx2 = at(x, i + 1) - at(x, i);
        m.A[s] = 1.0f / dx1;
        m.C[s] = 1.0f / dx2;
        m.B[s] = 2.0f * (m.A[s] + m.C[s]);
        r[s] = 3.0f * ((at(y, i) - at(y, i - 1)) / (dx1 * dx1) + (at(y, i + 1) - at(y, i)) / (dx2 * dx2));
    }
    const auto last = static_cast<std::size_t>(n - 1);
    if (std::isnan(endSlope)) {
        const float dx = at(x, n - 1) - at(x, n - 2);
        m.A[last] = 1.0f / dx;
        m.B[last] = 2.0f * m.A[last];
        r[last] = 3.0f * (at(y, n - 1) - at(y, n - 2)) / (dx * dx);
    } else {
        m.B[last] = 1.0f;
        r[last] = endSlope;
    }
    const std::vector<float> k = m.Solve(r);
    a.assign(last, 0.0f);
    b.assign(last, 0.0f);
    // a and b hold how far the end slopes, scaled by dx, depart from the straight rise dy, b with
    // the opposite sign. When both are 0 the interval is a straight line.
    for (std::size_t i = 1; i <= last; ++i) {
        const float dx = x[i] - x[i - 1];
        const float dy = y[i] - y[i - 1];
        a[i - 1] = k[i - 1] * dx - dy;
        b[i - 1] = -k[i] * dx + dy;
    }
}

// Moves the cursor forward only. An x equal to an inner knot stays in the interval on its left,
// and the cursor stops at the last interval so that larger x extrapolate. An x below the cursor's
// left knot throws, which includes any x before the first knot.
int CubicSpline::Interval(float x) {
    const int n = static_cast<int>(xOrig.size());
    if (x < xOrig[static_cast<std::size_t>(_lastIndex)])
        throw std::invalid_argument("The X values to evaluate must be sorted.");
    while (_lastIndex < n - 2 && x > xOrig[static_cast<std::size_t>(_lastIndex + 1)]) ++_lastIndex;
    return _lastIndex;
}

std::vector<float> CubicSpline::Eval(const std::vector<float>& x, bool debug) {
    // A fit leaves at least one interval, so an empty a means that nothing has been fitted yet.
    if (a.empty()) throw std::logic_error("Fit must be called before you can evaluate.");
    std::vector<float> out(x.size());
    _lastIndex = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const auto j = static_cast<std::size_t>(Interval(x[i]));
        const float t = (x[i] - xOrig[j]) / (xOrig[j + 1] - xOrig[j]);
        // The factor t * (1 - t) is 0 at both ends, so the curve passes through the knots. In the
        // example at Fit, x = 0.5 gives 0.5 + 0.25 * (0.25 + 0.5) = 0.6875.
        out[i] = (1 - t) * yOrig[j] + t * yOrig[j + 1] + t * (1 - t) * (a[j] * (1 - t) + b[j] * t);
        if (debug) engine::Log::Info("xs = " + Num(x[i]) + ", j = " + std::to_string(j) + ", t = " + Num(t));
    }
    return out;
}

std::vector<float> CubicSpline::EvalSlope(const std::vector<float>& x, bool debug) {
    if (a.empty()) throw std::logic_error("Fit must be called before you can evaluate.");
    std::vector<float> out(x.size());
    _lastIndex = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const auto j = static_cast<std::size_t>(Interval(x[i]));
        const float dx = xOrig[j + 1] - xOrig[j];
        const float t = (x[i] - xOrig[j]) / dx;
        // The derivative of Eval's formula by t, divided by dx because t covers the interval in
        // steps of 1 / dx. The same example at x = 0.5 gives 1 + 0 + 0.25 * 0.5 = 1.125.
        out[i] = (yOrig[j + 1] - yOrig[j]) / dx + (1 - 2 * t) * (a[j] * (1 - t) + b[j] * t) / dx +
                 t * (1 - t) * (b[j] - a[j]) / dx;
        if (debug) {
            std::string line(1, '[');
            line += std::to_string(i);
            line += "]: xs = " + Num(x[i]) + ", j = " + std::to_string(j) + ", t = " + Num(t);
            engine::Log::Info(line);
        }
    }
    return out;
}

std::vector<float> CubicSpline::FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                           const std::vector<float>& xs, float startSlope, float endSlope,
                                           bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
    return Eval(xs, debug);
}

std::vector<float> CubicSpline::Compute(const std::vector<float>& x, const std::vector<float>& y,
                                        const std::vector<float>& xs, float startSlope, float endSlope,
                                        bool debug) {
    CubicSpline spline;
    return spline.FitAndEval(x, y, xs, startSlope, endSlope, debug);
}

void CubicSpline::NormalizeVector(float& dx, float& dy) {
    if (std::isnan(dx) || std::isnan(dy)) {
        // One NaN frees both components, so the x fit and the y fit agree on whether that end is
        // free.
        dx = dy = Free;
        return;
    }
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= std::numeric_limits<float>::min())
        throw std::invalid_argument("The input vector is too small to be normalized.");
    dx /= length;
    dy /= length;
}

void CubicSpline::FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                                std::vector<float>& xs, std::vector<float>& ys, float firstDx, float firstDy,
                                float lastDx, float lastDy) {
    const std::size_t n = x.size();
    if (n < 2 || y.size() != n) throw std::invalid_argument("At least two points of x and y are needed.");
    std::vector<float> dists(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i)
        dists[i] = dists[i - 1] + std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
    const float total = dists[n - 1];
    // A count of zero or less gives empty outputs. A count of 1 gives only the curve's start, with
    // the step set to 0 to avoid dividing by zero.
    const std::size_t count = nOutputPoints > 0 ? static_cast<std::size_t>(nOutputPoints) : 0;
    std::vector<float> times(count, 0.0f);
    const float step = count > 1 ? total / static_cast<float>(count - 1) : 0.0f;
    for (std::size_t i = 1; i < count; ++i) times[i] = times[i - 1] + step;
    NormalizeVector(firstDx, firstDy);
    NormalizeVector(lastDx, lastDy);
    CubicSpline spline;
    // A NaN direction stays NaN after the division, so Fit still sees a free end. The second fit
    // overwrites the first one's coefficients, so xs has to be evaluated before it.
    xs = spline.FitAndEval(dists, x, times, firstDx / total, lastDx / total);
    ys = spline.FitAndEval(dists, y, times, firstDy / total, lastDy / total);
}

}  // namespace Glyphor
