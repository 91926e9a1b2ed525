#pragma once

#include <functional>

namespace engine {

/// The object a tween animates, held weakly: a key that identifies it for kill-by-target and a check
/// that tells whether it still exists. A tween whose target is gone ends without writing to it.
struct TweenTarget {
    const void* key = nullptr;
    /// Empty: the target never dies (plain getter/setter tweens).
    std::function<bool()> alive;

    bool Alive() const { return !alive || alive(); }
};

}  // namespace engine
