/*
 * Computes each reading on demand as the engine's frame time, or a constant step, times shared
 * static scales, so a changed scale counts from the next call on.
 */
#include "game/framework/TimeScaleController.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

float TimeScaleController::GetDeltaTime() {
    return engine::Time::deltaTime() * GlobalScale;
}

float TimeScaleController::GetUnscaledTime() {
    return engine::Time::deltaTime();
}

float TimeScaleController::GetDeltaTimeGameplay() {
    return engine::Time::deltaTime() * GlobalScale * GameplayScale;
}

// With TimersScale at 0 a 0.016 s frame gives 0, so sums of these deltas stop growing while
// gameplay deltas carry on.
float TimeScaleController::GetDeltaTimeTimers() {
    return engine::Time::deltaTime() * GlobalScale * TimersScale;
}

float TimeScaleController::GetDeltaTimeGameplayFixed() {
    return FixedDeltaTime * GlobalScale * GameplayScale;
}

float TimeScaleController::GetUnscaledFixedTime() {
    return FixedDeltaTime;
}

void TimeScaleController::SetGameplayScale(float scale) {
    GameplayScale = scale;
    engine::Tweens::SetTimeScale(scale);
}

void TimeScaleController::SetTimerScale(float scale) {
    TimersScale = scale;
}

void PauseGameComponent::PauseGame() {
    TimeScaleController::SetTimerScale(0.0f);
}

void PauseGameComponent::ResumeGame() {
    TimeScaleController::SetTimerScale(1.0f);
}
