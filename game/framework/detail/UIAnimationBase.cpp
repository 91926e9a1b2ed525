/*
 * Animates one property of an object from a start to an end value, timed by a clock on the tween
 * library. Play finds the needed component, reads the start value if asked, and registers a clock
 * that hands its local time to ApplyValue on each render. BeginCycle marks the cycle as running,
 * and EndCycle finishes, repeats or reverses it by calling Play again. The clock's callbacks reach
 * the component through a checked reference, so they do nothing once it is gone.
 */
#include "game/framework/detail/UIAnimationBase.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/framework/GameUtilities.h"

namespace ui_animation_detail {
namespace {

// Times one cycle on the tween library and hands the cycle's local time to the component.
class CycleClock final : public engine::Tween {
public:
    CycleClock(float seconds, std::function<void(float)> render) : render_(std::move(render)) {
        SetDuration(seconds);
        // The clock must stay linear because ApplyValue does the easing; another curve here would
        // ease twice.
        SetEase(engine::Ease::Linear);
    }

protected:
    void Render(int, float localTime) override { render_(localTime); }

private:
    std::function<void(float)> render_;
};

bool UsesRect(UIAnimationBase::Type type) {
    using T = UIAnimationBase::Type;
    return type == T::PositionX || type == T::PositionY || type == T::Width || type == T::Height;
}

}  // namespace

const char* UIAnimationBase::TypeName(Type type) {
    switch (type) {
        case Type::PositionX:
            return "PositionX";
        case Type::PositionY:
            return "PositionY";
        case Type::ScaleX:
            return "ScaleX";
        case Type::ScaleY:
            return "ScaleY";
        case Type::RotationZ:
            return "RotationZ";
        case Type::Width:
            return "Width";
        case Type::Height:
            return "Height";
        case Type::Color:
            return "Color";
        case Type::Alpha:
            return "Alpha";
    }
    // Reached only by a number cast to Type that matches no enumerator.
    return "Unknown";
}

void UIAnimationBase::Start() {
    if (playOnStart) Play();
}

void UIAnimationBase::OnDestroy() {
    // Drops the running clock together with the component.
    cycle_.Kill();
}

// Sets up a cycle without starting it. The factories may pass in a component already on the
// object, and its style, loop type and delay are kept, as only these fields are written.
void UIAnimationBase::Configure(bool useCurrent, float from, float to, float seconds) {
    duration = seconds;
    useCurrentFrom = useCurrent;
    destroyOnFinish = true;
    toValue = to;
    // With useCurrent the old value can stay, since Play overwrites it through ReadCurrent.
    if (!useCurrent) fromValue = from;
}

void UIAnimationBase::ConfigureColor(bool useCurrent, engine::Color from, engine::Color to, float seconds) {
    duration = seconds;
    useCurrentFrom = useCurrent;
    destroyOnFinish = true;
    toColor = to;
    if (!useCurrent) fromColor = from;
}

// Runs on each Play, so a component added or replaced since the last cycle is picked up. Scale and
// rotation need only the transform and always pass.
bool UIAnimationBase::PrepareTargets() {
    const char* missing = nullptr;
    if (UsesRect(type)) {
        rectT = dynamic_cast<engine::RectTransform*>(transform());
        if (!rectT) missing = "RectTransform";
    } else if (type == Type::Color) {
        graphic = GetComponent<engine::Graphic>();
        if (!graphic) missing = "Graphic";
    } else if (type == Type::Alpha) {
        canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!canvasGroup) {
            canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
            if (canvasGroup) {
                canvasGroup->blocksRaycasts = false;
                // Remembered so that DestroyAnimation removes a group added here but leaves one
                // the object already had.
                canvasGroupAdded = true;
            }
        }
        if (!canvasGroup) missing = "CanvasGroup";
    }
    if (missing) {
        engine::Log::Error(std::string("[UIAnimation] Cannot play animation of type ") + TypeName(type) +
                           " on object " + name() + ": it has no " + missing + " component");
        return false;
    }
    return true;
}

// Uses the component references unchecked, so it may run only after PrepareTargets has returned
// true.
void UIAnimationBase::ReadCurrent() {
    engine::Transform* t = transform();
    switch (type) {
        case Type::PositionX:
            fromValue = rectT->anchoredPosition().x;
            break;
        case Type::PositionY:
            fromValue = rectT->anchoredPosition().y;
            break;
        case Type::ScaleX:
            fromValue = t->localScale().x;
            break;
        case Type::ScaleY:
            fromValue = t->localScale().y;
            break;
        case Type::RotationZ:
            fromValue = t->localEulerAngles().z;
            break;
        case Type::Width:
            fromValue = rectT->sizeDelta().x;
            break;
        case Type::Height:
            fromValue = rectT->sizeDelta().y;
            break;
        case Type::Color:
            fromColor = graphic->GetColor();
            break;
        case Type::Alpha:
            fromValue = canvasGroup->GetAlpha();
            break;
    }
}

