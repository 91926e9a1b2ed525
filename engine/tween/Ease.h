#pragma once

namespace engine {

/// Easing of a tween's progress. Every function maps 0 to 0 and 1 to 1; Back and Elastic overshoot in
/// between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Number of values of `Ease`, for tables that walk all of them.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The eased value of progress t (t is clamped to 0..1 first).
float EaseValue(Ease ease, float t);

/// The name of an ease ("OutQuad"), for logs.
const char* EaseName(Ease ease);

}  // namespace engine
