#pragma once

#if GLYPHOR_DEV_BUILD

#include <string>

#include "engine/core/Behaviour.h"

namespace scenes {

/// A development aid for screenshots: once the game is up, plays on from the home screen and opens
/// the eco view named by GLYPHOR_ECO_SHOWCASE ("play", "bottles", or "certificate": a new
/// certificate, revealed). Does nothing without it.
class EcoShowcase : public engine::Behaviour {
public:
    std::string view;

protected:
    void Update() override;

private:
    int step_ = 0;
};

}  // namespace scenes

#endif
