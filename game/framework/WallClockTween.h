/*
 * Animates one property of an object between two values over a span of wall-clock milliseconds. A
 * static factory is the usual way in: it takes the target, the easing, the end values and the
 * duration, and returns the tween so that the setters can be chained onto it. From then on the
 * engine drives it through Start and Update. Callers find or end a tween later by its object and
 * kind, not by a handle they must keep.
 */
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
// Declared without their headers because they appear here just as pointers and Ref arguments; code
// that uses their members must include the full types.
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

namespace Glyphor {

/// A tween component timed by the wall clock (milliseconds), for 3D transforms, pivots, rect sizes,
/// colours, canvas-group alpha and turns about a point; one per object and kind.
class Tween : public engine::Behaviour {
public:
    // Scoped, because PositionX, ScaleX, PivotX and others are also names of static functions in
    // this class and plain enumerators would clash with them. The values count up from 0 in this
    // order (PivotX is 13), so inserting a kind renumbers those after it.
    enum class TweenType {
        PositionX,
        PositionY,
        PositionZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        RotateX,
        RotateY,
        RotateZ,
        Rotation,
        RotationPoint,
        ColourGraphic,
        ColourMaterial,
        PivotX,
        PivotY,
        RectTransformWidth,
        RectTransformHeight,
        CanvaGroup,
    };
    enum class TweenStyle { Linear = 0, EaseIn = 1, EaseOut = 2 };
    enum class LoopType { None = 0, Reset = 1, Reverse = 2 };
    using OnTweenFinished = std::function<void(engine::GameObject*)>;

    TweenType tweenType = TweenType::PositionX;
    TweenStyle tweenStyle = TweenStyle::Linear;
    /// Milliseconds of one cycle.
    float duration = 0.0f;
    /// Wall-clock milliseconds (UTC since 1970) of the cycle's start and end.
    double startTime = 0.0, endTime = 0.0;
    // The pivot, rect-size and alpha factories offer no loop parameter; a caller who wants to
    // choose looping for those sets this field on the returned tween.
    LoopType loopType = LoopType::None;
    bool useRectTransform = false;
    /// Raised with the object at the end of every cycle.
    OnTweenFinished finishCallback;
    bool isDestroyed = false;
    /// Replaces the easing when set.
    std::optional<engine::AnimationCurve> animationCurve;
    // End values for kinds that interpolate a single number. Colours do not fit in a float, so
    // they have their own pair, fromColour and toColour.
    float fromValue = 0.0f, toValue = 0.0f;
    bool useLocal = false;
    /// Centre of rotation; `pointT`'s position wins when set.
    engine::Vector3 point;
    engine::Ref<engine::Transform> pointT;
    // A turn about the default z axis keeps an object within its XY plane.
    engine::Vector3 axis{0.0f, 0.0f, 1.0f};
    float angleSoFar = 0.0f;
    engine::Vector3 fromPoint, toPoint;
    engine::Color fromColour = engine::Color::white(), toColour = engine::Color::white();

    // Gives both RotateAround overloads one way to read the centre, whether it was passed as a
    // fixed vector or as a transform.
    engine::Vector3 Point() const;

    // The duration is in milliseconds here as in the other factories: a quarter-second move passes
    // 250, not 0.25. The position factories are the ones that let the caller choose the space,
    // through transformLocal.
    static Tween* PositionX(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                            bool transformLocal, LoopType loop = LoopType::None);
    static Tween* PositionY(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                            bool transformLocal, LoopType loop = LoopType::None);
    static Tween* PositionZ(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                            bool transformLocal, LoopType loop = LoopType::None);
    static Tween* ScaleX(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                         LoopType loop = LoopType::None);
    static Tween* ScaleY(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                         LoopType loop = LoopType::None);
    static Tween* ScaleZ(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                         LoopType loop = LoopType::None);
    static Tween* RotateX(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                          LoopType loop = LoopType::None);
    static Tween* RotateY(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                          LoopType loop = LoopType::None);
    static Tween* RotateZ(engine::Transform* t, TweenStyle style, float from, float to, float ms,
                          LoopType loop = LoopType::None);
    /// Turns the object by `angle` degrees about `axis` through `centre`.
    static Tween* RotateAround(engine::Transform* t, TweenStyle style, engine::Vector3 centre,
                               engine::Vector3 rotationAxis, float angle, float ms,
                               LoopType loop = LoopType::None);
    static Tween* RotateAround(engine::Transform* t, TweenStyle style, engine::Transform* centre,
                               engine::Vector3 rotationAxis, float angle, float ms,
                               LoopType loop = LoopType::None);
    static Tween* Colour(engine::Graphic* graphic, TweenStyle style, engine::Color from, engine::Color to,
                         float ms, LoopType loop = LoopType::None);
    static Tween* PivotX(engine::Transform* t, TweenStyle style, float from, float to, float ms);
    static Tween* PivotY(engine::Transform* t, TweenStyle style, float from, float to, float ms);
    static Tween* RectTransformWidth(engine::Transform* t, TweenStyle style, float from, float to, float ms);
    static Tween* RectTransformHeight(engine::Transform* t, TweenStyle style, float from, float to, float ms);
    static Tween* CanvasGroupAlpha(engine::CanvasGroup* group, TweenStyle style, float from, float to,
                                   float ms);

    /// The object's live tween of that kind, or null.
    static Tween* GetTween(engine::GameObject* obj, TweenType type);
    // Names the kind because tweens of other kinds may be running on the same object;
    // RemoveAllTweens is for ending those too.
    static void RemoveTween(engine::GameObject* obj, TweenType type);
    static void RemoveAllTweens(engine::GameObject* obj);

    // Returns the tween so that calls chain, as in ScaleX(t, style, 1, 2,
    // 250)->SetFinishCallback(f). It replaces an earlier callback rather than adding to it, and a
    // looping tween raises it once per cycle.
    Tween* SetFinishCallback(OnTweenFinished callback) {
        finishCallback = std::move(callback);
        return this;
    }
    Tween* SetUseRectTransform(bool use) {
        useRectTransform = use;
        return this;
    }
    // The curve takes precedence over tweenStyle from here on; resetting the animationCurve field
    // brings the easing back.
    Tween* SetAnimationCurve(engine::AnimationCurve curve) {
        animationCurve = std::move(curve);
        return this;
    }

protected:
    void Start() override;
    void Update() override;

private:
    // Covers what the float factories have in common; a rotation centre, an axis, colours and the
    // choice of space are not parameters and have to be set on the result.
    static Tween* Make(engine::GameObject* obj, TweenType type, TweenStyle style, float from, float to,
                       float ms, LoopType loop);
    void Restart();
    void Remove();
    // The time must stay a double: milliseconds since 1970 are about 1.7e12, where neighbouring
    // floats lie 131072 ms, over two minutes, apart. Narrow to float only after subtracting
    // startTime.
    float Progress(double now) const;
    void Apply(float t);

    bool started_ = false;
};

}  // namespace Glyphor
