/*
 * Holds the table of ad settings and does for it what the general settings do for theirs: reset,
 * register defaults, refresh. SetDefaults also carries the general defaults to the service, so
 * both sets are registered in one call before the caller's continuation runs.
 */
#include "game/services/RemoteConfigValuesAds.h"

#include <array>

#include "game/services/ServiceKits.h"
#include "kits/RemoteConfig.h"

#include "engine/core/ContextState.h"

namespace Tovo {

namespace {

using A = RemoteSettingsState;

// No row is marked None, which is why the loops below use every row without a test; a local-only
// row would need one.
constexpr std::array kSettings = {
    RemoteSetting{"ANDROID_INTERSTITIAL_IDS", &A::ANDROID_INTERSTITIAL_IDS,
                  std::string_view("5e0c8a2f9b7d4e61"), RemoteRefresh::Text},
    RemoteSetting{"ANDROID_REWARDED_IDS", &A::ANDROID_REWARDED_IDS, std::string_view("9d2f6b0a8c4e1f73"),
                  RemoteRefresh::Text},
    RemoteSetting{"ANDROID_BANNER_ID", &A::ANDROID_BANNER_ID, std::string_view("c7a1e5930d2b8f46"),
                  RemoteRefresh::Text},
    RemoteSetting{"ANDROID_APPOPEN_IDS", &A::ANDROID_APPOPEN_IDS, std::string_view(""), RemoteRefresh::Text},
    RemoteSetting{"IOS_INTERSTITIAL_IDS", &A::IOS_INTERSTITIAL_IDS, std::string_view("2b8e4d1f7a6c0e95"),
                  RemoteRefresh::Text},
    RemoteSetting{"IOS_REWARDED_IDS", &A::IOS_REWARDED_IDS, std::string_view("e3f9a0c6b2d58147"),
                  RemoteRefresh::Text},
    RemoteSetting{"IOS_BANNER_ID", &A::IOS_BANNER_ID, std::string_view("8c5d2e7b1f0a9c34"),
                  RemoteRefresh::Text},
    RemoteSetting{"IOS_APPOPEN_IDS", &A::IOS_APPOPEN_IDS, std::string_view(""), RemoteRefresh::Text},
    RemoteSetting{"INTERSTITIAL_OVERRIDE", &A::INTERSTITIAL_OVERRIDE, int{-1},
                  RemoteRefresh::NumberTruncated},
};

}  // namespace

std::span<const RemoteSetting> RemoteConfigValuesAds::Settings() {
    return kSettings;
}

void RemoteConfigValuesAds::Reset() {
    if (!engine::HasContext()) return;  // a new context starts afresh anyway
    for (const auto& setting : kSettings) setting.Reset();
}

void RemoteConfigValuesAds::SetDefaults(std::map<std::string, kits::RemoteConfigDefault> defaults,
                                        std::function<void()> registered) {
    // On an equal key the ad row replaces the entry passed in.
    for (const auto& setting : kSettings)
        defaults.insert_or_assign(std::string(setting.key), setting.CurrentValue());
    kits::RemoteConfig* kit = ServiceKits::Current().remoteConfig;
    // Taken now, while the caller's context is current, and kept for the completion.
    auto post = ServiceKits::MainThreadPoster();
    if (kit == nullptr) {
        // Without a service there is nothing to register, but the continuation is still posted;
        // otherwise the fetch that waits for it would never start.
        if (registered) post(registered);
        return;
    }
    kit->SetDefaultsAsync(std::move(defaults), [post, registered = std::move(registered)] {
        // An empty continuation is allowed and simply skipped.
        if (registered) post(registered);
    });
}

void RemoteConfigValuesAds::RefreshProperties() {
    kits::RemoteConfig* kit = ServiceKits::Current().remoteConfig;
    // The fields keep their present values when there is no service.
    if (kit == nullptr) return;
    for (const auto& setting : kSettings) setting.Apply(kit->GetValue(setting.key));
}

}  // namespace Tovo
