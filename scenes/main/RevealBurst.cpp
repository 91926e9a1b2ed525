/*
 * Runs a timed swell and fade on its object: enabling rewinds the clock, and updates advance it
 * until the duration is used up.
 */
#include "scenes/main/RevealBurst.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace scenes {

void RevealBurst::OnEnable() {
    elapsed_ = 0.0f;
    Apply();
}

void RevealBurst::Update() {
    if (elapsed_ >= duration) return;
    elapsed_ += engine::Time::deltaTime();
    Apply();
}

void RevealBurst::Apply() {
    const float t = duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    // Ease-out: t = 0.5 gives 0.75, so an endScale of 1.45 already yields a scale of about 1.34.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const float s = 1.0f + (endScale - 1.0f) * eased;
    gameObject()->transform()->SetLocalScale({s, s, 1.0f});
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        image->SetColor(color.WithAlpha(color.a * (1.0f - t)));
}

}  // namespace scenes
