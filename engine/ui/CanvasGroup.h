#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Fades and gates a whole subtree: alphas multiply down nested groups, and either flag off in any
/// enclosing group turns it off below.
class CanvasGroup : public UiBehaviour {
public:
    float GetAlpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    /// Widgets below take input only while every enclosing group is interactable.
    bool interactable = true;
    /// Graphics below are hit by pointers only while every enclosing group blocks raycasts.
    bool blocksRaycasts = true;

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
