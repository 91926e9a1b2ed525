#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace engine::detail {

// Getters and setters over a weakly held object: a destroyed one is never written, even before the
// manager notices that it is gone, and reads as a default value.

/// A getter that reads `read(target)` while the target lives, else `V{}`.
template <class V, class T, class Read>
auto WeakGetter(T& target, Read read) {
    Ref<T> ref(&target);
    return [ref, read] {
        T* t = ref.Get();
        return t ? read(*t) : V{};
    };
}

/// A setter that calls `write(target, value)` while the target lives.
template <class V, class T, class Write>
auto WeakSetter(T& target, Write write) {
    Ref<T> ref(&target);
    return [ref, write](const V& v) {
        if (T* t = ref.Get()) write(*t, v);
    };
}

/// A tween of one value of `target` towards `to`, targeted at it.
template <class V, class T, class Read, class Write>
TweenHandle TweenComponentValue(T& target, V to, float duration, Read read, Write write) {
    return Tweens::Manager()
        .To<V>(WeakGetter<V>(target, std::move(read)), WeakSetter<V>(target, std::move(write)), to, duration)
        .SetTarget(TargetOf(target));
}

}  // namespace engine::detail
