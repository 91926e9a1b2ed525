/*
 * Keeps the ad overlays in step with the ad network: the full-screen ad, the consent dialog and
 * the banner strip. Awake wires the buttons to send the player's answers to the network, and
 * LateUpdate reads the network's state back and shows or hides each part. The buttons change no
 * visuals themselves, so a click becomes visible at a later update. Without a network all three
 * parts are hidden.
 */
#include "scenes/ads/AdScreens.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/MobileAdsManager.h"
#include "game/services/ServiceKits.h"
#include "kits/AdNetwork.h"

namespace scenes {

namespace {

kits::AdNetwork* Network() {
    return Tovo::ServiceKits::Current().adNetwork;
}

void Shown(const engine::Ref<engine::GameObject>& go, bool shown) {
    // Acts only on a change, since LateUpdate calls this on every pass.
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

}  // namespace

void AdScreens::Awake() {
    if (close)
        close->onClick.AddListener(this, [] {
            // The network is looked up at click time, not captured, so a missing one is simply
            // ignored.
            if (kits::AdNetwork* n = Network()) n->CloseShowing();
        });
    if (accept)
        accept->onClick.AddListener(this, [] {
            if (kits::AdNetwork* n = Network()) n->AnswerConsent(true);
        });
    if (reject)
        reject->onClick.AddListener(this, [] {
            if (kits::AdNetwork* n = Network()) n->AnswerConsent(false);
        });
}

void AdScreens::LateUpdate() {
    kits::AdNetwork* network = Network();
    const std::optional<kits::AdRecord> showing = network != nullptr ? network->Showing() : std::nullopt;
    Shown(fullScreen, showing.has_value());
    if (showing) {
        const bool rewarded = showing->format == kits::AdFormatName(kits::AdFormat::Rewarded);
        if (title) title->SetText(rewarded ? "TEST AD - REWARDED" : "TEST AD - INTERSTITIAL");
        // `showing` is set only when the network exists, so no null check is needed here.
        const double left = network->SecondsLeft();
        if (countdown) {
            // Rounding up turns 2.1 into 3 and holds 1 until the time is over, so "0 s" never
            // appears.
            countdown->SetText(left > 0.0 ? (rewarded ? "Reward in " : "Close in ") +
                                                std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                          : (rewarded ? "Reward granted" : "You may close the ad"));
        }
    }
    Shown(consent, network != nullptr && network->ConsentDialogShowing());

    // The strip is as tall as the banner the layouts make room for.
    zentu::MobileAdsManager* ads = zentu::MobileAdsManager::Instance();
    const float pixels =
        ads != nullptr && network != nullptr && network->IsBannerVisible() ? ads->GetBannerHeight() : 0.0f;
    if (banner) {
        Shown(engine::Ref<engine::GameObject>(banner->gameObject()), pixels > 0.0f);
        // Turns pixels into canvas units: 100 pixels at a scale of 2 give a height of 50. A
        // missing canvas or zero scale counts as 1, which avoids dividing by zero.
        const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
        if (pixels > 0.0f) banner->SetSizeDelta({banner->sizeDelta().x, pixels / scale});
    }
}

}  // namespace scenes
