#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// Awaitable in a routine: `co_await WaitForTween{handle};` (or `co_await handle.WaitForCompletion()`)
/// resumes once the tween has completed or was killed, its target destroyed included. A tween that has
/// already ended does not wait at all.
struct WaitForTween {
    TweenHandle tween;

    bool await_ready() const noexcept { return !tween.IsPlaying(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
