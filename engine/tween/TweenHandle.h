#pragma once

#include "engine/tween/Tween.h"

#include <memory>

namespace engine {

struct WaitForTween;

/// A checked reference to a tween: every call does nothing (or answers "not playing") once the tween
/// has ended, was killed or its manager is gone. Setters return the handle for chaining.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween);

    /// The tween, or null once it has ended or was killed.
    Tween* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

    /// The tween exists and has not reached its end (a delay still counts as playing).
    bool IsPlaying() const;

    TweenHandle& SetDelay(float seconds);
    /// `loops` cycles in all; -1 repeats for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Tweens start with `Ease::OutQuad`; sequences are never eased.
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(AnimationCurve curve);
    /// Unscaled tweens run on the unscaled frame time, so they move while the game is paused.
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    TweenHandle& SetTarget(TweenTarget target);
    TweenHandle& OnStart(Tween::Callback callback);
    TweenHandle& OnUpdate(Tween::Callback callback);
    TweenHandle& OnComplete(Tween::Callback callback);

    /// Ends the tween; with `complete` it first jumps to its end and raises its completion. A tween
    /// inside a sequence is controlled by its sequence and is not killed on its own.
    void Kill(bool complete = false);
    /// Jumps to the end and raises the completion; an endless loop ends with its current cycle.
    void Complete();

    /// An awaitable for routines that resumes when the tween has ended (include "WaitForTween.h").
    WaitForTween WaitForCompletion() const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.Get() == b.Get(); }

protected:
    std::weak_ptr<Tween*> ref_;
};

}  // namespace engine
