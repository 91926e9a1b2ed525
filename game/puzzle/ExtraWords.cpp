/*
 * Writes the extra-word count into its label and shakes the label's rect with a routine that plays
 * one short horizontal tween per step and waits a step's length before the next.
 */
#include "game/puzzle/ExtraWords.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/glyphor/UIAnimation.h"

namespace Glyphor {

namespace {
constexpr float kShakeAmount = 10.0f;
constexpr float kShakeStep = 0.05f;
constexpr int kShakeSteps = 5;
}  // namespace

void ExtraWords::SetNumExtraWordsFound(int count) {
    if (engine::Text* text = extraWordsText.Get()) text->SetText(std::to_string(count));
}

engine::Routine ExtraWords::ShakeRoutine() {
    engine::RectTransform* rt = GetRectTransform();
    if (rt == nullptr) co_return;
    const float origin = rt->anchoredPosition().x;
    float direction = 1.0f;
    for (int i = 0; i < kShakeSteps; ++i) {
        // Five steps move x to origin + 10, - 10, + 10, - 10 and then to origin, 0.25 s in all;
        // ending on an offset would leave the label displaced.
        const float target = i == kShakeSteps - 1 ? origin : origin + direction * kShakeAmount;
        // One tween per property: a second shake takes over this one.
        if (UIAnimation* a = UIAnimation::PositionX(rt, target, kShakeStep)) {
            a->style = UIAnimation::Style::Linear;
            a->Play();
        }
        direction = -direction;
        co_await engine::WaitForSeconds{kShakeStep};
    }
}

void ExtraWords::ShakeContainer() {
    StartRoutine(ShakeRoutine());
}

}  // namespace Glyphor
