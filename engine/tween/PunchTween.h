#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

/// Offset factor of a punch at progress p (0..1): a sine of `cycles` oscillations under a falling
/// envelope; swings against the punch direction are scaled by `elasticity` (0: never past rest, 1: as
/// far as towards it). Exactly 0 at p = 0 and p = 1.
float PunchWave(float p, float cycles, float elasticity);

/// Kicks a value away from where it rests by `punch` and lets it oscillate back; it ends exactly at the
/// value it had when it started.
template <class T>
class PunchTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    /// `vibrato`: oscillations per second (at least one over the punch); `elasticity` 0..1.
    PunchTween(Getter getter, Setter setter, T punch, float duration, float vibrato, float elasticity)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          punch_(std::move(punch)),
          elasticity_(!(elasticity > 0.0f) ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity)) {
        SetDuration(duration);
        const float cycles = vibrato * duration;
        cycles_ = cycles > 1.0f ? cycles : 1.0f;
    }

    const T& RestValue() const { return rest_; }

protected:
    void Startup() override {
        if (getter_) rest_ = getter_();
    }

    void Render(int loop, float localTime) override {
        const float e = EaseProgress(CycleProgress(loop, localTime));
        const float w = PunchWave(e, cycles_, elasticity_);
        if (w == 0.0f)
            setter_(rest_);
        else
            setter_(rest_ + punch_ * w);
    }

private:
    Getter getter_;
    Setter setter_;
    T punch_;
    T rest_{};
    float cycles_ = 1.0f;
    float elasticity_ = 1.0f;
};

}  // namespace engine
