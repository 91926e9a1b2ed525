/*
 * Counts frames over a fixed window and stores the visual extras as off when the rate is too low.
 * StartCheck records the starting frame and time, Update runs the countdown, and EndCheck computes
 * the rate from the differences.
 */
#include "game/startup/QualityCheckerComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"

namespace Tovo {

float QualityCheckerComponent::Rate(std::uint64_t frames, double seconds) {
    // Written as a negated test so that a NaN duration also gives 0.
    if (!(seconds > 0.0)) return 0.0f;
    return static_cast<float>(static_cast<double>(frames) / seconds);
}

void QualityCheckerComponent::Start() {
    Invoke("StartCheck", 0.5f, [this] { StartCheck(); });
}

void QualityCheckerComponent::StartCheck() {
    averagefps = 0.0f;
    averageLength = 0;
    bIsChecking = true;
    // Sets the real length of the window, replacing the field's default of 3.
    checkInterval = 5.0f;
    startFrame_ = engine::Time::frameCount();
    startTime_ = engine::Time::unscaledTime();
}

void QualityCheckerComponent::Update() {
    // Once the extras are off no measurement is made, so the check never turns them back on.
    if (!DisableEyeCandyComponent::eyeCandyEnabled() || !bIsChecking) return;
    checkInterval -= engine::Time::unscaledDeltaTime();
    if (checkInterval <= 0.0f) EndCheck();
}

float QualityCheckerComponent::GetAvgFrameRate() const {
    return Rate(engine::Time::frameCount() - startFrame_, engine::Time::unscaledTime() - startTime_);
}

void QualityCheckerComponent::EndCheck() {
    bIsChecking = false;
    // Only the check's own window counts, so a slow load before it cannot switch the extras off.
    const std::uint64_t frames = engine::Time::frameCount() - startFrame_;
    const double seconds = engine::Time::unscaledTime() - startTime_;
    averagefps = Rate(frames, seconds);
    engine::Log::Info("AVERAGE FPS: " + std::to_string(averagefps));
    // An empty window has a rate of 0 and must not count as slow. Over 5 s, 70 frames give 14 and
    // switch the extras off, while 75 give exactly 15 and keep them.
    if (seconds > 0.0 && averagefps < MinimumFps) DisableEyeCandyComponent::SetEyeCandyEnabled(false);
}

void QualityCheckerComponent::AddToAverage(float fps) {
    // Running mean without a stored sum: a mean of 30 from one sample, then 60, gives 30 + 30 / 2
    // = 45.
    averagefps += (fps - averagefps) / static_cast<float>(averageLength + 1);
    averageLength += 1;
}

bool DisableEyeCandyComponent::eyeCandyEnabled() {
    return PlayerPrefsTovo::GetBool(SaveContainer::EyeCandy_Enabled, true);
}

void DisableEyeCandyComponent::SetEyeCandyEnabled(bool enabled) {
    PlayerPrefsTovo::SetBool(SaveContainer::EyeCandy_Enabled, enabled);
}

void DisableEyeCandyComponent::Update() {
    // Works in one direction only: nothing here shows the object again.
    if (!eyeCandyEnabled() && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace Tovo
