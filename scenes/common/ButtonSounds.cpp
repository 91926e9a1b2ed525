#include "scenes/common/ButtonSounds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/SoundManager.h"

namespace scenes {

void AddButtonSounds(engine::GameObject& root) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        engine::GameObject* go = button->gameObject();
        if (go->GetComponent<zentu::ButtonSound>() != nullptr) continue;
        go->AddComponent<zentu::ButtonSound>()->soundId = ButtonClickSound;
    }
}

}  // namespace scenes
