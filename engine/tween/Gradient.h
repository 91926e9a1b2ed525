#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// A colour (alpha ignored) at a time 0..1 of a gradient.
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

/// An alpha at a time 0..1 of a gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

/// A colour over time 0..1, blended between colour keys and, separately, between alpha keys.
class Gradient {
public:
    /// Opaque white throughout.
    Gradient() = default;
    /// Keys in any order; they are sorted by time (clamped to 0..1).
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

    /// The colour at `time` (clamped to 0..1): before the first key that key's value, after the last the
    /// last's; white without colour keys and opaque without alpha keys.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
