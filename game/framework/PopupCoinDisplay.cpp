/*
 * Searches for the coin counter afresh on each call, so callers need not keep a pointer across
 * scene changes.
 */
#include "game/framework/PopupCoinDisplay.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zentu {

PopupCoinDisplay* PopupCoinDisplay::Current() {
    if (engine::Engine::CurrentOrNull() == nullptr) return nullptr;
    return engine::FindObjectOfType<PopupCoinDisplay>();
}

}  // namespace zentu
