#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Tovo {

/// Measures the frame rate once, over its own window of 5 s of unscaled time starting 0.5 s after
/// it starts, and switches the visual extras off for good below 15 frames per second.
class QualityCheckerComponent : public engine::Behaviour {
public:
    static constexpr float MinimumFps = 15.0f;

    float averagefps = 0.0f;
    int averageLength = 0;
    float checkInterval = 3.0f;
    bool bIsChecking = false;

    /// Frames per second of a window; 0 for an empty one.
    static float Rate(std::uint64_t frames, double seconds);

    void StartCheck();
    void EndCheck();
    float GetAvgFrameRate() const;
    void AddToAverage(float fps);

protected:
    void Start() override;
    void Update() override;

private:
    std::uint64_t startFrame_ = 0;
    double startTime_ = 0.0;
};

/// Hides its own object whenever the visual extras are off.
class DisableEyeCandyComponent : public engine::Behaviour {
public:
    /// The persisted switch "eyecandy" (on by default).
    static bool eyeCandyEnabled();
    static void SetEyeCandyEnabled(bool enabled);

protected:
    void Update() override;
};

}  // namespace Tovo
