#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Sequence;
class TweenManager;

/// What a looping tween does when a cycle ends.
enum class LoopType {
    /// Starts the next cycle from the beginning.
    Restart,
    /// Plays the next cycle backwards, then forwards again.
    Yoyo,
};

/// Base of everything the tween manager runs: a timeline of an optional delay followed by one or more
/// cycles of `Duration()` seconds. Tweens are owned by a `TweenManager` (or by the sequence they were
/// added to); callers hold a `TweenHandle`, never a pointer.
class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    float Delay() const { return delay_; }
    /// Length of one cycle, in seconds.
    float Duration() const { return duration_; }
    /// Number of cycles; -1 repeats for ever.
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    /// Delay plus all cycles; infinite for an endless loop.
    float Span() const;
    /// Time on the tween's own timeline, delay included.
    float Elapsed() const { return time_; }

    bool Started() const { return started_; }
    bool Completed() const { return completed_; }
    bool Killed() const { return killed_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool UsesUnscaledTime() const { return unscaledTime_; }

    /// Timing can only change while the tween is neither started nor inside a sequence.
    bool SetDelay(float seconds);
    bool SetLoops(int loops, LoopType type);
    void SetEase(Ease ease);
    /// Eases by the curve's value over progress 0..1 (values may leave 0..1 to overshoot).
    void SetEase(AnimationCurve curve);
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    void SetTarget(TweenTarget target) { target_ = std::move(target); }
    const TweenTarget& Target() const { return target_; }
    void OnStart(Callback callback) { onStart_ = std::move(callback); }
    void OnUpdate(Callback callback) { onUpdate_ = std::move(callback); }
    void OnComplete(Callback callback) { onComplete_ = std::move(callback); }

    /// Moves to time `t` of the tween's own timeline (delay included): starts it when the delay is
    /// over, renders the value and raises the callbacks that fall due.
    void Seek(float t);

    /// True when this tween or a tween nested in it animates the target with this key.
    virtual bool Animates(const void* targetKey) const;

protected:
    Tween() = default;

    /// A negative or non-finite length counts as 0.
    void SetDuration(float seconds);
    /// Called once, when the delay is over: read start values here.
    virtual void Startup() {}
    /// Shows the state at `localTime` seconds into cycle `loop`.
    virtual void Render(int loop, float localTime) = 0;
    /// Puts a started tween back to its state at time 0 without raising callbacks (a looping sequence
    /// restarting its children).
    virtual void Rewind();
    /// Progress 0..1 through the tween's easing.
    float EaseProgress(float progress) const;
    /// Progress 0..1 within a cycle, running backwards in the odd cycles of a yoyo.
    float CycleProgress(int loop, float localTime) const;

private:
    friend class Sequence;
    friend class SequenceHandle;
    friend class TweenHandle;
    friend class TweenManager;

    /// Seeks to the end: an endless loop ends with its current cycle.
    void Complete();
    void SeekTo(float t, bool toEnd);
    void SeekOnce(float t, bool toEnd);
    /// Marks the tween dead; the owner drops it later.
    void MarkKilled() { killed_ = true; }
    bool TargetAlive() const { return target_.Alive(); }
    /// The outermost sequence holding this tween, or the tween itself.
    const Tween& Root() const;
    std::weak_ptr<Tween*> Anchor() const { return anchor_; }

    float delay_ = 0.0f;
    float duration_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::optional<AnimationCurve> curve_;
    bool unscaledTime_ = false;
    TweenTarget target_;
    Callback onStart_;
    Callback onUpdate_;
    Callback onComplete_;

    float time_ = 0.0f;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    /// A nested tween whose target died stops rendering; its sequence goes on.
    bool inert_ = false;
    int seeking_ = 0;
    bool completeRequested_ = false;
    Tween* parent_ = nullptr;
    TweenManager* owner_ = nullptr;
    // Handles resolve through this; the destructor clears it, so a handle never dangles.
    std::shared_ptr<Tween*> anchor_ = std::make_shared<Tween*>(this);
};

}  // namespace engine
