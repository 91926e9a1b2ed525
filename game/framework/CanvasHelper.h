#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvent.h"

/// Keeps a canvas's child named "SafeArea" inside the device's safe area and watches orientation,
/// resolution and safe-area changes. Only the first live helper polls; a change re-anchors them all.
class CanvasHelper : public engine::UiBehaviour {
public:
    /// Added to the safe area's bottom, in pixels.
    static inline float BannerHeight = 0.0f;
    /// Raised after an orientation change (mobile platforms).
    static inline engine::UiEvent<> onOrientationChange;
    /// Raised after a resolution change (other platforms).
    static inline engine::UiEvent<> onResolutionChange;

    /// The last known landscape state.
    static bool isLandscape() { return isLandscape_; }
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

    static inline bool isLandscape_ = false;
    static inline std::vector<engine::Ref<CanvasHelper>> helpers;
    static inline bool screenChangeVarsInitialized = false;
    static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    static inline engine::Vector2 lastResolution;
    static inline engine::Vector2 lastSafeArea;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> safeAreaTransform;
    float lastBannerHeight = 0.0f;
};
