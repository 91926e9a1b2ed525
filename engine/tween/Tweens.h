#pragma once

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/WaitForTween.h"

namespace engine {

class Object;

/// The tween library of the current engine context: its manager is made on first use, advanced by
/// the frame loop (scaled and unscaled frame time) and destroyed with the context.
class Tweens {
public:
    /// Throws std::logic_error when no engine context exists.
    static TweenManager& Manager();
    static SequenceHandle CreateSequence() { return Manager().CreateSequence(); }

    /// Kills the tweens of an object (with `complete`, each first jumps to its end); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);

    /// Multiplies the time of every tween of the context.
    static void SetTimeScale(float scale) { Manager().SetTimeScale(scale); }
    static float TimeScale() { return Manager().TimeScale(); }
};

/// A target for an engine object: kill-by-target finds it, and the tween ends when the object is destroyed.
TweenTarget TargetOf(const Object& object);

}  // namespace engine
