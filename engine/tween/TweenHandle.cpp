/*
 * Forwards calls to a tween through a weak reference to the anchor cell the tween owns, so a
 * handle never keeps a tween alive. Each forwarding call resolves the tween afresh with Get and
 * does nothing when that gives null. Setters return the handle either way, so a refused change
 * does not break a chain.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/WaitForTween.h"

namespace engine {

TweenHandle::TweenHandle(Tween* tween) {
    if (tween) ref_ = tween->Anchor();
}

Tween* TweenHandle::Get() const {
    const std::shared_ptr<Tween*> anchor = ref_.lock();
    if (!anchor || !*anchor) return nullptr;
    Tween* tween = *anchor;
    // MarkKilled sets only the tween's own flag, so a nested tween has to be judged by its
    // outermost sequence.
    if (tween->Root().Killed()) return nullptr;
    return tween;
}

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Get();
    return tween && !tween->Completed() && !tween->Root().Completed();
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get()) t->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* t = Get()) t->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Get()) t->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
    if (Tween* t = Get()) t->SetEase(std::move(curve));
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (Tween* t = Get()) t->SetUnscaledTime(unscaled);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(TweenTarget target) {
    if (Tween* t = Get()) t->SetTarget(std::move(target));
    return *this;
}

TweenHandle& TweenHandle::OnStart(Tween::Callback callback) {
    if (Tween* t = Get()) t->OnStart(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Tween::Callback callback) {
    if (Tween* t = Get()) t->OnUpdate(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Tween::Callback callback) {
    if (Tween* t = Get()) t->OnComplete(std::move(callback));
    return *this;
}

void TweenHandle::Kill(bool complete) {
    Tween* t = Get();
    if (!t) return;
    if (t->IsNested()) {
        Log::Warning("[Tween] Kill ignored: the tween is controlled by its sequence");
        return;
    }
    // Completing comes first because Complete does nothing on a killed tween. From the tween's own
    // callback it is only requested here, and SeekTo carries it out in spite of the mark.
    if (complete) t->Complete();
    t->MarkKilled();
}

WaitForTween TweenHandle::WaitForCompletion() const {
    return WaitForTween{*this};
}

void TweenHandle::Complete() {
    Tween* t = Get();
    if (!t) return;
    if (t->IsNested()) {
        Log::Warning("[Tween] Complete ignored: the tween is controlled by its sequence");
        return;
    }
    // This leaves the tween unmarked; the manager's Update marks it, and until then Get can still
    // find it.
    t->Complete();
}

}  // namespace engine
