#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

/// A tween made of tweens, intervals and callbacks placed on one timeline; sequences nest. A nested
/// tween keeps its own delay, ease and callbacks, plays one cycle when it loops for ever, and reads its
/// start value when the sequence reaches it. The sequence itself is not eased.
class Sequence : public Tween {
public:
    Sequence();
    ~Sequence() override;

    /// Each returns false (and takes nothing) once the sequence has started or sits in another sequence.
    /// A tween is placed after everything added so far.
    bool Append(std::unique_ptr<Tween> tween);
    /// Placed at the start of the last thing added.
    bool Join(std::unique_ptr<Tween> tween);
    /// Placed at `time` seconds.
    bool Insert(float time, std::unique_ptr<Tween> tween);
    bool AppendInterval(float seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(float time, Callback callback);

    bool Animates(const void* targetKey) const override;
    /// Whether more can be added.
    bool Open() const { return !Started() && !IsNested(); }
    /// Whether `tween` (none: an interval or callback) can be added now; logs why not.
    bool Accepts(const Tween* tween) const;

protected:
    void Render(int loop, float localTime) override;
    void Rewind() override;

private:
    struct Entry {
        float start = 0.0f;
        std::unique_ptr<Tween> tween;
        Callback callback;
        bool fired = false;
    };

    bool Place(float start, std::unique_ptr<Tween> tween, Callback callback);
    /// Moves the children to position `to` of the timeline (0..Duration()), raising the callbacks passed.
    void MoveTo(float to);
    void Step(float to);
    void BeginCycle(int loop);
    void RewindChildren();
    bool Backward(int loop) const { return GetLoopType() == LoopType::Yoyo && (loop % 2) == 1; }

    std::vector<Entry> entries_;  // sorted by start; equal starts keep the order they were added in
    float lastStart_ = 0.0f;
    int cycle_ = -1;  // cycle shown last; -1 before the first render
    float position_ = 0.0f;
};

}  // namespace engine
