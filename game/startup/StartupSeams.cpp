#include "game/startup/StartupSeams.h"

#include "engine/core/ContextState.h"

namespace Tovo {
namespace {

// The stand-in for the ads manager: started once, at once.
struct NoAdsLayer {
    bool started = false;
};

}  // namespace

StartupSeams& StartupSeams::Current() {
    return engine::ContextState<StartupSeams>();
}

void StartupSeams::InitializeAds() {
    StartupSeams& seams = Current();
    if (seams.initializeAds) {
        seams.initializeAds();
        return;
    }
    bool& started = engine::ContextState<NoAdsLayer>().started;
    if (started) return;  // once-only, like the manager it stands for: no second completion
    started = true;
    seams.adsInitializeComplete.Invoke();
}

bool StartupSeams::AdsInitialized() {
    StartupSeams& seams = Current();
    if (seams.adsInitialized) return seams.adsInitialized();
    return engine::ContextState<NoAdsLayer>().started;
}

bool StartupSeams::UserConsent() {
    StartupSeams& seams = Current();
    return seams.adsUserConsent ? seams.adsUserConsent() : false;
}

}  // namespace Tovo