void UIAnimationBase::Play() {
    if (!PrepareTargets()) return;
    if (useCurrentFrom) ReadCurrent();
    // Comes before the clock starts, so the start value is on show during a start delay too.
    if (startOnFirstFrame) ApplyValue(0.0f);
    // One cycle at a time: a replay drops the previous cycle, and its pending delay with it.
    cycle_.Kill();
    isPlaying = false;
    // The callbacks hold this reference instead of a raw pointer and test it each time they fire.
    engine::Ref<UIAnimationBase> self(this);
    auto clock = std::make_unique<CycleClock>(duration, [self](float local) {
        if (UIAnimationBase* a = self.Get()) {
            a->elapsedTime = local;
            a->ApplyValue(local);
        }
    });
    clock->SetTarget(engine::TargetOf(*this));
    if (startDelay > 0.0f) clock->SetDelay(startDelay);
    clock->OnStart([self] {
        if (UIAnimationBase* a = self.Get()) a->BeginCycle();
    });
    clock->OnComplete([self] {
        if (UIAnimationBase* a = self.Get()) a->EndCycle();
    });
    // Without a delay IsPlaying() is true as soon as Play returns; with one it stays false until
    // OnStart fires.
    if (startDelay <= 0.0f) BeginCycle();
    cycle_ = engine::Tweens::Manager().Add(std::move(clock));
}

void UIAnimationBase::BeginCycle() {
    elapsedTime = 0.0f;
    isPlaying = true;
}

void UIAnimationBase::Stop() {
    // The property keeps the value last written. With the flag cleared, EndCycle returns at once
    // if it is still called.
    isPlaying = false;
    cycle_.Kill();
}

void UIAnimationBase::EndCycle() {
    if (!isPlaying) return;
    isPlaying = false;
    switch (loopType) {
        case LoopType::None:
            // Sets isDestroyed before the listeners run, so a listener that asks a factory for the
            // same type gets another component, not this one that is about to go.
            if (destroyOnFinish) DestroyAnimation();
            OnAnimationFinished.Invoke(gameObject());
            break;
        case LoopType::Repeat:
            // A full Play, so the start delay applies again, and with useCurrentFrom the start
            // value is read anew.
            Play();
            break;
        case LoopType::Reverse:
            // Must be off, or Play would replace the swapped start value with a fresh reading. A
            // cycle from 0 to 100 is followed by 100 to 0, then 0 to 100 again.
            useCurrentFrom = false;
            Glyphor::GameUtilities::SwapValue(fromValue, toValue);
            Glyphor::GameUtilities::SwapValue(fromColor, toColor);
            Play();
            break;
    }
}

void UIAnimationBase::DestroyAnimation() {
    // Removal waits for the end of the frame, and until then this flag keeps GetUIAnimation from
    // handing the component out again.
    isDestroyed = true;
    isPlaying = false;
    cycle_.Kill();
    if (canvasGroupAdded) engine::Destroy(canvasGroup.Get());
    engine::Destroy(this);
}

void UIAnimationBase::ApplyValue(float time) {
    // A duration of zero or less jumps to the end value and avoids the division; time past the end
    // counts as the end. At 0.5 of 2 seconds t is 0.25, so a linear move from 10 to 50 stands at
    // 20.
    float t = duration <= 0.0f ? 1.0f : std::min(time, duration) / duration;
    switch (style) {
        case Style::Linear:
            break;
        case Style::EaseIn:
            t = Glyphor::GameUtilities::EaseIn(t);
            break;
        case Style::EaseOut:
            t = Glyphor::GameUtilities::EaseOut(t);
            break;
        case Style::Custom:
            t = animationCurve.Evaluate(t);
            break;
    }
    const float value = fromValue + (toValue - fromValue) * t;
    engine::Transform* tr = transform();
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
            if (auto* rt = rectT.Get()) {
                // Reads both axes and changes one, so animations of x and y can run on the same
                // object together.
                engine::Vector2 p = rt->anchoredPosition();
                (type == Type::PositionX ? p.x : p.y) = value;
                rt->SetAnchoredPosition(p);
            }
            break;
        case Type::ScaleX:
        case Type::ScaleY: {
            engine::Vector3 s = tr->localScale();
            (type == Type::ScaleX ? s.x : s.y) = value;
            tr->SetLocalScale(s);
            break;
        }
        case Type::RotationZ: {
            engine::Vector3 e = tr->localEulerAngles();
            // Plain interpolation, not the shortest way round: from 350 to 10 the halfway angle is
            // 180.
            e.z = value;
            tr->SetLocalEulerAngles(e);
            break;
        }
        case Type::Width:
        case Type::Height:
            if (auto* rt = rectT.Get()) {
                engine::Vector2 s = rt->sizeDelta();
                (type == Type::Width ? s.x : s.y) = value;
                rt->SetSizeDelta(s);
            }
            break;
        case Type::Color:
            if (auto* g = graphic.Get()) {
                // A custom curve may leave the range 0 to 1, so each channel is clamped: from 0.8
                // to 1.0 at t = 1.2 gives 1.04, stored as 1. The float properties are written
                // without such a limit.
                auto channel = [t](float a, float b) { return engine::Mathf::Clamp01(a + (b - a) * t); };
                g->SetColor({channel(fromColor.r, toColor.r), channel(fromColor.g, toColor.g),
                             channel(fromColor.b, toColor.b), channel(fromColor.a, toColor.a)});
            }
            break;
        case Type::Alpha:
            // A group destroyed during the cycle is skipped, as are the rect and the graphic
            // above.
            if (auto* cg = canvasGroup.Get()) cg->SetAlpha(value);
            break;
    }
}

}  // namespace ui_animation_detail
