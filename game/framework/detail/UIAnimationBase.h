#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

namespace ui_animation_detail {

/// One tween of one property of the object it sits on: an anchored position axis, a scale axis, the z
/// rotation, the rect's width or height, a graphic's colour or a canvas group's alpha. The cycle is
/// timed by the tween library on the engine's scaled frame time.
class UIAnimationBase : public engine::Behaviour {
public:
    enum class Type {
        PositionX = 0,
        PositionY = 1,
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,
        Width = 5,
        Height = 6,
        Color = 7,
        Alpha = 8
    };
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

    /// Group id for the by-id lookups.
    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    /// Seconds of one cycle.
    float duration = 0.0f;
    /// Seconds waited before each cycle (when above 0).
    float startDelay = 0.0f;
    /// Shows the start value as soon as `Play()` is called.
    bool startOnFirstFrame = false;
    /// Reads the start value from the property at `Play()`.
    bool useCurrentFrom = false;
    bool playOnStart = false;
    /// Easing for `Style::Custom`.
    engine::AnimationCurve animationCurve;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    engine::Color fromColor = engine::Color::white();
    engine::Color toColor = engine::Color::white();
    /// Seconds since the cycle started.
    float elapsedTime = 0.0f;
    /// Removes the component when a non-looping cycle ends.
    bool destroyOnFinish = false;
    /// Removed (or being removed): never reused by the factories.
    bool isDestroyed = false;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The canvas group was added by this tween and goes with it.
    bool canvasGroupAdded = false;
    /// Raised with the tween's object when a non-looping cycle ends (after any removal).
    engine::UiEvent<engine::GameObject*> OnAnimationFinished;

    /// Starts a cycle; the property moves from the next tween step on.
    void Play();
    /// Stops where it stands, without callbacks; a pending start delay is dropped too.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    /// Removes the component (and the canvas group it added) at the end of the frame.
    void DestroyAnimation();
    /// Writes the value for `time` seconds into the cycle.
    void ApplyValue(float time);

    /// The enum name of a type ("PositionX").
    static const char* TypeName(Type type);

protected:
    void Start() override;
    void OnDestroy() override;

    /// Plays every tween of the object (of this class) whose id matches.
    template <class Self>
    static void PlayAllByIdOf(engine::GameObject* obj, const std::string& animId) {
        if (!obj) return;
        for (Self* a : obj->GetComponents<Self>())
            if (a->id == animId) a->Play();
    }
    template <class Self>
    static Self* GetUIAnimationOf(engine::GameObject* obj, Type animType) {
        if (!obj) return nullptr;
        for (Self* a : obj->GetComponents<Self>())
            if (a->IsAlive() && !a->isDestroyed && a->type == animType) return a;
        Self* a = obj->AddComponent<Self>();
        if (a) a->type = animType;
        return a;
    }
    /// Writes what every factory writes.
    void Configure(bool useCurrent, float from, float to, float seconds);
    void ConfigureColor(bool useCurrent, engine::Color from, engine::Color to, float seconds);

private:
    bool PrepareTargets();
    void ReadCurrent();
    void BeginCycle();
    void EndCycle();

    bool isPlaying = false;
    engine::TweenHandle cycle_;
};

/// The static side shared by the two tween components: lookups and factories that return `Self`.
template <class Self>
class UIAnimationT : public UIAnimationBase {
public:
    static void PlayAllById(engine::GameObject* obj, const std::string& animId) {
        PlayAllByIdOf<Self>(obj, animId);
    }
    static void StopAllById(engine::GameObject* obj, const std::string& animId) {
        for (Self* a : GetAnimationsById(obj, animId)) a->Stop();
    }
    /// The object's first tween of that type, or null.
    static Self* GetAnimation(engine::GameObject* obj, Type animType) {
        if (!obj) return nullptr;
        for (Self* a : obj->GetComponents<Self>())
            if (a->type == animType) return a;
        return nullptr;
    }
    static std::vector<Self*> GetAnimationsById(engine::GameObject* obj, const std::string& animId) {
        std::vector<Self*> out;
        if (!obj) return out;
        for (Self* a : obj->GetComponents<Self>())
            if (a->id == animId) out.push_back(a);
        return out;
    }
    static void DestroyAllAnimations(engine::GameObject* obj) {
        if (!obj) return;
        for (Self* a : obj->GetComponents<Self>()) a->DestroyAnimation();
    }
    /// The live tween of that type on the object, else a new one.
    static Self* GetUIAnimation(engine::GameObject* obj, Type animType) {
        return GetUIAnimationOf<Self>(obj, animType);
    }

