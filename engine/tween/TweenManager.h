#pragma once

#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Owns and advances tweens. The frame loop calls `Update` once per frame (after the behaviours' Update
/// and the routines); a tween added before that moves in the same frame, one added by a tween's callback
/// during `Update` first moves in the next. Killed and finished tweens are dropped at the next `Update`.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Takes ownership of a tween and runs it.
    TweenHandle Add(std::unique_ptr<Tween> tween);

    /// Tweens a value from what `getter` answers when the tween starts to `end`.
    template <class T>
    TweenHandle To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T end,
                   float duration) {
        return Add(
            std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end), duration));
    }

    /// Tweens a value from `start` to `end`, whatever it holds when the tween starts.
    template <class T>
    TweenHandle FromTo(typename ValueTween<T>::Setter setter, T start, T end, float duration) {
        auto tween = std::make_unique<ValueTween<T>>(nullptr, std::move(setter), std::move(end), duration);
        tween->SetFrom(std::move(start));
        return Add(std::move(tween));
    }

    /// Punches a value by `punch` and lets it settle back exactly where it was (see `PunchTween`).
    template <class T>
    TweenHandle Punch(typename PunchTween<T>::Getter getter, typename PunchTween<T>::Setter setter, T punch,
                      float duration, float vibrato, float elasticity) {
        return Add(std::make_unique<PunchTween<T>>(std::move(getter), std::move(setter), std::move(punch),
                                                   duration, vibrato, elasticity));
    }

    /// An empty sequence to fill before it first moves.
    SequenceHandle CreateSequence();

    /// Advances every tween by the frame's scaled or unscaled time (as each asks), times `TimeScale()`.
    void Update(float deltaTime, float unscaledDeltaTime);

    /// Kills every tween that animates the target (sequences holding such a tween included); with
    /// `complete` each first jumps to its end. Returns how many were killed.
    int Kill(const void* targetKey, bool complete = false);
    void KillAll(bool complete = false);
    /// True while a live tween animates the target.
    bool IsTweening(const void* targetKey) const;
    /// Live tweens (not counting those nested in sequences).
    int ActiveCount() const;

    /// Multiplies the time of every tween, scaled and unscaled alike.
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale_; }

private:
    friend class SequenceHandle;

    /// Hands a tween over to a sequence; its slot stays empty until the next sweep.
    std::unique_ptr<Tween> Release(Tween* tween);
    void Sweep();

    std::vector<std::unique_ptr<Tween>> tweens_;
    float timeScale_ = 1.0f;
};

}  // namespace engine
