/*
 * Carries out a screen's show and hide as tweens over its canvas group and rect. Show and Hide
 * both go through Transition, which ends any running tween, makes the screen drawable, picks a
 * fade or swipe and, for a hide, turns visibility off on completion. The canvas group holds the
 * visible state, so IsShowing reads it back instead of a separate flag. Back and Home only pass on
 * to the screen manager.
 */
#include "game/framework/Screen.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/PopupTweens.h"
#include "game/framework/SafeAreaBanner.h"
#include "game/framework/ScreenManager.h"

namespace zentu {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
ScreenManager* TheScreenManager() { return ScreenManager::Instance(); }

engine::TweenHandle Tween(engine::Object& target, std::function<void(float)> set, float from, float to,
                          float duration, const Screen::TransitionInfo& info) {
    using Style = Screen::TransitionInfo::Style;
    switch (info.animationStyle) {
        case Style::EaseIn:
            return transition::FromTo(target, std::move(set), from, to, duration, engine::Ease::InCubic);
        case Style::EaseOut:
            return transition::FromTo(target, std::move(set), from, to, duration, engine::Ease::OutCubic);
        case Style::Custom:
            return transition::FromTo(target, std::move(set), from, to, duration, info.animationCurve);
        case Style::Linear:
            break;
    }
    // Linear leaves the switch to land here, as would a value outside the enum.
    return transition::FromTo(target, std::move(set), from, to, duration, engine::Ease::Linear);
}

}  // namespace

engine::CanvasGroup& Screen::Group() {
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) return *group;
    return *gameObject()->AddComponent<engine::CanvasGroup>();
}

// Unlike Group, this adds nothing: a missing canvas group counts as hidden. During an animated
// swipe out it stays true until completion, because only the position moves and alpha remains 1.
bool Screen::IsShowing() const {
    const auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    return group != nullptr && group->GetAlpha() > 0.0f;
}

// OnShow and the banner request follow the start of the transition, not its end, so the screen may
// still be moving when they run.
void Screen::Show(bool back, bool immediate) {
    Transition(showTransition, back, immediate, true);
    if (OnShow) OnShow();
    if (SafeAreaBanner* banner = SafeAreaBanner::Current(); banner && !banner->bannerShowing())
        banner->ShowBannerAd();
}

void Screen::Hide(bool back, bool immediate) {
    Transition(hideTransition, back, immediate, false);
}

void Screen::Back() {
    if (ScreenManager* manager = TheScreenManager()) manager->Back();
}

void Screen::Home() {
    if (ScreenManager* manager = TheScreenManager()) manager->Home();
}

void Screen::SetVisible(bool visible) {
    engine::CanvasGroup& group = Group();
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.interactable = visible;
    group.blocksRaycasts = visible;
}

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
    // A new transition replaces a running one, so a hide that is still fading never ends up hiding
    // a screen that was shown again meanwhile.
    alphaTween.Kill();
    // Both handles are ended because show and hide can use different types: a swipe in may
    // interrupt a fade out.
    swipeTween.Kill();
    if (info.animate) {
        // Alpha must be 1 before a swipe, which never touches it; a fade then drives alpha from
        // its own start value.
        SetVisible(true);
        if (!show) {
            // Still drawn while it leaves, but no longer a target for taps.
            engine::CanvasGroup& group = Group();
            group.interactable = false;
            group.blocksRaycasts = false;
        }
        const float duration = immediate ? 0.0f : info.animationDuration;
        engine::TweenHandle* tween = nullptr;
        if (info.animationType == TransitionInfo::Type::Fade) {
            engine::CanvasGroup& group = Group();
            alphaTween = Tween(
                group, [&group](float a) { group.SetAlpha(a); }, show ? 0.0f : 1.0f, show ? 1.0f : 0.0f,
                duration, info);
            tween = &alphaTween;
        } else if (engine::RectTransform* rt = GetRectTransform()) {
            // With a width of 1080, a forward show runs from 1080 to 0 and a forward hide from 0
            // to -1080. Going back mirrors this: show from -1080 to 0, hide from 0 to 1080.
            const float w = rt->rect().width;
            const float from = show ? (back ? -w : w) : 0.0f;
            const float to = show ? 0.0f : (back ? w : -w);
            swipeTween = Tween(
                *rt,
                [rt](float x) {
                    // Re-reads the position at each step so that y keeps whatever value it has
                    // meanwhile.
                    engine::Vector2 p = rt->anchoredPosition();
                    p.x = x;
                    rt->SetAnchoredPosition(p);
                },
                from, to, duration, info);
            tween = &swipeTween;
        }
        if (tween != nullptr) {
            if (!show) {
                // The tween may outlive the screen, so the callback holds a Ref and does nothing
                // once it is empty.
                engine::Ref<Screen> self(this);
                tween->OnComplete([self] {
                    if (Screen* screen = self.Get()) screen->SetVisible(false);
                });
            }
            transition::DrawStart(*tween);
        }
        // An immediate hide takes effect before this call returns, without relying on the tween's
        // completion.
        if (immediate && !show) SetVisible(false);
    } else {
        SetVisible(show);
    }
    // Raised for transitions without animation too, and for animated ones without waiting for the
    // tween to finish.
    info.onTransition.Invoke();
}

}  // namespace zentu
