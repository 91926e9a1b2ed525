/*
 * Picks a single route for a view's sound: a hook replaces the other two, and the game
 * controller's framework is asked only when no sound manager exists.
 */
#include "game/puzzle/ViewSound.h"

#include "game/framework/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleServices.h"

namespace Glyphor {

void PlayViewSound(const SoundHook& hook, const std::string& id) {
    if (hook) {
        hook(id);
        return;
    }
    if (zentu::SoundManager::Exists()) {
        zentu::SoundManager::Instance()->Play(id);
        return;
    }
    if (!GameController::Exists()) return;
    if (IPuzzleFramework* framework = GameController::Instance()->framework) framework->PlaySound(id);
}

}  // namespace Glyphor
