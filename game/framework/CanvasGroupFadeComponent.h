#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

/// Fades the canvas group of its own object.
class CanvasGroupFadeComponent : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void SetAlpha(float a);
    /// Tweens the alpha to 1 over `time` seconds.
    void FadeIn(float time);
    void FadeOut(float time);

protected:
    void Start() override;

private:
    engine::CanvasGroup* Group();
    void FadeTo(float alpha, float time);
};

/// Fades the fade components of a parent's direct children one after another, and says when done.
class FadeCanvasGroupFadeComponents : public engine::Behaviour {
public:
    enum class Directions { TopToBottom = 0, BottomToTop = 1, Random = 2, None = 3 };

    std::function<void()> FadeInComplete;
    std::function<void()> FadeOutComplete;
    engine::Ref<engine::GameObject> parentComponent;
    /// Seconds of each child's fade.
    float fadetime = 0.5f;
    /// Seconds between the starts of two children's fades.
    float stepTime = 0.1f;
    Directions direction = Directions::TopToBottom;

    /// `None` keeps the stored direction; any other is stored first.
    void StartFadeInChildren(Directions dir);
    void StartFadeOutChildren(Directions dir);
    /// Sets every current child's alpha at once.
    void SetAlpha(float a);

private:
    std::vector<CanvasGroupFadeComponent*> GetChildComponents() const;
    engine::Routine Run(bool fadeIn, Directions dir);
};

/// Shows the canvas groups of a parent's direct children in turn, each fading in and out, for as
/// long as it is enabled.
class CanvasGroupCycler : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> canvasGroupParent;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
    bool bActive = false;
    int currentIndex = 0;
    float timeIn = 0.5f;
    float timeOut = 0.5f;
    /// Seconds for one round over all groups.
    float totalTime = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Loop();

    bool hasCancellation_ = false;
    engine::RoutineHandle loop_;
};
