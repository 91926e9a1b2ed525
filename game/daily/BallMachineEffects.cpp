/*
 * Animates decorative objects: a flare that drifts and fades, a steady rotation, looping smoke
 * puffs and a delayed series of clones. Flare and Rotator advance in Update by the frame time,
 * while Smoke and Spawner start routines in OnEnable and first destroy the clones of the previous
 * run. Routines outlive single frames, so Puff holds its objects through Ref and tests them again
 * after waiting.
 */
#include "game/daily/BallMachineEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/daily/DailyRandom.h"

namespace Gizmoria {

using Glyphor::DailyRandom;

namespace {
engine::Vector2 Direction() {
    const engine::Vector2 d = DailyRandom::insideUnitCircle();
    // A point almost at the centre has no usable direction, so a fixed unit vector to the right
    // stands in and the flare never gets a zero direction.
    return d.sqrMagnitude() > 1e-12f ? d.normalized() : engine::Vector2{1.0f, 0.0f};
}
void Turn(engine::Transform& t, float degrees) {
    t.SetLocalRotation(t.localRotation() * engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}
}  // namespace

void Flare::Start() {
    // Offsets the time fed to the alpha curve, so flares sharing one curve do not have to fade in
    // step.
    shift = DailyRandom::Range(0, 1000);
    image_ = gameObject()->GetComponent<engine::Graphic>();
    rectTransform_ = gameObject()->GetComponent<engine::RectTransform>();
    PlaceAtRandom();
}

void Flare::PlaceAtRandom() {
    if (!rectTransform_) return;
    const engine::Vector2 p = DailyRandom::insideUnitCircle();
    // The random point is scaled by a second random length, so the result stays within the radius
    // and falls more often near the centre.
    rectTransform_->SetAnchoredPosition(p * DailyRandom::Range(0.0f, maxPositionRadiusVectorLength));
}

void Flare::Update() {
    const float dt = engine::Time::deltaTime();
    if (movementTimeLeft <= 0.0f) {
        movementDirection = Direction();
        movementTimeLeft = DailyRandom::Range(minMovementDuration, maxMovementDuration);
        movementSpeed = DailyRandom::Range(minMovementSpeed, maxMovementSpeed);
    }
    if (rectTransform_) {
        engine::Vector2 p = rectTransform_->anchoredPosition() + movementDirection * (movementSpeed * dt);
        // Turns back only when the flare is at the edge and still heading outwards; without the
        // second test one already returning could be flipped again. With radius 100, reaching
        // (103, 0) while moving right puts it at (100, 0) moving left.
        if (p.magnitude() >= maxPositionRadiusVectorLength &&
            engine::Vector2::Dot(movementDirection, p) > 0.0f) {
            p = p.normalized() * maxPositionRadiusVectorLength;
            movementDirection = movementDirection * -1.0f;
        }
        rectTransform_->SetAnchoredPosition(p);
    }
    const float alpha =
        alphaOverLifeTime.Evaluate(static_cast<float>(engine::Time::time()) + static_cast<float>(shift));
    if (image_) {
        engine::Color c = image_->GetColor();
        c.a = alpha;
        image_->SetColor(c);
    }
    // The jump happens while the flare is almost invisible, so it isn't seen to leap. It repeats
    // each frame until alpha rises above 0.01.
    if (alpha <= 0.01f) PlaceAtRandom();
    movementTimeLeft -= dt;
    Turn(*transform(), rotationSpeed * dt);
}

void Rotator::Update() {
    Turn(*transform(), rotationSpeed * engine::Time::deltaTime());
}

engine::Vector2 Smoke::StartPoint(engine::Vector2 p0) const {
    return p0 + DailyRandom::insideUnitCircle() * DailyRandom::Range(0.0f, spawnShift);
}

void Smoke::OnEnable() {
    for (const auto& old : createdSmokeParticles)
        if (old) engine::Destroy(old.Get());
    createdSmokeParticles.clear();
    if (!smokePrototype) return;
    for (int i = 0; i < smokeParticlesCount; ++i) {
        engine::GameObject* clone = engine::Instantiate(smokePrototype, transform());
        // The clone is activated explicitly, so the prototype itself may be kept inactive.
        clone->SetActive(true);
        createdSmokeParticles.emplace_back(clone);
        StartRoutine(Puff(clone));
    }
}

engine::Routine Smoke::Puff(engine::Ref<engine::GameObject> clone) {
    if (!clone) co_return;
    engine::Ref<engine::RectTransform> rt = clone->GetComponent<engine::RectTransform>();
    engine::Ref<engine::Graphic> picture = clone->GetComponentInChildren<engine::Graphic>();
    if (!rt) co_return;
    const engine::Vector2 p0 = rt->anchoredPosition();
    while (clone && rt) {
        const engine::Vector2 a = StartPoint(p0);
        const engine::Vector2 target =
            p0 + engine::Vector2{0.0f, 1.0f} * DailyRandom::Range(minHeight, maxHeight);
        rt->SetAsFirstSibling();
        const float size = DailyRandom::Range(minSize, maxSize);
        const float speed = DailyRandom::Range(minSpeed, maxSpeed);
        float ratio = 0.0f;
        while (ratio < 1.0f) {
            // Speed is the share of a puff's life per second: 0.5 makes one rise last about two
            // seconds.
            ratio += engine::Time::deltaTime() * speed;
            // The object may have been destroyed while the routine waited for the frame, so it is
            // tested before each use.
            if (!rt) co_return;
            const float edge = sizeOverRatio.Evaluate(ratio) * size;
            rt->SetSizeDelta({edge, edge});
            // The last step can carry ratio past 1, for example to 1.03; clamping stops the puff
            // at its target height. The size and colour curves get the unclamped value.
            rt->SetAnchoredPosition(engine::Vector2::LerpUnclamped(a, target, std::clamp(ratio, 0.0f, 1.0f)));
            if (picture) picture->SetColor(colorOverRatio.Evaluate(ratio));
            co_await engine::NextFrame{};
        }
        if (speed <= 0.0f) co_await engine::NextFrame{};
    }
}

void Spawner::OnEnable() {
    StartRoutine(Spawn());
}

engine::Routine Spawner::Spawn() {
    for (const auto& old : spawnedObjects)
        if (old) engine::Destroy(old.Get());
    // Puts a frame between destroying the old clones and reading the sibling index below.
    co_await engine::NextFrame{};
    spawnedObjects.clear();
    if (!spawnPrototype) co_return;
    engine::Transform* parent = transform()->parent();
    const int k = transform()->GetSiblingIndex();
    for (int i = 0; i < spawnCount; ++i) {
        engine::GameObject* clone = engine::Instantiate(spawnPrototype, parent);
        spawnedObjects.emplace_back(clone);
        clone->SetActive(true);
        // Each clone takes the slot the spawner had at the start and pushes the earlier ones back.
        // With k = 2 the second clone sits at 2, the first at 3 and the spawner at 4.
        clone->transform()->SetSiblingIndex(k);
        co_await engine::WaitForSeconds{spawnDelay};
    }
}

}  // namespace Gizmoria
