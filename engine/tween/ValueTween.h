#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

/// Linear blend used by value tweens; overload it (found by argument lookup) for a type without
/// + - and * float.
template <class T>
T TweenLerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Colours blend channel by channel, unclamped, so overshooting eases overshoot here too.
inline Color TweenLerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// Tweens a value of type T through a getter and a setter, from its value when the tween starts (or a
/// fixed start) to an end value.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {
        SetDuration(duration);
    }

    /// Starts from `start` instead of the value read when the tween starts.
    void SetFrom(T start) {
        start_ = std::move(start);
        hasFrom_ = true;
    }
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override {
        if (!hasFrom_ && getter_) start_ = getter_();
    }

    void Render(int loop, float localTime) override {
        const float e = EaseProgress(CycleProgress(loop, localTime));
        // The ends are written as given so that a finished tween lands exactly on its value.
        if (e == 1.0f)
            setter_(end_);
        else if (e == 0.0f)
            setter_(start_);
        else
            setter_(TweenLerp(start_, end_, e));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool hasFrom_ = false;
};

}  // namespace engine
