#pragma once

#include "engine/core/ContextField.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvent.h"

/// What `CanvasHelper` keeps per engine context (its static names read the current one).
struct CanvasHelperState {
    float BannerHeight = 0.0f;
    engine::UiEvent<> onOrientationChange;
    engine::UiEvent<> onResolutionChange;
};

/// Keeps a canvas's child named "SafeArea" inside the device's safe area and watches orientation,
/// resolution and safe-area changes. Only the first live helper polls; a change re-anchors them all.
class CanvasHelper : public engine::UiBehaviour {
public:
    /// Added to the safe area's bottom, in pixels.
    static constexpr engine::ContextField<&CanvasHelperState::BannerHeight> BannerHeight{};
    /// Raised after an orientation change (mobile platforms).
    static constexpr engine::ContextField<&CanvasHelperState::onOrientationChange> onOrientationChange{};
    /// Raised after a resolution change (other platforms).
    static constexpr engine::ContextField<&CanvasHelperState::onResolutionChange> onResolutionChange{};

    /// The last known landscape state.
    static bool isLandscape();
    /// Size of the first helper's rect; zero when there is no helper.
    static engine::Vector2 GetCanvasSize();
    /// Size of the first helper (in creation order) that has a "SafeArea" child; the canvas size when none
    /// has.
    static engine::Vector2 GetSafeAreaSize();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplySafeArea();
    void OrientationChanged();
    void SafeAreaChanged();
    void ResolutionChanged();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> safeAreaTransform;
    float lastBannerHeight = 0.0f;
};