    static Self* PositionX(engine::Transform* t, float to, float seconds) {
        return Make(t, Type::PositionX, true, 0, to, seconds);
    }
    static Self* PositionX(engine::Transform* t, float from, float to, float seconds) {
        return Make(t, Type::PositionX, false, from, to, seconds);
    }
    static Self* PositionY(engine::Transform* t, float to, float seconds) {
        return Make(t, Type::PositionY, true, 0, to, seconds);
    }
    static Self* PositionY(engine::Transform* t, float from, float to, float seconds) {
        return Make(t, Type::PositionY, false, from, to, seconds);
    }
    static Self* ScaleX(engine::Transform* t, float to, float seconds) {
        return Make(t, Type::ScaleX, true, 0, to, seconds);
    }
    static Self* ScaleX(engine::Transform* t, float from, float to, float seconds) {
        return Make(t, Type::ScaleX, false, from, to, seconds);
    }
    static Self* ScaleY(engine::Transform* t, float to, float seconds) {
        return Make(t, Type::ScaleY, true, 0, to, seconds);
    }
    static Self* ScaleY(engine::Transform* t, float from, float to, float seconds) {
        return Make(t, Type::ScaleY, false, from, to, seconds);
    }
    static Self* RotationZ(engine::Transform* t, float to, float seconds) {
        return Make(t, Type::RotationZ, true, 0, to, seconds);
    }
    static Self* RotationZ(engine::Transform* t, float from, float to, float seconds) {
        return Make(t, Type::RotationZ, false, from, to, seconds);
    }
    static Self* Width(engine::Transform* t, float to, float seconds) {
        return Make(t, Type::Width, true, 0, to, seconds);
    }
    static Self* Width(engine::Transform* t, float from, float to, float seconds) {
        return Make(t, Type::Width, false, from, to, seconds);
    }
    static Self* Height(engine::Transform* t, float to, float seconds) {
        return Make(t, Type::Height, true, 0, to, seconds);
    }
    static Self* Height(engine::Transform* t, float from, float to, float seconds) {
        return Make(t, Type::Height, false, from, to, seconds);
    }
    /// Alpha of the object's canvas group (one is added when it has none).
    static Self* Alpha(engine::GameObject* obj, float to, float seconds) {
        return CreateAnimation(Type::Alpha, obj, true, 0, to, seconds);
    }
    static Self* Alpha(engine::GameObject* obj, float from, float to, float seconds) {
        return CreateAnimation(Type::Alpha, obj, false, from, to, seconds);
    }
    static Self* Color(engine::Component* g, engine::Color to, float seconds) {
        return CreateColorAnimation(g ? g->gameObject() : nullptr, true, engine::Color::white(), to, seconds);
    }
    static Self* Color(engine::Component* g, engine::Color from, engine::Color to, float seconds) {
        return CreateColorAnimation(g ? g->gameObject() : nullptr, false, from, to, seconds);
    }
    /// Generic float factory; `from` is ignored with `useCurrent`. Null for a null object.
    static Self* CreateAnimation(Type animType, engine::GameObject* obj, bool useCurrent, float from,
                                 float to, float seconds) {
        Self* a = GetUIAnimation(obj, animType);
        if (a) a->Configure(useCurrent, from, to, seconds);
        return a;
    }
    static Self* CreateColorAnimation(engine::GameObject* obj, bool useCurrent, engine::Color from,
                                      engine::Color to, float seconds) {
        Self* a = GetUIAnimation(obj, Type::Color);
        if (a) a->ConfigureColor(useCurrent, from, to, seconds);
        return a;
    }

private:
    static Self* Make(engine::Transform* t, Type animType, bool useCurrent, float from, float to,
                      float seconds) {
        return CreateAnimation(animType, t ? t->gameObject() : nullptr, useCurrent, from, to, seconds);
    }
};

}  // namespace ui_animation_detail
