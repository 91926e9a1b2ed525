#pragma once

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponent.h"

namespace engine {
class RectTransform;
}

namespace zentu {

/// What `AdjustRectTransformForSafeArea` keeps per engine context (its static names read the current one).
struct AdjustRectTransformForSafeAreaState {
    engine::Event<> OnForceUpdateSafeArea;
};

/// Keeps its rect inside the device's safe area (or the whole screen) and, when asked, above the
/// banner, by setting the rect's anchors; the offsets stay as the scene set them. Base of popups and
/// screens.
class AdjustRectTransformForSafeArea : public engine::UiBehaviour {
public:
    /// Keep the bottom edge above the banner, and re-anchor on the banner events.
    bool adjustForBannerAd = false;
    /// Use the device's safe area; false uses the whole screen.
    bool adjustForSafeArea = false;
    /// The canvas whose pixel size normalises the anchors; the object named "Canvas" when unset.
    engine::Ref<engine::Canvas> canvas;

    /// Raised by anyone to make every live instance re-apply its anchors.
    static constexpr engine::ContextField<&AdjustRectTransformForSafeAreaState::OnForceUpdateSafeArea>
        OnForceUpdateSafeArea{};

protected:
    /// Applies the anchors and subscribes to the re-anchoring events.
    void Start() override;
    /// Drops every subscription, so nothing calls into a destroyed layout.
    void OnDestroy() override;
    /// Applies the anchors to the own rect again.
    void AdjustScreen();

private:
    void ApplyBannerOffset(engine::RectTransform* t);
    engine::Canvas* GetCanvas();
};

}  // namespace zentu
