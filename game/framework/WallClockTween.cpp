/*
 * Animates one property of an object per Tween component, timed by system time in milliseconds
 * rather than by frame steps. The factory methods go through Make, which reuses the live tween of
 * the same type on the object, so different types run side by side while a repeated type is
 * replaced. Start sets the clock; after that Update turns the time into a progress and Apply
 * writes the property. Once the time is up, the loop type decides whether the tween is removed,
 * starts over or runs backwards.
 */
#include "game/framework/WallClockTween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/framework/GameUtilities.h"

namespace Glyphor {

// A centre transform takes precedence over the fixed point and is read on each call, so a moving
// centre is followed. The fixed point serves when the reference yields null.
engine::Vector3 Tween::Point() const {
    if (const engine::Transform* t = pointT.Get()) return t->position();
    return point;
}

Tween* Tween::GetTween(engine::GameObject* obj, TweenType type) {
    if (!obj) return nullptr;
    // A tween flagged as removed may still be attached to the object. Skipping it keeps Make from
    // reusing a component that is about to go.
    for (Tween* t : obj->GetComponents<Tween>())
        if (!t->isDestroyed && t->tweenType == type) return t;
    return nullptr;
}

void Tween::RemoveTween(engine::GameObject* obj, TweenType type) {
    if (Tween* t = GetTween(obj, type)) t->Remove();
}

void Tween::RemoveAllTweens(engine::GameObject* obj) {
    if (!obj) return;
    for (Tween* t : obj->GetComponents<Tween>()) t->Remove();
}

// Returns null without an object or when the component can't be added, so the factories check the
// result before setting more fields. On a reused tween, fields not assigned here, such as
// animationCurve and finishCallback, keep their earlier values.
Tween* Tween::Make(engine::GameObject* obj, TweenType type, TweenStyle style, float from, float to, float ms,
                   LoopType loop) {
    if (!obj) return nullptr;
    Tween* t = GetTween(obj, type);
    if (!t) {
        t = obj->AddComponent<Tween>();
        if (!t) return nullptr;
        t->tweenType = type;
    }
    t->tweenStyle = style;
    t->fromValue = from;
    t->toValue = to;
    t->duration = ms;
    t->loopType = loop;
    // Apply turns by the difference from this angle. With 90 left over from an earlier run, a new
    // run from 0 would begin by turning the object back 90 degrees.
    t->angleSoFar = 0.0f;
    // A reused tween runs its new values from now; a new one starts its clock when it starts.
    if (t->started_) t->Restart();
    return t;
}

Tween* Tween::ScaleX(engine::Transform* t, TweenStyle style, float from, float to, float ms, LoopType loop) {
    return Make(t ? t->gameObject() : nullptr, TweenType::ScaleX, style, from, to, ms, loop);
}

Tween* Tween::ScaleY(engine::Transform* t, TweenStyle style, float from, float to, float ms, LoopType loop) {
    return Make(t ? t->gameObject() : nullptr, TweenType::ScaleY, style, from, to, ms, loop);
}

Tween* Tween::ScaleZ(engine::Transform* t, TweenStyle style, float from, float to, float ms, LoopType loop) {
    return Make(t ? t->gameObject() : nullptr, TweenType::ScaleZ, style, from, to, ms, loop);
}

Tween* Tween::RotateX(engine::Transform* t, TweenStyle style, float from, float to, float ms, LoopType loop) {
    return Make(t ? t->gameObject() : nullptr, TweenType::RotateX, style, from, to, ms, loop);
}

Tween* Tween::RotateY(engine::Transform* t, TweenStyle style, float from, float to, float ms, LoopType loop) {
    return Make(t ? t->gameObject() : nullptr, TweenType::RotateY, style, from, to, ms, loop);
}

Tween* Tween::RotateZ(engine::Transform* t, TweenStyle style, float from, float to, float ms, LoopType loop) {
    return Make(t ? t->gameObject() : nullptr, TweenType::RotateZ, style, from, to, ms, loop);
}

Tween* Tween::PositionX(engine::Transform* t, TweenStyle style, float from, float to, float ms, bool local,
                        LoopType loop) {
    Tween* tw = Make(t ? t->gameObject() : nullptr, TweenType::PositionX, style, from, to, ms, loop);
    // Set for both true and false, because Make leaves the flag alone and a reused tween would
    // keep its old choice.
    if (tw) tw->useLocal = local;
    return tw;
}
Tween* Tween::PositionY(engine::Transform* t, TweenStyle style, float from, float to, float ms, bool local,
                        LoopType loop) {
    Tween* tw = Make(t ? t->gameObject() : nullptr, TweenType::PositionY, style, from, to, ms, loop);
    if (tw) tw->useLocal = local;
    return tw;
}
Tween* Tween::PositionZ(engine::Transform* t, TweenStyle style, float from, float to, float ms, bool local,
                        LoopType loop) {
    Tween* tw = Make(t ? t->gameObject() : nullptr, TweenType::PositionZ, style, from, to, ms, loop);
    if (tw) tw->useLocal = local;
    return tw;
}

// The tweened value is the total angle, from 0 to angle; Apply turns the object by what was added
// since the last frame.
Tween* Tween::RotateAround(engine::Transform* t, TweenStyle style, engine::Vector3 centre,
                           engine::Vector3 rotationAxis, float angle, float ms, LoopType loop) {
    Tween* tw = Make(t ? t->gameObject() : nullptr, TweenType::Rotation, style, 0.0f, angle, ms, loop);
    if (tw) {
        tw->point = centre;
        // Without this, a tween reused from the transform overload would go on following its old
        // centre instead of the given point.
        tw->pointT = nullptr;
        tw->axis = rotationAxis;
    }
    return tw;
}

Tween* Tween::RotateAround(engine::Transform* t, TweenStyle style, engine::Transform* centre,
                           engine::Vector3 rotationAxis, float angle, float ms, LoopType loop) {
    Tween* tw = RotateAround(t, style, engine::Vector3{}, rotationAxis, angle, ms, loop);
    // Has to follow the call above, which clears pointT. A null centre leaves the default vector
    // as the fixed point.
    if (tw) tw->pointT = centre;
    return tw;
}

// The 0 to 1 range is only a filler for Make: Apply blends the two colours by the progress itself,
// and a reversing loop swaps the colours.
Tween* Tween::Colour(engine::Graphic* graphic, TweenStyle style, engine::Color from, engine::Color to,
                     float ms, LoopType loop) {
    Tween* tw = Make(graphic ? graphic->gameObject() : nullptr, TweenType::ColourGraphic, style, 0.0f, 1.0f,
                     ms, loop);
    if (tw) {
        tw->fromColour = from;
        tw->toColour = to;
    }
    return tw;
}

Tween* Tween::PivotX(engine::Transform* t, TweenStyle style, float from, float to, float ms) {
    return Make(t ? t->gameObject() : nullptr, TweenType::PivotX, style, from, to, ms, LoopType::None);
}
Tween* Tween::PivotY(engine::Transform* t, TweenStyle style, float from, float to, float ms) {
    return Make(t ? t->gameObject() : nullptr, TweenType::PivotY, style, from, to, ms, LoopType::None);
}
// The width and height tweens act on rects alone. On a plain transform Apply changes nothing, yet
// the tween still runs its time and raises its callback.
Tween* Tween::RectTransformWidth(engine::Transform* t, TweenStyle style, float from, float to, float ms) {
    return Make(t ? t->gameObject() : nullptr, TweenType::RectTransformWidth, style, from, to, ms,
                LoopType::None);
}
Tween* Tween::RectTransformHeight(engine::Transform* t, TweenStyle style, float from, float to, float ms) {
    return Make(t ? t->gameObject() : nullptr, TweenType::RectTransformHeight, style, from, to, ms,
                LoopType::None);
}
Tween* Tween::CanvasGroupAlpha(engine::CanvasGroup* group, TweenStyle style, float from, float to, float ms) {
    return Make(group ? group->gameObject() : nullptr, TweenType::CanvaGroup, style, from, to, ms,
                LoopType::None);
}

// Counts from the moment of the call, so a cycle that ended late does not shorten the next one.
void Tween::Restart() {
    startTime = GameUtilities::SystemTimeInMilliseconds();
    endTime = startTime + duration;
}

void Tween::Start() {
    // Tells Make that the clock is running, so a later reuse has to restart it.
    started_ = true;
    Restart();
}

void Tween::Remove() {
    // The flag takes effect at once, whatever the timing of the destruction: Update and GetTween
    // ignore the tween from here on.
    isDestroyed = true;
    engine::Destroy(this);
}

// Maps a time to a progress from 0 to 1. With a duration of 200 ms, 50 ms after the start gives
// 0.25 before easing. A curve replaces the tween style altogether, and the clamp comes last, so a
// curve value of 1.2 is cut to 1.
float Tween::Progress(double now) const {
    // A zero or negative duration counts as finished, which also avoids dividing by zero.
    float t = duration > 0.0f ? static_cast<float>((now - startTime) / duration) : 1.0f;
    if (animationCurve) {
        t = animationCurve->Evaluate(t);
    } else if (tweenStyle == TweenStyle::EaseIn) {
        t = GameUtilities::EaseIn(t);
    } else if (tweenStyle == TweenStyle::EaseOut) {
        t = GameUtilities::EaseOut(t);
    }
    return engine::Mathf::Clamp01(t);
}

void Tween::Update() {
    if (isDestroyed) return;
    const double now = GameUtilities::SystemTimeInMilliseconds();
    if (now < endTime) {
        Apply(Progress(now));
        return;
    }
    switch (loopType) {
        case LoopType::None:
            // Lands on the end value, since the last frame before the end time stopped somewhere
            // short of it.
            Apply(1.0f);
            Remove();
            break;
        case LoopType::Reset:
            Restart();
            // Zeroed before Apply so that a rotation starting at 0 takes a step of 0 here. With 80
            // still stored, the step would be -80 and undo the turn.
            angleSoFar = 0.0f;
            Apply(0.0f);
            break;
        case LoopType::Reverse:
            Restart();
            // The end value is applied before the swap, after which progress 0 stands for that
            // same value, so nothing jumps: a run from 0 to 10 stops at 10 and goes on from 10 to
            // 0. The accumulated angle is kept for the same reason.
            Apply(1.0f);
            std::swap(fromValue, toValue);
            std::swap(fromColour, toColour);
            std::swap(fromPoint, toPoint);
            break;
    }
    // Looping tweens raise this after each cycle. For a single run it comes after Remove, so a
    // callback that starts a tween of the same type gets a new component, not the one being
    // destroyed.
    if (finishCallback) finishCallback(gameObject());
}

void Tween::Apply(float t) {
    const float value = fromValue + (toValue - fromValue) * t;
    engine::Transform* tr = transform();
    auto* rt = dynamic_cast<engine::RectTransform*>(tr);
    // Works on a copy and replaces one component, so the other axes keep their current values and
    // tweens on X, Y and Z can run together.
    auto setAxis = [](engine::Vector3 v, int axisIndex, float x) {
        (axisIndex == 0 ? v.x : axisIndex == 1 ? v.y : v.z) = x;
        return v;
    };
    switch (tweenType) {
        case TweenType::PositionX:
        case TweenType::PositionY:
        case TweenType::PositionZ: {
            // Relies on the X, Y and Z types being consecutive in the enum, which gives 0, 1 and
            // 2. The scale and rotation cases below do the same.
            const int a = static_cast<int>(tweenType) - static_cast<int>(TweenType::PositionX);
            // Local space takes precedence over the anchored position. The latter has only two
            // axes, so Z falls through to the world position.
            if (useLocal) {
                tr->SetLocalPosition(setAxis(tr->localPosition(), a, value));
            } else if (useRectTransform && rt && a < 2) {
                engine::Vector2 p = rt->anchoredPosition();
                (a == 0 ? p.x : p.y) = value;
                rt->SetAnchoredPosition(p);
            } else {
                tr->SetPosition(setAxis(tr->position(), a, value));
            }
            break;
        }
        case TweenType::ScaleX:
        case TweenType::ScaleY:
        case TweenType::ScaleZ:
            tr->SetLocalScale(setAxis(
                tr->localScale(), static_cast<int>(tweenType) - static_cast<int>(TweenType::ScaleX), value));
            break;
        case TweenType::RotateX:
        case TweenType::RotateY:
        case TweenType::RotateZ:
            tr->SetRotation(engine::Quaternion::Euler(
                setAxis(tr->eulerAngles(), static_cast<int>(tweenType) - static_cast<int>(TweenType::RotateX),
                        value)));
            break;
        case TweenType::Rotation: {
            // The turn is relative, so only the new part is applied: a value of 30 after 20 turns
            // the object by 10 degrees.
            const float step = value - angleSoFar;
            angleSoFar = value;
            const engine::Quaternion q = engine::Quaternion::AngleAxis(step, axis);
            const engine::Vector3 centre = Point();
            // Rotates the offset from the centre, then turns the object itself by the same amount,
            // so it keeps its facing relative to the centre.
            tr->SetPosition(centre + q * (tr->position() - centre));
            tr->SetRotation(q * tr->rotation());
            break;
        }
        case TweenType::RotationPoint:
            // Moves this component's own fixed point and leaves the transform untouched.
            point = engine::Vector3::LerpUnclamped(fromPoint, toPoint, t);
            break;
        case TweenType::ColourGraphic:
            if (auto* g = GetComponent<engine::Graphic>())
                g->SetColor(engine::Color::Lerp(fromColour, toColour, t));
            break;
        case TweenType::ColourMaterial:
            break;  // no material renderers in this engine
        case TweenType::PivotX:
        case TweenType::PivotY:
            if (rt) {
                engine::Vector2 p = rt->pivot();
                (tweenType == TweenType::PivotX ? p.x : p.y) = value;
                rt->SetPivot(p);
            }
            break;
        case TweenType::RectTransformWidth:
        case TweenType::RectTransformHeight:
            if (rt) {
                engine::Vector2 s = rt->sizeDelta();
                (tweenType == TweenType::RectTransformWidth ? s.x : s.y) = value;
                rt->SetSizeDelta(s);
            }
            break;
        case TweenType::CanvaGroup:
            // Without a canvas group on the object the step does nothing, as with a missing
            // graphic above.
            if (auto* cg = GetComponent<engine::CanvasGroup>()) cg->SetAlpha(value);
            break;
    }
}

}  // namespace Glyphor
