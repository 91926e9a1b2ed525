#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ContextField.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

/// What `PathMoverComponent` keeps per engine context (its static names read the current one).
struct PathMoverComponentState {
    engine::Event<engine::Vector2> OnCoinFinishedPath;
};

/// One flying coin: flies from where it is to a target along a path bent to a random side, then
/// goes inactive (free for the next flight) and announces its landing.
class PathMoverComponent : public engine::Behaviour {
public:
    /// Raised by every coin that lands, with its world position.
    static constexpr engine::ContextField<&PathMoverComponentState::OnCoinFinishedPath> OnCoinFinishedPath{};

    /// The trail shown behind the coin; its scale is set per flight.
    engine::Ref<engine::ParticleEmitter> trailEffect;
    /// The coin's picture.
    engine::Ref<engine::Transform> coinImage;
    /// Flight duration in seconds.
    float time = 1.5f;
    engine::Ease ease = engine::Ease::InCubic;
    engine::PathType pathType = engine::PathType::CatmullRom;
    engine::Vector3 targetLocation;
    engine::Vector3 initialLocation;
    float ellapsed = 0.0f;
    /// The picture's resting scale.
    engine::Vector2 initialScale{1.0f, 1.0f};
    /// The trail's scale at start scale 1.
    float initialVFXScale = 50.0f;
    /// The picture's scale factor at take-off.
    float startScale = 1.0f;

    /// Flies from the current world position to `endLocation` (world) over `time` seconds, the
    /// picture shrinking from `scale` times its resting scale back to it.
    void MoveToTarget(engine::Vector3 endLocation, float scale);
};
