#pragma once

#include <cstdint>

namespace engine {

/// Frame time of the current engine context. Game time is unscaled time multiplied by the time scale.
class Time {
public:
    /// Seconds of game time of the current frame.
    static float deltaTime();
    /// Seconds of real time of the current frame.
    static float unscaledDeltaTime();
    /// Game seconds since the context started.
    static double time();
    static double unscaledTime();
    /// Real seconds since the context started (in the headless host: the sum of its frame steps).
    static double realtimeSinceStartup();
    static float timeScale();
    /// Scale of game time; a negative value is taken as 0.
    static void SetTimeScale(float scale);
    /// Frames begun so far; the first frame is 1.
    static std::uint64_t frameCount();
    /// The frame rate the backend aims for; -1 means the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
