/*
 * Connects coroutines to the scheduler through the RoutineState that a whole chain of nested
 * routines shares. Awaiting a wait type only records the condition there; the scheduler tests it
 * in a later pass and resumes the innermost coroutine. Tasks passes its calls to the current
 * engine's scheduler.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

// A nested routine hands control straight back to its parent. Only the root has no continuation,
// so only its end marks the state finished; the no-op handle then returns control to
// RoutineScheduler::Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->current = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& cp = child.promise();
    // Must be set before the child runs, because the child's own waits find the state through its
    // promise.
    cp.state = parent.promise().state;
    cp.continuation = parent;
    if (cp.state) cp.state->current = child;
    return child;
}

namespace {

void SetWait(Routine::Handle h, detail::WaitKind kind, double until, std::function<bool()> predicate = {}) {
    detail::RoutineState* s = h.promise().state;
    if (!s) return;
    Engine& e = Engine::Current();
    s->wait = kind;
    s->until = until;
    // RunPass skips a wait whose frame is not earlier than its own, so even a zero wait lasts
    // until the next frame.
    s->frame = e.time().frameCount;
    s->predicate = std::move(predicate);
}

// A NaN wait would never end; it counts as no wait (one frame), like a negative one.
double Span(float seconds) {
    return seconds > 0.0f ? seconds : 0.0;
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // At game time 10.0, a wait of 0.5 is due at 10.5.
    SetWait(h, detail::WaitKind::ScaledTime, Engine::Current().time().time + Span(seconds));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, detail::WaitKind::RealTime, Engine::Current().time().unscaledTime + Span(seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, detail::WaitKind::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, detail::WaitKind::EndOfFrame, 0.0);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    SetWait(h, detail::WaitKind::Until, 0.0, predicate);
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    SetWait(h, detail::WaitKind::While, 0.0, predicate);
}

RoutineHandle Tasks::Run(Task task, const Object* owner) {
    return Engine::Current().routines().Start(std::move(task), owner, false, true);
}

RoutineHandle Tasks::Delay(float seconds, std::function<void()> call, const Object* owner) {
    // The lambda captures nothing: parameters are copied into the coroutine frame, while captures
    // would die with body when Delay returns.
    auto body = [](float s, std::function<void()> fn) -> Task {
        co_await WaitForSeconds{s};
        if (fn) fn();
    };
    return Run(body(seconds, std::move(call)), owner);
}

void Tasks::Stop(RoutineHandle handle) {
    Engine::Current().routines().Stop(handle);
}

bool Tasks::IsRunning(RoutineHandle handle) {
    return Engine::Current().routines().IsRunning(handle);
}

}  // namespace engine
