#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiEvent.h"
#include "game/framework/AdjustRectTransformForSafeArea.h"

namespace engine {
class CanvasGroup;
}

namespace zentu {

/// A full-screen view addressed by its id; the screen manager shows and hides it with a fade or a
/// horizontal swipe. Visible means its canvas group is opaque and takes input.
class Screen : public AdjustRectTransformForSafeArea {
public:
    /// How a screen enters or leaves.
    struct TransitionInfo {
        enum class Type { Fade = 0, Swipe = 1 };
        /// Easing, as the framework's UI tweens name it: t, t^3, 1 - (1 - t)^3, or the curve.
        enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

        /// False: shown or hidden at once.
        bool animate = false;
        Type animationType = Type::Fade;
        /// Seconds, when not immediate.
        float animationDuration = 0.0f;
        Style animationStyle = Style::Linear;
        /// Easing over progress 0..1 for the `Custom` style.
        engine::AnimationCurve animationCurve;
        /// Raised on every transition.
        engine::UiEvent<> onTransition;
    };

    /// The screen's id (scene data).
    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;
    /// Invoked after the show transition has started; may be empty.
    std::function<void()> OnShow;

    const std::string& Id() const { return id; }
    /// True while its canvas group is not fully transparent.
    bool IsShowing() const;

    /// Empty hook, called once by the manager at its start.
    virtual void Initialize() {}
    /// Runs the show transition (back: entering from the left), then `OnShow`, then brings the banner up.
    virtual void Show(bool back, bool immediate);
    /// Runs the hide transition; the screen stops taking input at once.
    virtual void Hide(bool back, bool immediate);

    /// The manager's `Back` and `Home`, for buttons.
    void Back();
    void Home();

    /// The canvas group that holds the screen's visibility (added when missing).
    engine::CanvasGroup& Group();

private:
    void Transition(TransitionInfo& info, bool back, bool immediate, bool show);
    void SetVisible(bool visible);

    engine::TweenHandle alphaTween;
    engine::TweenHandle swipeTween;
};

}  // namespace zentu
