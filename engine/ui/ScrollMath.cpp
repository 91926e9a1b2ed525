/*
 * Stateless formulas for scroll motion and canvas scaling; the caller keeps positions and speeds
 * between frames and passes in the time step.
 */
#include "engine/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RubberBandOffset(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A stretch of 100 over a view of 100 gives k = 1.55 and an offset of about 35.5.
    const float k = std::fabs(overStretch) * 0.55f / viewSize + 1.0f;
    return (1.0f - 1.0f / k) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

float Decelerate(float velocity, float decelerationRate, float deltaTime) {
    // Raising the rate to the elapsed time makes two half steps slow the speed as much as one
    // whole step.
    velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), deltaTime);
    // Exponential decay never reaches zero by itself, so speeds below 1 are cut to end the motion.
    return std::fabs(velocity) < 1.0f ? 0.0f : velocity;
}

float CanvasScaleFactor(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight, float match) {
    // Sizes of zero or less have no usable ratio or logarithm, so the scale stays neutral.
    if (screenWidth <= 0 || screenHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return 1.0f;
    const float logW = std::log2(screenWidth / referenceWidth);
    const float logH = std::log2(screenHeight / referenceHeight);
    const float m = std::clamp(match, 0.0f, 1.0f);
    // Ratios of 4 and 1 at a match of 0.5 give 2, their geometric mean.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine
