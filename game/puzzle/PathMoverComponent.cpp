/*
 * Sends one coin along a randomly bent path while its picture scales to the resting size. Each
 * flight takes its start from the transform's current position and reads time, ease and pathType
 * as the tween is set up, so a caller must place and configure the coin before starting it. The
 * end of the path tween frees the coin and then raises the shared landing event.
 */
#include "game/puzzle/PathMoverComponent.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PathMoverComponent::MoveToTarget(engine::Vector3 endLocation, float scale) {
    engine::Transform* self = transform();
    initialLocation = self->position();
    targetLocation = endLocation;
    ellapsed = 0.0f;
    startScale = scale;

    const engine::Vector3 start = initialLocation;
    const engine::Vector3 d = endLocation - start;
    const float dist = d.magnitude();
    // A target at the coin's own position would divide by zero, so very short distances get no
    // direction.
    const engine::Vector3 direction = dist > 1e-5f ? d * (1.0f / dist) : engine::Vector3::zero();
    const float side = engine::Random::Range(0, 100) < 50 ? 1.0f : -1.0f;

    if (engine::Transform* image = coinImage.Get())
        image->SetLocalScale({initialScale.x * startScale, initialScale.y * startScale, 0.0f});
    if (engine::ParticleEmitter* trail = trailEffect.Get()) {
        const float s = startScale * initialVFXScale;
        trail->transform()->SetLocalScale({s, s, s});
    }

    // Swapping x and y and negating one turns the travel vector by 90 degrees in the plane: (8, 0)
    // becomes (0, 8), then (0, 1) once normalised.
    engine::Vector2 perp{-d.y, d.x};
    const float perpLength = perp.magnitude();
    perp = perpLength > 0.0f ? perp * (1.0f / perpLength) : engine::Vector2::zero();
    // The sideways bend is 5 to 35 percent of the distance. For a flight from (0, 0) to (8, 0)
    // with factor 0.25 and side 1, the path runs through (2, 2) and (4, 2) to (8, 0).
    const float amp = dist * engine::Random::Range(0.05f, 0.35f);
    const engine::Vector3 bend{side * amp * perp.x, side * amp * perp.y, 0.0f};

    // The tween starts from where the coin is, so the start point is not repeated here.
    std::vector<engine::Vector3> points{start + direction * (dist / 4.0f) + bend,
                                        start + direction * (dist / 2.0f) + bend, endLocation};

    // An earlier flight's tween must go first, or two tweens would move the same coin.
    engine::Tweens::Kill(self);
    // The callback holds a Ref rather than a bare pointer, so a coin destroyed in flight is
    // noticed.
    engine::Ref<PathMoverComponent> ref(this);
    engine::TweenAlongPath(*self, std::move(points), time, pathType, engine::PathMode::Plane2D, 10)
        .SetEase(ease)
        .OnComplete([ref] {
            PathMoverComponent* mover = ref.Get();
            if (mover == nullptr) return;
            // Deactivated before the event is raised, so listeners already find the coin free for
            // reuse.
            mover->gameObject()->SetActive(false);
            const engine::Vector3 at = mover->transform()->position();
            OnCoinFinishedPath.Invoke(engine::Vector2{at.x, at.y});
        });

    if (engine::Transform* image = coinImage.Get()) {
        engine::Tweens::Kill(image);
        engine::TweenScale(*image, engine::Vector3{initialScale.x, initialScale.y, 0.0f}, time)
            .SetEase(engine::Ease::Linear);
    }
}
