#pragma once

#include <vector>

namespace engine {

/// One key of an `AnimationCurve`: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slope (value per unit of time) arriving at the key.
    float inTangent = 0.0f;
    /// Slope leaving the key.
    float outTangent = 0.0f;
};

/// How a curve answers for times outside its first and last key.
enum class CurveWrap {
    /// Holds the first or last key's value.
    Clamp,
    /// Repeats the keyed span.
    Loop,
    /// Repeats the keyed span, every other repeat backwards.
    PingPong,
};

/// A curve of value over time through keyframes, cubic Hermite between neighbouring keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    /// Adds a key, keeping the keys sorted; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    /// The value at `time`: 0 without keys, the key's value with one key.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
