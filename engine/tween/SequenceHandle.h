#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence;

/// A checked reference to a sequence. Adding a tween moves it from its manager into the sequence; what
/// cannot be added (the sequence has started, the tween has started or sits elsewhere) is refused with a
/// warning and stays where it was.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence* sequence);

    /// After everything added so far.
    SequenceHandle& Append(const TweenHandle& tween);
    /// At the start of the last thing added.
    SequenceHandle& Join(const TweenHandle& tween);
    /// At `time` seconds from the sequence's start.
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(Tween::Callback callback);
    SequenceHandle& InsertCallback(float time, Tween::Callback callback);

private:
    enum class Place { Append, Join, Insert };

    Sequence* GetSequence() const;
    SequenceHandle& Add(Place place, float time, const TweenHandle& tween);
};

}  // namespace engine
