#pragma once

#include <functional>
#include <string>

namespace Glyphor {

/// A view's way to play a sound by id, when it wants one of its own.
using SoundHook = std::function<void(const std::string& id)>;

/// Plays `id` through the first of: `hook`, the scene's sound manager, the game controller's
/// framework. Nothing when none is there.
void PlayViewSound(const SoundHook& hook, const std::string& id);

}  // namespace Glyphor
