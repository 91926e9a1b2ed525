#pragma once

#if GLYPHOR_DEV_BUILD

#include <string>

#include "engine/core/Behaviour.h"

namespace scenes {

/// A development aid for screenshots: once a level is up and the ads have loaded, shows what the
/// environment variable GLYPHOR_ADS_SHOWCASE names ("interstitial", "reward_granted", "banner").
class AdsShowcase : public engine::Behaviour {
public:
    std::string view;

protected:
    void Update() override;

private:
    bool done_ = false;
};

}  // namespace scenes

#endif
