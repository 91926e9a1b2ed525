#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WeakAccess.h"

#include <concepts>
#include <utility>

namespace engine {

// Tweens of UI components, written against what the components offer rather than their classes, so
// canvas groups, graphics and images (or anything shaped like them) use the same code. Each is targeted
// at the component and ends when it is destroyed.

/// Something with an alpha of its own (a canvas group).
template <class T>
concept TweenAlphaTarget = std::derived_from<T, Object> && requires(T& t, float a) {
    { t.GetAlpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

/// Something with a colour (a graphic: image, text, mesh).
template <class T>
concept TweenColorTarget = std::derived_from<T, Object> && requires(T& t, Color c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

/// Something with a fill amount (a filled image).
template <class T>
concept TweenFillTarget = std::derived_from<T, Object> && requires(T& t, float f) {
    { t.GetFillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

/// Fades a canvas group's alpha.
template <TweenAlphaTarget T>
TweenHandle TweenFade(T& group, float to, float duration) {
    return detail::TweenComponentValue<float>(
        group, to, duration, [](T& t) { return static_cast<float>(t.GetAlpha()); },
        [](T& t, const float& a) { t.SetAlpha(a); });
}

/// Fades the alpha of a graphic's colour; its red, green and blue stay as they are at each step.
template <TweenColorTarget T>
requires(!TweenAlphaTarget<T>) TweenHandle TweenFade(T& graphic, float to, float duration) {
    return detail::TweenComponentValue<float>(
        graphic, to, duration, [](T& t) { return Color(t.GetColor()).a; },
        [](T& t, const float& a) { t.SetColor(Color(t.GetColor()).WithAlpha(a)); });
}

/// Tweens a graphic's colour, alpha included.
template <TweenColorTarget T>
TweenHandle TweenColor(T& graphic, Color to, float duration) {
    return detail::TweenComponentValue<Color>(
        graphic, to, duration, [](T& t) { return Color(t.GetColor()); },
        [](T& t, const Color& c) { t.SetColor(c); });
}

/// Tweens an image's fill amount.
template <TweenFillTarget T>
TweenHandle TweenFill(T& image, float to, float duration) {
    return detail::TweenComponentValue<float>(
        image, to, duration, [](T& t) { return static_cast<float>(t.GetFillAmount()); },
        [](T& t, const float& f) { t.SetFillAmount(f); });
}

}  // namespace engine
