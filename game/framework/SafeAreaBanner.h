#pragma once

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"

namespace zentu {

/// What `SafeAreaBanner` keeps per engine context (its static names read the current one).
struct SafeAreaBannerState {
    engine::Event<> OnBannerShow;
    engine::Event<> OnBannerHide;
    engine::Event<> OnAdsRemoved;
};

/// The banner ad as the layouts, popups and screens see it. The ads manager implements it; until it
/// exists a scene (or a test) may carry any component that does. Found in the loaded scenes, so a
/// scene without one simply has no banner.
class SafeAreaBanner {
public:
    virtual ~SafeAreaBanner() = default;

    /// Height of the banner now on screen, in screen pixels; 0 when none is up.
    virtual float GetBannerHeight() const = 0;
    /// The banner was last shown (and not hidden since).
    virtual bool bannerShowing() const = 0;
    /// Asks for the banner; the ads side decides whether the player may see one.
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;

    /// The first active banner component in the loaded scenes, or null (also without an engine context).
    static SafeAreaBanner* Current();

    /// Raised by the ads side after the banner was shown, hidden, or ads were removed.
    static constexpr engine::ContextField<&SafeAreaBannerState::OnBannerShow> OnBannerShow{};
    static constexpr engine::ContextField<&SafeAreaBannerState::OnBannerHide> OnBannerHide{};
    static constexpr engine::ContextField<&SafeAreaBannerState::OnAdsRemoved> OnAdsRemoved{};
};

}  // namespace zentu
