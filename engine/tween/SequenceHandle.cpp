/*
 * Lets callers build a sequence through a handle, with chained calls that do nothing once the
 * sequence is gone. Append, Join and Insert share Add, which takes the tween out of its manager
 * and gives it to the sequence. Intervals and callbacks have no owner to leave and go straight to
 * the sequence.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"

namespace engine {

SequenceHandle::SequenceHandle(Sequence* sequence) : TweenHandle(sequence) {}

Sequence* SequenceHandle::GetSequence() const {
    // The cast holds because the constructor accepts only a Sequence.
    return static_cast<Sequence*>(Get());
}

SequenceHandle& SequenceHandle::Add(Place place, float time, const TweenHandle& tween) {
    Sequence* sequence = GetSequence();
    Tween* child = tween.Get();
    if (!sequence) return *this;
    if (!child) {
        Log::Warning("[Sequence] the tween to add has already ended");
        return *this;
    }
    // Has to come before Release: once released, the tween is held only by the local pointer, and
    // a refusal by the sequence would destroy it instead of leaving it with its manager.
    if (!sequence->Accepts(child) || !child->owner_) return *this;
    std::unique_ptr<Tween> owned = child->owner_->Release(child);
    if (!owned) return *this;
    // The results are not needed, since Accepts has already agreed to this child.
    switch (place) {
        case Place::Append:
            sequence->Append(std::move(owned));
            break;
        case Place::Join:
            sequence->Join(std::move(owned));
            break;
        case Place::Insert:
            sequence->Insert(time, std::move(owned));
            break;
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    return Add(Place::Append, 0.0f, tween);
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    return Add(Place::Join, 0.0f, tween);
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    return Add(Place::Insert, time, tween);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* s = GetSequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) {
    if (Sequence* s = GetSequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, Tween::Callback callback) {
    if (Sequence* s = GetSequence()) s->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
