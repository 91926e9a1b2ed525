#pragma once

namespace engine {

/// Offset shown for a drag `overStretch` past the content's edge: it grows ever slower, never past `viewSize`.
float RubberBandOffset(float overStretch, float viewSize);

/// Critically damped approach of `current` to `target` in about `smoothTime` seconds; updates `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Velocity after `deltaTime` of inertia with `decelerationRate` (the fraction left after one second).
float Decelerate(float velocity, float decelerationRate, float deltaTime);

/// Scale factor of a canvas that scales with the screen: blends between matching the width (0) and the
/// height (1) in log space, so a screen twice as wide and half as tall scales by 1 at 0.5.
float CanvasScaleFactor(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight, float match);

}  // namespace engine
