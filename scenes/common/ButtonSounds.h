#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// The sound every button of the game plays when clicked.
inline constexpr const char* ButtonClickSound = "button-click";

/// Gives every button under `root` (inactive ones included) the click sound, once.
void AddButtonSounds(engine::GameObject& root);

}  // namespace scenes
