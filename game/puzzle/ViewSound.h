#pragma once

#include <functional>
#include <string>

namespace Glyphor {

/// A view's way to play a sound by id: its own hook when set, else the game controller's framework.
using SoundHook = std::function<void(const std::string& id)>;

/// Plays `id` through `hook`, or through the game controller when there is no hook; nothing when
/// neither is there.
void PlayViewSound(const SoundHook& hook, const std::string& id);

}  // namespace Glyphor
