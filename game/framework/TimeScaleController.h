#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ContextField.h"

/// What `TimeScaleController` keeps per engine context (its static names read the current one).
struct TimeScaleControllerState {
    float GlobalScale = 1.0f;
    float GameplayScale = 1.0f;
    float TimersScale = 1.0f;
};

/// Three multipliers on the engine's (already scaled) frame time, for parts of the game that must
/// slow down or pause on their own: everything, gameplay, and timers.
class TimeScaleController {
public:
    TimeScaleController() = delete;

    /// Multiplies every time below; nothing in the game changes it.
    static constexpr engine::ContextField<&TimeScaleControllerState::GlobalScale> GlobalScale{};
    static constexpr engine::ContextField<&TimeScaleControllerState::GameplayScale> GameplayScale{};
    /// 0 pauses timers.
    static constexpr engine::ContextField<&TimeScaleControllerState::TimersScale> TimersScale{};

    /// Seconds of the fixed simulation step the gameplay fixed time is based on.
    static constexpr float FixedDeltaTime = 0.02f;

    /// Frame delta time x GlobalScale.
    static float GetDeltaTime();
    /// Frame delta time as the engine gives it.
    static float GetUnscaledTime();
    /// Frame delta time x GlobalScale x GameplayScale.
    static float GetDeltaTimeGameplay();
    /// Frame delta time x GlobalScale x TimersScale.
    static float GetDeltaTimeTimers();
    /// Fixed step x GlobalScale x GameplayScale.
    static float GetDeltaTimeGameplayFixed();
    /// The fixed step as the engine gives it.
    static float GetUnscaledFixedTime();
    /// Sets GameplayScale and the tween library's time scale to the same value.
    static void SetGameplayScale(float scale);
    static void SetTimerScale(float scale);
};

/// Scene hooks that stop and restart the timers.
class PauseGameComponent : public engine::Behaviour {
public:
    /// Timer time stands still.
    void PauseGame();
    /// Timer time runs at scale 1 again (an earlier other scale is not restored).
    void ResumeGame();
};
