#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Glyphor {

/// The badge on the button that leads to the ball machine: the tries left, or "AD" when none is
/// left and an ad may give more; hidden while the machine is locked.
class DailyRewardsTextComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    /// Tries last shown; -1 before the first.
    int amount = -1;
    bool lastCanSeeAd = false;
    float fontSize = 0.0f;
    engine::Vector3 initialScale = engine::Vector3::zero();
    bool IsdoingAnim = false;

    /// Pops the badge in from nothing.
    void DoShow();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Glyphor
