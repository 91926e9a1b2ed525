#include "game/framework/zentu/UIComponentBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/zentu/UIAnimation.h"

namespace zentu {

engine::CanvasGroup* UIComponentBase::CG() {
    if (engine::CanvasGroup* cached = canvasGroup.Get()) return cached;
    engine::CanvasGroup* cg = GetComponent<engine::CanvasGroup>();
    if (!cg) cg = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup = cg;
    return cg;
}

void UIComponentBase::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
    StopRoutine(shakeRoutine);
    shakeRoutine = StartRoutine(ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIComponentBase::Pulse(engine::Vector2 origScale, int pulseAmount, float pulseForce,
                            float pulseAnimDuration) {
    StopRoutine(pulseRoutine);
    pulseRoutine = StartRoutine(PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIComponentBase::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
    StopRoutine(twistRoutine);
    twistRoutine = StartRoutine(TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

engine::Routine UIComponentBase::ShakeRoutine(float origX, int shakeAmount, float shakeForce,
                                              float shakeAnimDuration) {
    for (int i = 0; i < shakeAmount; ++i) {
        const float to = i % 2 == 0 ? origX - shakeForce : origX + shakeForce;
        if (UIAnimation* a = UIAnimation::PositionX(RectT(), to, shakeAnimDuration)) a->Play();
        co_await engine::WaitForSeconds{shakeAnimDuration};
    }
    if (UIAnimation* a = UIAnimation::PositionX(RectT(), origX, shakeAnimDuration)) a->Play();
    shakeRoutine = {};
}

engine::Routine UIComponentBase::PulseRoutine(engine::Vector2 origScale, int pulseAmount, float pulseForce,
                                              float pulseAnimDuration) {
    const float half = pulseAnimDuration * 0.5f;
    for (int i = 0; i < pulseAmount; ++i) {
        if (UIAnimation* a = UIAnimation::ScaleX(RectT(), origScale.x * pulseForce, half)) a->Play();
        if (UIAnimation* a = UIAnimation::ScaleY(RectT(), origScale.y * pulseForce, half)) a->Play();
        co_await engine::WaitForSeconds{half};
        if (UIAnimation* a = UIAnimation::ScaleX(RectT(), origScale.x, half)) a->Play();
        if (UIAnimation* a = UIAnimation::ScaleY(RectT(), origScale.y, half)) a->Play();
        co_await engine::WaitForSeconds{half};
    }
    pulseRoutine = {};
}

engine::Routine UIComponentBase::TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration) {
    if (UIAnimation* a = UIAnimation::RotationZ(RectT(), 0.0f, -twistForce, twistAnimDuration)) a->Play();
    co_await engine::WaitForSeconds{twistAnimDuration};
    float last = -twistForce;
    for (int i = 0; i < twistAmount; ++i) {
        const float from = i % 2 == 0 ? -twistForce : twistForce;
        last = -from;
        if (UIAnimation* a = UIAnimation::RotationZ(RectT(), from, last, twistAnimDuration)) a->Play();
        co_await engine::WaitForSeconds{twistAnimDuration};
    }
    if (UIAnimation* a = UIAnimation::RotationZ(RectT(), last, 0.0f, twistAnimDuration)) a->Play();
    twistRoutine = {};
}

}  // namespace zentu
