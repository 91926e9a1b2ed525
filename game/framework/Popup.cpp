/*
 * Opens and closes a dialog and runs its tweens. Show marks the popup open, activates its object
 * and starts a fade-in, with a zoom of the container for the zoom type. Hide marks it closed,
 * calls the callback, then fades out and deactivates the object when the fade completes. Both
 * paths share isShowing, which decides whether a call acts, and the tween handles, which each path
 * kills before starting its own.
 */
#include "game/framework/Popup.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/PopupCoinDisplay.h"
#include "game/framework/PopupManager.h"
#include "game/framework/PopupTweens.h"
#include "game/framework/SafeAreaBanner.h"

namespace zentu {

namespace {

// The framework's ease-out, 1 - (1 - t)^3.
constexpr engine::Ease kEaseOut = engine::Ease::OutCubic;

// Sets one axis of the container's scale, keeping the other two.
std::function<void(float)> ScaleAxisSetter(engine::RectTransform* container, float engine::Vector3::*axis) {
    // Reads the scale afresh on each call, so the x and y tweens running side by side do not undo
    // each other's axis.
    return [container, axis](float s) {
        engine::Vector3 scale = container->localScale();
        scale.*axis = s;
        container->SetLocalScale(scale);
    };
}

}  // namespace

// A missing canvas group is added on the first call and found by later ones, so there is a
// component to refer to.
engine::CanvasGroup& Popup::Group() {
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) return *group;
    return *gameObject()->AddComponent<engine::CanvasGroup>();
}

void Popup::KillTweens() {
    // Killed without completing, so an earlier fade-out never deactivates a reopened popup.
    alphaTween.Kill();
    scaleXTween.Kill();
    scaleYTween.Kill();
}

void Popup::Show(const PopupData& inData, PopupClosed closed) {
    // Stored before the open check, so a second Show swaps the callback; the former one is dropped
    // without being called.
    callback = std::move(closed);
    if (isShowing) return;

    if (SafeAreaBanner* banner = SafeAreaBanner::Current()) {
        if (hidesBanner)
            banner->HideBannerAd();
        else if (!banner->bannerShowing())
            banner->ShowBannerAd();
    }

    isShowing = true;
    gameObject()->SetActive(true);
    AdjustScreen();

    KillTweens();
    engine::CanvasGroup& group = Group();
    // Captures the component behind the reference, not a local of Show, so the tween can still use
    // it after Show returns.
    auto setAlpha = [&group](float a) { group.SetAlpha(a); };
    if (animType == AnimType::Fade) {
        alphaTween = transition::FromTo(group, setAlpha, 0.0f, 1.0f, animDuration, engine::Ease::Linear);
        transition::DrawStart(alphaTween);
    } else {
        alphaTween = transition::FromTo(group, setAlpha, 0.0f, 1.0f, animDuration, kEaseOut);
        transition::DrawStart(alphaTween);
        if (engine::RectTransform* container = animContainer.Get()) {
            scaleXTween = transition::FromTo(*container, ScaleAxisSetter(container, &engine::Vector3::x),
                                             0.0f, 1.0f, animDuration, animCurve);
            transition::DrawStart(scaleXTween);
            scaleYTween = transition::FromTo(*container, ScaleAxisSetter(container, &engine::Vector3::y),
                                             0.0f, 1.0f, animDuration, animCurve);
            transition::DrawStart(scaleYTween);
        }
    }

    if (PopupCoinDisplay* coins = PopupCoinDisplay::Current()) {
        if (showCoinDisplay)
            coins->ShowCoinDisplay();
        else
            coins->HideCoinDisplay();
    }
    // Comes last, so overrides and listeners find the popup active, marked open and with its
    // tweens started.
    OnShowing(inData);
}

void Popup::Hide(bool cancelled, const PopupData& outData) {
    if (!isShowing) return;
    if (hidesBanner) {
        if (SafeAreaBanner* banner = SafeAreaBanner::Current(); banner && !banner->bannerShowing())
            banner->ShowBannerAd();
    }
    // Cleared before the callback runs: a Hide from inside it then returns at once, and a Show
    // from inside it goes through the full opening.
    isShowing = false;

    if (callback) {
        PopupClosed closed = callback;  // the callback may reopen this popup and replace it
        closed(cancelled, outData);
        // Reopened from its own callback: it is open and listed again, so leave it be.
        if (isShowing) return;
    }

    KillTweens();
    engine::CanvasGroup& group = Group();
    alphaTween = transition::FromTo(
        group, [&group](float a) { group.SetAlpha(a); }, 1.0f, 0.0f, animDuration, kEaseOut);
    // Held weakly for the completion, which does nothing if the object was destroyed during the
    // fade.
    engine::Ref<engine::GameObject> self(gameObject());
    alphaTween.OnComplete([self] {
        if (engine::GameObject* go = self.Get()) go->SetActive(false);
    });
    transition::DrawStart(alphaTween);

    // The popup leaves the manager's open list as the fade starts, while its object is still
    // active.
    OnHiding();

    if (PopupCoinDisplay* coins = PopupCoinDisplay::Current()) {
        if (showCoinDisplayOnHide) coins->ShowCoinDisplay();
        if (hideCoinDisplayOnHide) coins->HideCoinDisplay();
    }
}

void Popup::HideWithAction(const std::string& action) {
    // The callback receives one entry, a std::any holding a std::string, and must cast it to that
    // type.
    Hide(false, PopupData{std::any(action)});
}

void Popup::OnShowing(const PopupData&) {
    OnShowEvent.Invoke();
}

void Popup::OnHiding() {
    if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(this);
    OnHideEvent.Invoke();
}

}  // namespace zentu
