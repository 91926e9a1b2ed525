#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiEvent.h"

/// A punch of its object's scale, started by scenes or whenever the object is enabled.
class PunchScaleComponent : public engine::Behaviour {
public:
    engine::UiEvent<> OnCompleted;
    engine::UiEvent<> OnStarted;
    bool playWhenEnabled = false;
    engine::Vector3 punchScale = engine::Vector3::one();
    float duration = 0.5f;
    int vibrato = 1;
    engine::Ease ease = engine::Ease::OutBack;
    /// The local scale when the component was created; every punch starts from it.
    engine::Vector3 initialScale = engine::Vector3::one();

    void DoPunchScale();
    void Started() { OnStarted.Invoke(); }
    void Complete() { OnCompleted.Invoke(); }

protected:
    void Awake() override;
    void OnEnable() override;
};

/// Slides its object in from one screen away each time it is enabled.
class SlideInWhenEnabledComponent : public engine::Behaviour {
public:
    float _time = 1.0f;
    engine::Ease _ease = engine::Ease::OutSine;
    /// Screens to come from: (0, 1) is one screen height above.
    engine::Vector2 _enterDir{0.0f, 1.0f};

protected:
    void OnEnable() override;
};
