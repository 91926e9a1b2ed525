/*
 * Starts the countdown and stops the animation, emptying its handle so that IsAnimating turns
 * false at once.
 */
#include "game/puzzle/LevelCompletePopupBase.h"

#include "game/framework/TimerComponent.h"

namespace Glyphor {

void LevelCompletePopupBase::StartUITimer() {
    StartContinueTimer(_uiTimerComponent);
}

void LevelCompletePopupBase::StopAnimation() {
    if (animationEnumerator.valid()) StopRoutine(animationEnumerator);
    animationEnumerator = {};
}

}  // namespace Glyphor
