#include "engine/tween/WaitForTween.h"

namespace engine {

void WaitForTween::await_suspend(Routine::Handle routine) const {
    // The scheduler owns the wait, so a routine stopped meanwhile (its owner destroyed) is simply dropped.
    WaitUntil{[tween = tween] { return !tween.IsPlaying(); }}.await_suspend(routine);
}

}  // namespace engine
