/*
 * Keeps one heap-allocated state for each started routine and drives it from wait to wait. Start
 * runs a routine to its first wait; RunPass and RunEndOfFramePass then resume those that are due.
 * Stopping only sets a flag, and frames are destroyed later by Collect or Clear. Neither may run
 * inside a pass, since both shrink the list that the pass walks by index.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object* owner, bool stopWhenInactive,
                                      bool isTask) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<detail::RoutineState>();
    // Ids start at 1, which keeps 0 for the default, invalid handle.
    state->id = nextId_++;
    if (owner) {
        state->owner = owner->objectId();
        state->hasOwner = true;
    }
    state->stopWhenInactive = stopWhenInactive;
    state->isTask = isTask;
    state->root = routine.Release();
    state->current = state->root;
    // Has to come before Resume: the first wait writes into the state through this pointer, and
    // without it SetWait does nothing.
    state->root.promise().state = state.get();
    // The reference survives growth of states_ when the routine starts others, since the vector
    // moves only the owning pointers.
    detail::RoutineState& ref = *state;
    states_.push_back(std::move(state));
    Resume(ref);
    return {ref.id};
}

void RoutineScheduler::Resume(detail::RoutineState& state) {
    // The running check keeps a routine from being resumed from within itself, which is undefined
    // for a coroutine that is not suspended.
    if (state.running || state.finished || state.stopped) return;
    // Cleared before resuming, because the coroutine may record its next wait before resume()
    // returns.
    state.wait = detail::WaitKind::None;
    state.predicate = nullptr;
    state.running = true;
    state.current.resume();
    state.running = false;
    if (!state.finished) return;
    // An exception in a nested routine is rethrown in its parent, so one that nobody catches ends
    // up in the root's promise. It is logged here and goes no further.
    if (std::exception_ptr ex = state.root.promise().exception) {
        const char* kind = state.isTask ? "task" : "routine";
        try {
            std::rethrow_exception(ex);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in ") + kind + ": " + e.what());
        } catch (...) {
            Log::Error(std::string("Exception in ") + kind);
        }
    }
}

bool RoutineScheduler::OwnerGone(const detail::RoutineState& state) const {
    return state.hasOwner && !detail::IsLive(state.owner);
}

void RoutineScheduler::RunPass(std::uint64_t frame, double time, double unscaledTime) {
    // The count is fixed up front, so routines started during the pass wait for a later one.
    // Indexing is needed because such a start may reallocate the vector.
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineState* s = states_[i].get();
        if (s->finished || s->stopped || s->running) continue;
        if (OwnerGone(*s)) {
            s->stopped = true;
            continue;
        }
        // A wait begun in frame 7 is passed over in frame 7 and first tested in frame 8.
        if (s->frame >= frame) continue;  // every wait lasts until a later frame
        bool ready = false;
        try {
            switch (s->wait) {
                case detail::WaitKind::NextFrame:
                    ready = true;
                    break;
                case detail::WaitKind::ScaledTime:
                    ready = time >= s->until;
                    break;
                case detail::WaitKind::RealTime:
                    ready = unscaledTime >= s->until;
                    break;
                case detail::WaitKind::Until:
                    // An empty predicate counts as fulfilled; calling it would throw.
                    ready = !s->predicate || s->predicate();
                    break;
                case detail::WaitKind::While:
                    ready = !s->predicate || !s->predicate();
                    break;
                case detail::WaitKind::EndOfFrame:
                case detail::WaitKind::None:
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
            // A condition that throws a std::exception ends its own routine only; the pass goes on
            // with the next.
            s->stopped = true;
            continue;
        }
        if (ready) Resume(*s);
    }
}

void RoutineScheduler::RunEndOfFramePass() {
    // There is no frame check here, so the fixed count is what keeps a newly started routine out
    // of this pass. A routine that waits for the end of the frame again is visited only once per
    // pass.
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineState* s = states_[i].get();
        if (s->finished || s->stopped || s->running || s->wait != detail::WaitKind::EndOfFrame) continue;
        if (OwnerGone(*s)) {
            s->stopped = true;
            continue;
        }
        Resume(*s);
    }
}

// A routine may stop itself this way: it runs on to its next suspension and is not resumed after
// that.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : states_)
        if (s->id == handle.id) s->stopped = true;
}

void RoutineScheduler::StopIfOwnedBy(RoutineHandle handle, ObjectId owner) {
    for (auto& s : states_)
        if (s->id == handle.id && s->hasOwner && s->owner == owner) s->stopped = true;
}

void RoutineScheduler::StopOwnedBy(ObjectId owner, bool onlyStopWhenInactive) {
    for (auto& s : states_)
        if (s->hasOwner && s->owner == owner && (!onlyStopWhenInactive || s->stopWhenInactive))
            s->stopped = true;
}

// An id that is unknown or already collected reads as not running.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& s : states_)
        if (s->id == handle.id) return !s->finished && !s->stopped;
    return false;
}

// Running states are kept, because a coroutine may be destroyed only while suspended. Destroying
// the root also destroys a nested routine awaited as a temporary, since that lives in its parent's
// frame.
void RoutineScheduler::Collect() {
    std::vector<std::unique_ptr<detail::RoutineState>> keep;
    std::vector<std::unique_ptr<detail::RoutineState>> dead;
    for (auto& s : states_) {
        if ((s->finished || s->stopped) && !s->running)
            dead.push_back(std::move(s));
        else
            keep.push_back(std::move(s));
    }
    states_ = std::move(keep);
    // Frames are destroyed after the list is settled: their locals' destructors may start or stop routines.
    for (auto& s : dead)
        if (s->root) s->root.destroy();
}

void RoutineScheduler::Clear() {
    // Repeats because destructors run by Collect may start new routines, which land in states_
    // again.
    while (!states_.empty()) {
        for (auto& s : states_) s->stopped = true;
        for (auto& s : states_) s->running = false;
        Collect();
    }
}

}  // namespace engine
