/*
 * Plays child tweens and callbacks from one list sorted by start time. Adding goes through Place,
 * which fixes an entry's start and stretches the duration, and is possible only until the sequence
 * starts or is nested. Render first finishes the cycles that were skipped, then MoveTo splits the
 * remaining way at entry boundaries and Step seeks the children to each stop. position_ and cycle_
 * remember what was shown last, and the fired flags keep a callback from running twice in one
 * pass. Callbacks can kill the root tween, so the loops check for that after running them.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sequence::Sequence() {
    // Render uses the local time as it comes, so the timeline runs linearly and easing is left to
    // the children.
    SetEase(Ease::Linear);
}

Sequence::~Sequence() = default;

bool Sequence::Accepts(const Tween* tween) const {
    if (!Open()) {
        Log::Warning("[Sequence] nothing can be added once the sequence has started or sits in another one");
        return false;
    }
    // The test against `this` keeps a sequence from owning itself.
    if (tween && (tween == this || tween->Started() || tween->IsNested() || tween->Killed())) {
        Log::Warning(
            "[Sequence] a tween that has started, was killed or already sits in a sequence cannot be added");
        return false;
    }
    return true;
}

bool Sequence::Place(float start, std::unique_ptr<Tween> tween, Callback callback) {
    if (!Accepts(tween.get())) return false;
    // Negative, NaN and infinite times all become 0.
    if (!(start > 0.0f) || !std::isfinite(start)) start = 0.0f;
    float end = start;
    if (tween) {
        // An endless child would leave the sequence no end; it plays one cycle.
        if (tween->loops_ < 0) tween->loops_ = 1;
        // The child now counts as nested and belongs to the sequence instead of a manager.
        tween->parent_ = this;
        tween->owner_ = nullptr;
        end += tween->Span();
    }
    // An entry that ends early leaves the length alone: a 1 s tween inserted at 1 s into a 3 s
    // sequence ends at 2, and the duration stays 3.
    SetDuration(std::max(Duration(), end));
    lastStart_ = start;
    auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                               [](float s, const Entry& e) { return s < e.start; });
    entries_.insert(at, Entry{start, std::move(tween), std::move(callback), false});
    return true;
}

bool Sequence::Append(std::unique_ptr<Tween> tween) {
    if (!tween) return false;
    return Place(Duration(), std::move(tween), nullptr);
}

// After appending a 2 s tween and then a 1 s one, a joined tween starts at 2 s, beside the second.
bool Sequence::Join(std::unique_ptr<Tween> tween) {
    if (!tween) return false;
    return Place(lastStart_, std::move(tween), nullptr);
}

bool Sequence::Insert(float time, std::unique_ptr<Tween> tween) {
    if (!tween) return false;
    return Place(time, std::move(tween), nullptr);
}

bool Sequence::AppendInterval(float seconds) {
    if (!Accepts(nullptr)) return false;
    // No entry is stored for an interval, but a following Join still starts where the interval
    // begins. A zero, negative or non-finite length adds no time and still returns true.
    lastStart_ = Duration();
    if (std::isfinite(seconds) && seconds > 0.0f) SetDuration(Duration() + seconds);
    return true;
}

bool Sequence::AppendCallback(Callback callback) {
    return Place(Duration(), nullptr, std::move(callback));
}

bool Sequence::InsertCallback(float time, Callback callback) {
    return Place(time, nullptr, std::move(callback));
}

bool Sequence::Animates(const void* targetKey) const {
    if (Tween::Animates(targetKey)) return true;
    for (const Entry& e : entries_) {
        if (e.tween && e.tween->Animates(targetKey)) return true;
    }
    return false;
}

void Sequence::RewindChildren() {
    // Latest first, so that where two children drive one property the earlier one's start value wins.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        it->fired = false;
        if (it->tween) it->tween->Rewind();
    }
    position_ = 0.0f;
}

void Sequence::Rewind() {
    if (!Started()) return;
    RewindChildren();
    // Makes the next Render set itself up as if for the first time.
    cycle_ = -1;
    time_ = 0.0f;
    completed_ = false;
}

void Sequence::BeginCycle(int loop) {
    if (GetLoopType() == LoopType::Restart) {
        RewindChildren();
        return;
    }
    // A yoyo turns at one end; callbacks standing exactly there have just fired.
    const float edge = Backward(loop) ? Duration() : 0.0f;
    // Rearms callbacks except those at the turning point. With a duration of 4, a callback at 4
    // fires at the end of cycle 0 and must not fire again as cycle 1 runs back from there.
    for (Entry& e : entries_) e.fired = !e.tween && e.start == edge;
}

void Sequence::Render(int loop, float localTime) {
    // Going back to an earlier cycle replays from cycle 0, so callbacks on the way fire again.
    if (cycle_ < 0 || loop < cycle_) {
        if (cycle_ >= 0) RewindChildren();
        for (Entry& e : entries_) e.fired = false;
        cycle_ = 0;
        position_ = 0.0f;
    }
    while (cycle_ < loop) {
        // Plays the old cycle to its own end, which is 0 for a backward one, before the next
        // begins; a long frame therefore drops no callbacks.
        MoveTo(Backward(cycle_) ? 0.0f : Duration());
        if (Root().Killed()) return;
        ++cycle_;
        BeginCycle(cycle_);
    }
    // A backward cycle mirrors the time: duration 4 and local time 1 give position 3.
    MoveTo(Backward(loop) ? Duration() - localTime : localTime);
}

void Sequence::MoveTo(float to) {
    // A long frame is cut at every start, end and callback it passes, so that everything inside it
    // happens in time order (a callback at 2 s before the end of a tween that ends at 2.5 s).
    const Tween& root = Root();
    // Runs at least once even without movement, so that a callback at 0 fires on a first render at
    // time 0.
    do {
        const bool forward = to >= position_;
        float next = to;
        auto consider = [&](float at) {
            // Strict comparisons leave out the current position, so a stop already reached cannot
            // hold the loop in place.
            if (forward ? (at > position_ && at < next) : (at < position_ && at > next)) next = at;
        };
        for (const Entry& e : entries_) {
            consider(e.start);
            if (e.tween) consider(e.start + e.tween->Span());
        }
        Step(next);
    } while (position_ != to && !root.Killed());
}

void Sequence::Step(float to) {
    const float from = position_;
    position_ = to;
    const Tween& root = Root();
    if (to >= from) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (!e.tween) {
                if (!e.fired && to >= e.start) {
                    e.fired = true;
                    if (e.callback) e.callback();
                    if (root.Killed()) return;
                }
                continue;
            }
            Tween& child = *e.tween;
            // A child not yet reached stays unstarted, because its start value is read when the
            // sequence gets to it.
            if (to < e.start && !child.Started()) continue;
            const float t = std::clamp(to - e.start, 0.0f, child.Span());
            // Leaves children that are already at the right time untouched, such as finished ones.
            // An unstarted child goes on to Seek even at 0, which starts it.
            if (child.Started() && t == child.Elapsed()) continue;
            child.Seek(t);
            if (root.Killed()) return;
        }
        return;
    }
    // Going backward visits entries latest first, the mirror of the forward order, so where
    // children share a property the earlier one writes last.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        if (!e.tween) {
            if (!e.fired && to <= e.start) {
                e.fired = true;
                if (e.callback) e.callback();
                if (root.Killed()) return;
            }
            continue;
        }
        Tween& child = *e.tween;
        // Backward movement does not start a child that forward play has not reached.
        if (!child.Started()) continue;
        const float t = std::clamp(to - e.start, 0.0f, child.Span());
        if (t == child.Elapsed()) continue;
        child.Seek(t);
        if (root.Killed()) return;
    }
}

}  // namespace engine
