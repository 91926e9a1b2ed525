/*
 * Plays a scale punch or a slide-in on the object's own transform, each killing that transform's
 * running tweens first so that two do not write to it at once.
 */
#include "game/framework/PunchScaleComponent.h"

#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PunchScaleComponent::Awake() {
    initialScale = transform()->localScale();
}

void PunchScaleComponent::OnEnable() {
    if (playWhenEnabled) DoPunchScale();
}

void PunchScaleComponent::DoPunchScale() {
    OnStarted.Invoke();
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    // A killed punch can leave the scale halfway; resetting it keeps repeated punches from adding
    // up.
    t->SetLocalScale(initialScale);
    engine::Ref<PunchScaleComponent> self(this);
    engine::TweenPunchScale(*t, punchScale, duration, static_cast<float>(vibrato), 1.0f)
        .SetEase(ease)
        .OnComplete([self] {
            if (PunchScaleComponent* p = self.Get()) p->OnCompleted.Invoke();
        });
}

void SlideInWhenEnabledComponent::OnEnable() {
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    const engine::Vector3 p = t->localPosition();
    // With _enterDir (0, 1), y 100 and a screen 1920 high, the object starts at y 2020 and moves
    // back to 100.
    t->SetLocalPosition({p.x + _enterDir.x * static_cast<float>(engine::Screen::width()),
                         p.y + _enterDir.y * static_cast<float>(engine::Screen::height()), 0.0f});
    engine::TweenLocalMove(*t, {p.x, p.y, 0.0f}, _time).SetEase(_ease);
}
