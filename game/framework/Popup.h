#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiEvent.h"
#include "game/framework/AdjustRectTransformForSafeArea.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace zentu {

/// Data handed to a popup when it opens, or back to its caller when it closes.
using PopupData = std::vector<std::any>;

/// A dialog: registered once under an id with the popup manager, opened with optional data and a
/// close callback, closed with a "cancelled" flag and optional data that reach the callback.
class Popup : public AdjustRectTransformForSafeArea {
public:
    /// Receives (cancelled, outData) once per opening that ends in a close.
    using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

    enum class AnimType { Fade = 0, Zoom = 1 };

    /// Raised by `OnShowing` and `OnHiding`.
    engine::UiEvent<> OnShowEvent;
    engine::UiEvent<> OnHideEvent;
    /// The back key may close this popup.
    bool canAndroidBackClosePopup = false;
    /// When shown: true shows the coin counter, false hides it.
    bool showCoinDisplay = true;
    /// When hidden: show the coin counter, then (if set) hide it.
    bool showCoinDisplayOnHide = true;
    bool hideCoinDisplayOnHide = false;
    /// Seconds of the show and hide animations.
    float animDuration = 0.0f;
    AnimType animType = AnimType::Fade;
    /// Easing of the zoom's scale, over progress 0..1.
    engine::AnimationCurve animCurve;
    /// The child panel the zoom scales; without one the zoom only fades.
    engine::Ref<engine::RectTransform> animContainer;
    /// The banner is hidden while this popup is open.
    bool hidesBanner = false;

    bool IsShowing() const { return isShowing; }
    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }

    /// Called once by the popup manager when it is created; empty by default.
    virtual void Initialize() {}

    void Show() { Show({}, nullptr); }
    /// Opens the popup. On an open popup this only replaces the close callback.
    void Show(const PopupData& inData, PopupClosed closed);
    void Hide(bool cancelled) { Hide(cancelled, {}); }
    /// Closes an open popup: the callback runs first, then the fade-out starts. Does nothing when closed.
    void Hide(bool cancelled, const PopupData& outData);
    /// Closes with cancelled false and the action as the only output; for buttons.
    void HideWithAction(const std::string& action);
    /// The back key on this popup when it may close it (newest open popup); closes it cancelled by
    /// default, a popup with its own back button answers as that button does.
    virtual void OnBackKey() { Hide(true, {}); }

protected:
    /// Raises `OnShowEvent`; overrides call it.
    virtual void OnShowing(const PopupData& inData);
    /// Takes the popup off the manager's open list and raises `OnHideEvent`; overrides call it.
    virtual void OnHiding();

private:
    engine::CanvasGroup& Group();
    void KillTweens();

    bool isShowing = false;
    PopupClosed callback;
    engine::TweenHandle alphaTween;
    engine::TweenHandle scaleXTween;
    engine::TweenHandle scaleYTween;
};

}  // namespace zentu
