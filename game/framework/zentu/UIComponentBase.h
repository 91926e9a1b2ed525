#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/detail/UIComponentBase.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace zentu {

/// Base of the framework's UI components: the views' rect access plus the canvas group and the
/// shake, pulse and twist effects (one of each kind at a time).
class UIComponentBase : public ::UIComponentBase {
public:
    /// The cached canvas group, else the object's, else a new one.
    engine::CanvasGroup* CG();
    /// Swings the anchored x to origX -/+ shakeForce `shakeAmount` times, then back to origX.
    void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    /// Scales to origScale x pulseForce and back, `pulseAmount` times.
    void Pulse(engine::Vector2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
    /// Turns to -twistForce, swings between the two sides `twistAmount` times, then back to 0.
    void Twist(int twistAmount, float twistForce, float twistAnimDuration);

    engine::RoutineHandle shakeRoutine, pulseRoutine, twistRoutine;
    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    engine::Routine ShakeRoutine(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    engine::Routine PulseRoutine(engine::Vector2 origScale, int pulseAmount, float pulseForce,
                                 float pulseAnimDuration);
    engine::Routine TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration);
};

/// A component whose shake hook scenes may bind; it does nothing.
class UIAnimationBehaviour : public UIComponentBase {
public:
    void Shake() {}
};

}  // namespace zentu
