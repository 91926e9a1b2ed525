/*
 * Samples a colour track and an alpha track that are independent of each other and may have
 * different key times. SetKeys clamps and sorts both lists, and Evaluate depends on that order
 * because Bracket finds the neighbouring keys by binary search. Evaluate then blends between the
 * two neighbours, or takes the nearest end key when there is no pair.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Index of the first key later than `time`, and the blend towards it from the key before.
template <class Key>
bool Bracket(const std::vector<Key>& keys, float time, std::size_t& next, float& blend) {
    // A key exactly at `time` counts as passed. Two keys at 0.5 therefore make a hard step: at 0.5
    // the later of them is already in force.
    next = static_cast<std::size_t>(
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; }) -
        keys.begin());
    // On false, `next` tells the caller which end applies: 0 means before the first key, otherwise
    // the last key has been reached.
    if (next == 0 || next == keys.size()) return false;
    const float span = keys[next].time - keys[next - 1].time;
    // Keys at 0.2 and 0.6 sampled at 0.3 give 0.1 / 0.4 = 0.25.
    blend = span > 0.0f ? (time - keys[next - 1].time) / span : 1.0f;
    return true;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
    // Stable, so keys with equal times keep the order given, which decides the two sides of a hard
    // step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
    Color result = Color::white();
    if (!colorKeys_.empty()) {
        std::size_t next = 0;
        float blend = 0.0f;
        if (Bracket(colorKeys_, time, next, blend)) {
            const Color& a = colorKeys_[next - 1].color;
            const Color& b = colorKeys_[next].color;
            result = Color::Lerp(a, b, blend);
        } else {
            result = next == 0 ? colorKeys_.front().color : colorKeys_.back().color;
        }
    }
    // Overwrites whatever alpha the colour keys carried.
    result.a = 1.0f;
    if (!alphaKeys_.empty()) {
        std::size_t next = 0;
        float blend = 0.0f;
        if (Bracket(alphaKeys_, time, next, blend)) {
            result.a = Mathf::LerpUnclamped(alphaKeys_[next - 1].alpha, alphaKeys_[next].alpha, blend);
        } else {
            result.a = next == 0 ? alphaKeys_.front().alpha : alphaKeys_.back().alpha;
        }
    }
    return result;
}

}  // namespace engine
