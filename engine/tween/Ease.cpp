/*
 * Maps a tween's progress onto a curve picked by an Ease value, with no state kept between calls.
 * EaseValue is the way in: it settles progress at or beyond the ends itself and passes just the
 * values strictly between 0 and 1 to Evaluate. Evaluate picks a closed formula, built from the
 * power and bounce helpers where a family shares one shape. EaseName is separate and turns the
 * same enum into text through a table indexed by its value.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float PowerIn(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float PowerOut(float t, int n) {
    return 1.0f - PowerIn(1.0f - t, n);
}

// Joins two half-size copies of the power curve at t = 0.5, the second one mirrored. With n = 2, t
// = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float PowerInOut(float t, int n) {
    if (t < 0.5f) return PowerIn(2.0f * t, n) * 0.5f;
    return 1.0f - PowerIn(2.0f - 2.0f * t, n) * 0.5f;
}

// Four parabolas of equal steepness that meet at height 1. Because n equals d squared, the first
// reaches 1 exactly at t = 1/d; the later ones have their low points at 0.75, 0.9375 and 0.984375,
// so the rebounds shrink. Changing n or d alone opens gaps at the joins.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t strictly between 0 and 1. The Circ formulas take the root of a negative number once t
// passes 1, which gives NaN.
float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc: {
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
            const float v = u - 2.0f;
            return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
        }
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
        }
        case Ease::InOutBack: {
            // The larger constant makes up for the halving below, so each half still overshoots by
            // about 0.1 of the full range.
            constexpr float s = kBack * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * u * u * ((s + 1.0f) * u - s);
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }
        case Ease::InElastic: {
            constexpr float c = 2.0f * kPi / 3.0f;
            // The phase 10.75 makes the sine -1 at t = 1, where the leading minus turns the result
            // into 1.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2.0f * kPi / 3.0f;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2.0f * kPi / 4.5f;
            // At t = 0.5 the angle is -1.125 * c, a quarter turn back, so s is -1 and both
            // branches give 0.5. The shift 11.125 and the divisor 4.5 in c have to change together
            // to keep that join.
            const float s = std::sin((20.0f * t - 11.125f) * c);
            if (t < 0.5f) return -0.5f * std::exp2(20.0f * t - 10.0f) * s;
            return 0.5f * std::exp2(10.0f - 20.0f * t) * s + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t))
                            : 0.5f * (1.0f + BounceOut(2.0f * t - 1.0f));
    }
    // Reached when the enum holds a number outside its list; progress then stays linear.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The closed forms miss the endpoints by a rounding error for some eases (expo, back); a tween must
    // land exactly on its end value, so the endpoints are pinned.
    if (!(t > 0.0f)) return 0.0f;
    // NaN never gets this far, since the negated comparison before it also catches NaN and returns
    // 0.
    if (t >= 1.0f) return 1.0f;
    return Evaluate(ease, t);
}

const char* EaseName(Ease ease) {
    // The order must follow the enum, because the value is the index; a new ease needs its name at
    // the same position.
    static constexpr const char* kNames[kEaseCount] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce",
    };
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "Unknown";
}

}  // namespace engine
