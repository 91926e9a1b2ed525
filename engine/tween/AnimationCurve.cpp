/*
 * Evaluates a curve by mapping the time into the keyed span, finding the two keys around it and
 * blending them with a cubic. The constructor and AddKey keep keys_ sorted by time, which the
 * binary searches rely on. The first key's inTangent and the last key's outTangent are never read
 * by Evaluate.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// With start 0 and length 2, Loop maps 5 to 1, and -0.5 to 1.5 because fmod keeps the sign and
// length is added. PingPong works over 4: 3 gives 4 - 3 = 1, and -0.5 gives 3.5, then 0.5.
float WrapTime(float time, float start, float length, CurveWrap wrap) {
    if (wrap == CurveWrap::Clamp || length <= 0.0f) return std::clamp(time, start, start + length);
    const float offset = time - start;
    if (wrap == CurveWrap::Loop) {
        float r = std::fmod(offset, length);
        if (r < 0.0f) r += length;
        return start + r;
    }
    float r = std::fmod(offset, 2.0f * length);
    if (r < 0.0f) r += 2.0f * length;
    return start + (r <= length ? r : 2.0f * length - r);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // An infinite tangent makes a step: the value holds until the next key.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. From (0, 0)
    // to (2, 4) with slopes 2, time 1 gives 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and form a jump from the first to the
    // last of them.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal slopes at both ends make the cubic a straight line. Equal times would divide by zero,
    // so the slope is 0 there.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one: either the key to replace or the place to
    // insert before.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
        return;
    }
    keys_.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with everything, so it would slip past the range checks below; it gets
    // the first key's value.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    if (time < start)
        time = WrapTime(time, start, end - start, preWrap);
    else if (time > end)
        time = WrapTime(time, start, end - start, postWrap);
    // After these two checks the time lies strictly inside the span, so the search below always
    // has a key on each side.
    if (time <= start) return keys_.front().value;
    if (time >= end) return keys_.back().value;
    Keyframe probe;
    probe.time = time;
    // Finds the first key later than the time: with keys at 0, 1 and 3, time 2 picks 1 and 3, and
    // time 1 picks the same pair.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), probe, EarlierKey);
    return Hermite(*(next - 1), *next, time);
}

}  // namespace engine
