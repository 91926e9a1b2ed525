#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace zentu {

/// A back button that fades in away from the home screen and out on it; it stays clickable while
/// transparent. Takes the button and the canvas group of its own object.
class ScreenBackButton : public engine::Behaviour {
public:
    /// Seconds of the fade.
    float fadeDuration = 0.5f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSwitching(std::string from, std::string to);

    engine::TweenHandle fade;
};

}  // namespace zentu
