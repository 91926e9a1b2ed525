#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Gradient.h"

namespace engine {
class GameObject;
class Graphic;
class RectTransform;
}  // namespace engine

namespace Gizmoria {

/// A flare picture that drifts, turns and fades inside a circle, jumping elsewhere when faded out.
class Flare : public engine::Behaviour {
public:
    float maxPositionRadiusVectorLength = 500.0f;
    float minMovementDuration = 3.0f;
    float maxMovementDuration = 6.0f;
    float minMovementSpeed = 50.0f;
    float maxMovementSpeed = 250.0f;
    /// Degrees per second about the screen axis.
    float rotationSpeed = 30.0f;
    /// Alpha over the game clock (plus this flare's shift).
    engine::AnimationCurve alphaOverLifeTime = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float movementTimeLeft = 0.0f;
    engine::Vector2 movementDirection;
    float movementSpeed = 0.0f;
    int32_t shift = 0;

    /// A random place inside the circle.
    void PlaceAtRandom();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Graphic> image_;
    engine::Ref<engine::RectTransform> rectTransform_;
};

/// A steady turn about the axis facing the viewer.
class Rotator : public engine::Behaviour {
public:
    /// Degrees per second.
    float rotationSpeed = 5.0f;

protected:
    void Update() override;
};

/// Rising puffs of smoke: clones of a template that each rise from near their start, grow and fade.
class Smoke : public engine::Behaviour {
public:
    int32_t smokeParticlesCount = 5;
    /// The puff; clones go under this object.
    engine::Prefab smokePrototype;
    float minHeight = 0.0f, maxHeight = 0.0f;
    float minSize = 0.0f, maxSize = 0.0f;
    float minSpeed = 1.0f, maxSpeed = 1.0f;
    float spawnShift = 0.0f;
    engine::Gradient colorOverRatio;
    engine::AnimationCurve sizeOverRatio = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    std::vector<engine::Ref<engine::GameObject>> createdSmokeParticles;

    /// Where a puff starts: its rest position plus a random offset within `spawnShift`.
    engine::Vector2 StartPoint(engine::Vector2 p0) const;

protected:
    void OnEnable() override;

private:
    engine::Routine Puff(engine::Ref<engine::GameObject> clone);
};

/// A row of clones of one template appearing one after another, each drawn behind the earlier ones.
class Spawner : public engine::Behaviour {
public:
    /// The clones go under this object's parent, at this object's place among its siblings.
    engine::Prefab spawnPrototype;
    float spawnDelay = 0.0f;
    int32_t spawnCount = 0;
    std::vector<engine::Ref<engine::GameObject>> spawnedObjects;

protected:
    void OnEnable() override;

private:
    engine::Routine Spawn();
};

}  // namespace Gizmoria
