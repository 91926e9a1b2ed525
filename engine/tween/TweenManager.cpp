/*
 * Runs the top-level tweens: Add stores them, Update seeks each to its elapsed time plus the
 * frame's step, and Sweep erases the dead. Killing only marks a tween and Release only empties its
 * slot; erasing is left to Sweep, at the start and end of Update. Indexes therefore hold while
 * callbacks add, kill or hand over tweens in the middle of a loop.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    if (!tween) return {};
    Tween* raw = tween.get();
    raw->owner_ = this;
    tweens_.push_back(std::move(tween));
    return TweenHandle(raw);
}

SequenceHandle TweenManager::CreateSequence() {
    auto sequence = std::make_unique<Sequence>();
    Sequence* raw = sequence.get();
    Add(std::move(sequence));
    return SequenceHandle(raw);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    Sweep();
    auto frame = [this](float dt) { return std::isfinite(dt) && dt > 0.0f ? dt * timeScale_ : 0.0f; };
    const float scaled = frame(deltaTime);
    const float unscaled = frame(unscaledDeltaTime);
    // Tweens added by callbacks during this pass wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may grow the vector and move its slots, so the loop goes by index and keeps
        // the tween's own address, which stays put.
        Tween* t = tweens_[i].get();
        if (!t || t->Killed()) continue;
        if (t->Completed() || !t->TargetAlive()) {
            t->MarkKilled();
            continue;
        }
        const float step = t->UsesUnscaledTime() ? unscaled : scaled;
        // With no time to add, a started tween is left alone and raises no onUpdate; one not yet
        // started still gets its seek and can start at time 0.
        if (t->Started() && step <= 0.0f) continue;
        t->Seek(t->Elapsed() + step);
        if (t->Completed()) t->MarkKilled();
    }
    Sweep();
}

int TweenManager::Kill(const void* targetKey, bool complete) {
    if (!targetKey) return 0;
    int killed = 0;
    // The size is read again each round because completion callbacks may add tweens, and those are
    // checked too.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->Killed() || !t->Animates(targetKey)) continue;
        if (complete) t->Complete();
        t->MarkKilled();
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (!t || t->Killed()) continue;
        if (complete) t->Complete();
        t->MarkKilled();
    }
}

bool TweenManager::IsTweening(const void* targetKey) const {
    if (!targetKey) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& t) {
        return t && !t->Killed() && !t->Completed() && t->TargetAlive() && t->Animates(targetKey);
    });
}

// A tween whose target is gone still counts here until Update marks it, unlike in IsTweening.
int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::unique_ptr<Tween>& t) { return t && !t->Killed() && !t->Completed(); }));
}

void TweenManager::SetTimeScale(float scale) {
    // A negative scale stops time at 0; NaN or infinity falls back to normal speed.
    timeScale_ = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}

std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
    for (auto& slot : tweens_) {
        if (slot.get() == tween) {
            tween->owner_ = nullptr;
            return std::move(slot);
        }
    }
    return nullptr;
}

void TweenManager::Sweep() {
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->Killed(); });
}

}  // namespace engine
