/*
 * Turns a progress value into a liquid level kept in the bottle's material and copied to the
 * mask's fill, and raises a callback at start by whether the eco event is active.
 */
#include "game/eco/UIBottleComponent.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/eco/VuzoEcoManager.h"

void UIBottleComponent::Awake() {
    // Cloned, because bottles sharing one material would all show the last level set.
    material =
        material ? std::make_shared<UIBottleMaterial>(*material) : std::make_shared<UIBottleMaterial>();
}

void UIBottleComponent::Start() {
    if (setValueOnStart >= 0.0f) UpdateLiquid(setValueOnStart);
}

void UIBottleComponent::UpdateLiquid(float p) {
    BottomAndTopPos.x = p > 0.0f ? 0.05f : 0.0f;
    if (!material) material = std::make_shared<UIBottleMaterial>();
    const float empty = BottomAndTopPos.x;
    // With a top of 1, progress 0.5 gives 0.05 + 0.5 * 0.95 = 0.525.
    material->SetFloat("_GrowUp", empty + std::clamp(p, 0.0f, 1.0f) * (BottomAndTopPos.y - empty));
    Apply();
}

void UIBottleComponent::Apply() {
    if (engine::Image* mask = bottleMask.Get()) mask->SetFillAmount(Level());
}

void IsVuzoEcoActiveComponent::Start() {
    const auto& raise = VuzoEcoManager::IsVuzoEcoActive() ? UsingVuzoEco : NotUsingVuzoEco;
    if (raise) raise();
}
