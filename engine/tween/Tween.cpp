/*
 * Drives one timeline: a delay, then cycles of equal length. Seek and Complete both go through
 * SeekTo, which counts nested calls, and SeekOnce, which starts the tween once the delay is over,
 * splits the time into a cycle and a local time, renders and raises callbacks. Subclasses supply
 * the rendering and get their blend from CycleProgress and EaseProgress. Callbacks may kill or
 * complete their own tween, so a step reads the flags again as it goes on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

Tween::~Tween() {
    *anchor_ = nullptr;
}

float Tween::Span() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

bool Tween::SetDelay(float seconds) {
    if (started_ || parent_) {
        Log::Warning("[Tween] SetDelay ignored: the tween has started or sits in a sequence");
        return false;
    }
    delay_ = NonNegative(seconds);
    return true;
}

void Tween::SetDuration(float seconds) {
    duration_ = NonNegative(seconds);
}

bool Tween::SetLoops(int loops, LoopType type) {
    if (started_ || parent_) {
        Log::Warning("[Tween] SetLoops ignored: the tween has started or sits in a sequence");
        return false;
    }
    // Zero becomes one cycle, and every negative count becomes -1, the single value for endless.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return true;
}

void Tween::SetEase(Ease ease) {
    ease_ = ease;
    // EaseProgress prefers a curve to the ease, so the curve must go for the new ease to count.
    curve_.reset();
}

void Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
}

bool Tween::Animates(const void* targetKey) const {
    return targetKey && target_.key == targetKey;
}

float Tween::EaseProgress(float progress) const {
    return curve_ ? curve_->Evaluate(progress) : EaseValue(ease_, progress);
}

float Tween::CycleProgress(int loop, float localTime) const {
    const bool backward = loopType_ == LoopType::Yoyo && (loop % 2) == 1;
    // A cycle without length can't be divided, so it shows its final state at once: 1 forwards, 0
    // in a backward yoyo cycle.
    if (duration_ <= 0.0f) return backward ? 0.0f : 1.0f;
    const float position = backward ? duration_ - localTime : localTime;
    return std::clamp(position / duration_, 0.0f, 1.0f);
}

const Tween& Tween::Root() const {
    const Tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Tween::Seek(float t) {
    SeekTo(t, false);
}

void Tween::SeekTo(float t, bool toEnd) {
    ++seeking_;
    SeekOnce(t, toEnd);
    --seeking_;
    if (seeking_ == 0 && completeRequested_) {
        completeRequested_ = false;
        // A kill that asked for completion still completes first.
        const bool killed = killed_;
        // Complete returns early on a killed tween, so the mark is lifted for the call and put
        // back after it.
        killed_ = false;
        Complete();
        killed_ = killed_ || killed;
    }
}

void Tween::SeekOnce(float t, bool toEnd) {
    if (killed_ || inert_) return;
    if (!TargetAlive()) {
        if (parent_)
            inert_ = true;
        else
            killed_ = true;
        return;
    }
    time_ = toEnd ? Span() : (t > 0.0f ? t : 0.0f);
    if (!started_) {
        // During the delay only the time is kept; a seek to the end skips the wait.
        if (!toEnd && time_ < delay_) return;
        started_ = true;
        Startup();
        if (onStart_) onStart_();
        if (killed_) return;
    }
    const float active = std::max(time_ - delay_, 0.0f);
    bool done =
        toEnd || duration_ <= 0.0f || (loops_ > 0 && active >= duration_ * static_cast<float>(loops_));
    int loop = 0;
    float local = 0.0f;
    if (done) {
        loop = std::max(loops_, 1) - 1;
        local = duration_;
    } else {
        // With delay 1, duration 2 and time 4.5, active is 3.5: cycle 1 at 1.5 seconds, which a
        // yoyo shows as (2 - 1.5) / 2 = 0.25.
        const float cycles = std::floor(active / duration_);
        loop = cycles >= static_cast<float>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max() - 1
                   : static_cast<int>(cycles);
        local = std::clamp(active - cycles * duration_, 0.0f, duration_);
        // Rounding in the division can reach the loop count just before the end; that counts as
        // done.
        if (loops_ > 0 && loop >= loops_) {
            loop = loops_ - 1;
            local = duration_;
            done = true;
        }
    }
    Render(loop, local);
    if (killed_) return;
    if (onUpdate_) onUpdate_();
    if (killed_) return;
    if (!done) {
        // Seeking back from the end lets onComplete fire again.
        completed_ = false;
    } else if (!completed_) {
        completed_ = true;
        if (onComplete_) onComplete_();
    }
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    if (seeking_ > 0) {
        // Asked from one of its own callbacks: finish the step under way first, or that step would
        // overwrite the end state.
        completeRequested_ = true;
        return;
    }
    if (loops_ < 0) {
        const float active = std::max(time_ - delay_, 0.0f);
        const int current =
            started_ && duration_ > 0.0f ? static_cast<int>(std::floor(active / duration_)) : 0;
        // With duration 2 and 5 seconds past the delay, cycle 2 is running, so the count becomes
        // 3. Span is then finite for the seek below.
        loops_ = current + 1;
    }
    SeekTo(0.0f, true);
}

// The started flag stays set, so playing again neither reads start values nor raises onStart a
// second time.
void Tween::Rewind() {
    if (!started_ || inert_) return;
    time_ = 0.0f;
    completed_ = false;
    if (!TargetAlive()) {
        inert_ = true;
        return;
    }
    Render(0, 0.0f);
}

}  // namespace engine
