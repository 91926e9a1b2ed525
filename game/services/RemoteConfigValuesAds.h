#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "engine/core/ContextField.h"
#include "game/services/RemoteSetting.h"
#include "game/services/RemoteSettingsState.h"

namespace Tovo {

/// The ads layer's remote settings: ad-unit lists (comma-separated unit ids) per platform and
/// format, and the interstitial override count. Driven by `Firebase_RemoteConfig`.
class RemoteConfigValuesAds {
public:
    static constexpr engine::ContextField<&RemoteSettingsState::ANDROID_INTERSTITIAL_IDS>
        ANDROID_INTERSTITIAL_IDS{};  ///< interstitial units (Android)
    static constexpr engine::ContextField<&RemoteSettingsState::ANDROID_REWARDED_IDS>
        ANDROID_REWARDED_IDS{};  ///< rewarded units (Android)
    static constexpr engine::ContextField<&RemoteSettingsState::ANDROID_BANNER_ID>
        ANDROID_BANNER_ID{};  ///< banner unit (Android)
    static constexpr engine::ContextField<&RemoteSettingsState::ANDROID_APPOPEN_IDS>
        ANDROID_APPOPEN_IDS{};  ///< app-open units (Android)
    static constexpr engine::ContextField<&RemoteSettingsState::IOS_INTERSTITIAL_IDS>
        IOS_INTERSTITIAL_IDS{};  ///< interstitial units (iOS)
    static constexpr engine::ContextField<&RemoteSettingsState::IOS_REWARDED_IDS>
        IOS_REWARDED_IDS{};  ///< rewarded units (iOS)
    static constexpr engine::ContextField<&RemoteSettingsState::IOS_BANNER_ID>
        IOS_BANNER_ID{};  ///< banner unit (iOS)
    static constexpr engine::ContextField<&RemoteSettingsState::IOS_APPOPEN_IDS>
        IOS_APPOPEN_IDS{};  ///< app-open units (iOS)
    static constexpr engine::ContextField<&RemoteSettingsState::INTERSTITIAL_OVERRIDE>
        INTERSTITIAL_OVERRIDE{};  ///< interstitial override count: when it is 0 or more, the ads layer serves
                                  ///< some interstitial requests with a rewarded ad; -1 switches this off

    /// Adds the ad settings' current values to `defaults` and registers the whole map with the
    /// service; `registered` runs on the main thread once the defaults are in place.
    static void SetDefaults(std::map<std::string, kits::RemoteConfigDefault> defaults,
                            std::function<void()> registered);
    /// Reads the ad settings from the service into the fields.
    static void RefreshProperties();

    static std::span<const RemoteSetting> Settings();
    /// Back to the built-in defaults.
    static void Reset();
};

}  // namespace Tovo
